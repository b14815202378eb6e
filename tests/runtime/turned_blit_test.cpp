#include "runtime/render/bitmap_data.h"
#include "runtime/render/turned_blit.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace brimlo {
namespace {

/// A tall, soft beam that widens downwards, as a spotlight is: most of its box is empty.
BitmapData beam() {
    BitmapData image(160, 400);
    const Context context = makeContext(image.surface());
    cairo_move_to(context.get(), 70, 0);
    cairo_line_to(context.get(), 90, 0);
    cairo_line_to(context.get(), 160, 400);
    cairo_line_to(context.get(), 0, 400);
    cairo_close_path(context.get());
    cairo_set_source_rgba(context.get(), 1, 0.4, 0.6, 0.3);
    cairo_fill(context.get());
    image.markChanged();
    return image;
}

BitmapData painted(const BitmapData& image, const Matrix& matrix, double alpha, const Rect& clip,
                   bool inked) {
    BitmapData screen(500, 500, false, 0xFF204060);
    const Context context = makeContext(screen.surface());
    cairo_rectangle(context.get(), clip.x, clip.y, clip.width, clip.height);
    cairo_clip(context.get());
    if (inked)
        blitInked(context.get(), image.surface(), matrix, alpha, inkedBands(image.surface()));
    else
        blit(context.get(), image.surface(), matrix, alpha);
    cairo_surface_flush(screen.surface());
    return screen;
}

TEST(TurnedBlit, PaintsTheSamePixelsAsAWholeCopy) {
    const BitmapData image = beam();
    struct Case {
        double degrees;
        double alpha;
        Rect clip;
    };
    const Rect whole{0, 0, 500, 500};
    for (const auto& [degrees, alpha, clip] : {Case{17, 1, whole},
                                               {-18, 0.5, whole},
                                               {90, 1, whole},
                                               {163, 1, whole},
                                               {5, 1, {130, 170, 61, 90}}}) {
        const Matrix matrix = Matrix::rotation(degrees).then(Matrix::translation(250.3, 60.7));
        const BitmapData expected = painted(image, matrix, alpha, clip, false);
        const BitmapData shown = painted(image, matrix, alpha, clip, true);
        int worst = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                for (int shift = 0; shift < 24; shift += 8)
                    worst = std::max(worst, std::abs(int(shown.pixel(x, y) >> shift & 0xFF) -
                                                     int(expected.pixel(x, y) >> shift & 0xFF)));
        // Cairo rounds a clipped composite a shade differently; a strip left out would differ by far more.
        EXPECT_LE(worst, 2) << degrees;
    }
}

TEST(TurnedBlit, BandsHoldTheInkOnly) {
    const BitmapData image = beam();
    const std::vector<Rect> bands = inkedBands(image.surface());
    ASSERT_FALSE(bands.empty());
    EXPECT_LT(bands.front().width, 40);
    EXPECT_GT(bands.back().width, 150);
    double area = 0;
    for (const Rect& band : bands)
        area += band.width * band.height;
    EXPECT_LT(area, 0.7 * image.width() * image.height());
    EXPECT_TRUE(inkedBands(BitmapData(30, 30).surface()).empty());
}

} // namespace
} // namespace brimlo
