/*
 * Compares two ways of painting a turned picture: blit, which takes it whole, and blitInked, which
 * works from the bands of ink that inkOf finds in it. Both go through painted, on an opaque
 * background and under a clip, and the results are compared channel by channel. The remaining
 * tests check inkOf itself: how closely its bands follow the picture, and when it calls the ink
 * soft.
 */
#include "runtime/render/bitmap_data.h"
#include "runtime/render/turned_blit.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace brimlo {
namespace {

/// A tall beam that widens downwards, as a spotlight is: most of its box is empty.
BitmapData beam(double opacity = 0.3) {
    BitmapData image(160, 400);
    const Context context = makeContext(image.surface());
    cairo_move_to(context.get(), 70, 0);
    cairo_line_to(context.get(), 90, 0);
    cairo_line_to(context.get(), 160, 400);
    cairo_line_to(context.get(), 0, 400);
    cairo_close_path(context.get());
    cairo_set_source_rgba(context.get(), 1, 0.4, 0.6, opacity);
    cairo_fill(context.get());
    // The shape was drawn through Cairo and not by the bitmap's own methods, so the bitmap is told
    // that its pixels have changed.
    image.markChanged();
    return image;
}

constexpr Argb BACKGROUND = 0xFF204060;

BitmapData painted(const BitmapData& image, const Matrix& matrix, double alpha, const Rect& clip, bool inked,
                   Smoothing smoothing = Smoothing::Bilinear) {
    BitmapData screen(500, 500, false, BACKGROUND);
    const Context context = makeContext(screen.surface());
    cairo_rectangle(context.get(), clip.x, clip.y, clip.width, clip.height);
    cairo_clip(context.get());
    if (inked) {
        Ink ink = inkOf(image.surface());
        // Overrides what inkOf found, so the caller chooses the path: the faint beam counts as
        // soft only when nearest neighbours are asked for.
        ink.soft = smoothing == Smoothing::Nearest;
        blitInked(context.get(), image.surface(), matrix, alpha, ink);
    } else {
        blit(context.get(), image.surface(), matrix, alpha, smoothing);
    }
    cairo_surface_flush(screen.surface());
    return screen;
}

// The channels become signed before they are subtracted; otherwise a darker first pixel would wrap
// around to a huge number.
int channelDifference(Argb one, Argb other, int shift) {
    return std::abs(int(one >> shift & 0xFF) - int(other >> shift & 0xFF));
}

int worstDifference(const BitmapData& shown, const BitmapData& expected) {
    int worst = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            for (int shift = 0; shift < 24; shift += 8)
                worst = std::max(worst, channelDifference(shown.pixel(x, y), expected.pixel(x, y), shift));
    return worst;
}

TEST(TurnedBlit, PaintsTheSamePixelsAsAWholeCopy) {
    const BitmapData image = beam();
    struct Case {
        double degrees = 0;
        double alpha = 1;
        Rect clip;
    };
    const Rect whole{0, 0, 500, 500};
    // At 163 degrees the beam points upwards and leaves the screen at the top, so parts outside
    // the picture are covered as well. The last case paints through a small clip.
    for (const auto& [degrees, alpha, clip] : {Case{17, 1, whole},
                                               {-18, 0.5, whole},
                                               {90, 1, whole},
                                               {163, 1, whole},
                                               {5, 1, {130, 170, 61, 90}}}) {
        // The fractions in the offset keep the picture off the pixel grid, even at 90 degrees,
        // where whole offsets could hide an error in sampling.
        const Matrix matrix = Matrix::rotation(degrees).then(Matrix::translation(250.3, 60.7));
        const BitmapData expected = painted(image, matrix, alpha, clip, false);
        const BitmapData shown = painted(image, matrix, alpha, clip, true);
        // Cairo rounds a clipped composite a shade differently; a strip left out would differ by far more.
        EXPECT_LE(worstDifference(shown, expected), 2) << degrees;
    }
}

/// The mean difference of the channels over the pixels that `expected` lights, and the worst of them.
std::pair<double, int> differenceOverLight(const BitmapData& shown, const BitmapData& expected) {
    long total = 0;
    int lit = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            // Background left dark by the expected picture would water down the mean, so it is
            // skipped.
            if (expected.pixel(x, y) == BACKGROUND)
                continue;
            ++lit;
            for (int shift = 0; shift < 24; shift += 8)
                total += channelDifference(shown.pixel(x, y), expected.pixel(x, y), shift);
        }
    // The worst difference is taken over the whole screen, so it also catches light where none was
    // expected. With nothing lit the mean is 0 / 0, not a number, and the comparisons with it
    // fail.
    return {double(total) / (3.0 * lit), worstDifference(shown, expected)};
}

TEST(TurnedBlit, SoftLightTurnedWithNearestNeighboursLooksAsSmoothed) {
    const BitmapData image = beam();
    // The test forces the soft path, so it first makes sure that inkOf would choose it for this
    // picture.
    ASSERT_TRUE(inkOf(image.surface()).soft);
    const Rect whole{0, 0, 500, 500};
    for (const double degrees : {-18.0, 7.5, 12.0, 163.0}) {
        const Matrix matrix = Matrix::rotation(degrees).then(Matrix::translation(250.3, 60.7));
        const BitmapData smoothed = painted(image, matrix, 1, whole, false);
        const auto [mean, worst] =
            differenceOverLight(painted(image, matrix, 1, whole, true, Smoothing::Nearest), smoothed);
        // Only the stair along the edge differs, by less than half of what a beam a pixel out of place
        // would, and never by more than the light itself is strong.
        const BitmapData moved = painted(image, matrix.then(Matrix::translation(1, 0)), 1, whole, false);
        EXPECT_LT(mean, differenceOverLight(moved, smoothed).first / 2) << degrees;
        EXPECT_LT(mean, 1.0) << degrees;
        // Light of opacity 0.3 can change a channel by at most 0.3 * 255 = 76.5, so 76 is the most
        // that a misplaced edge pixel may differ.
        EXPECT_LE(worst, int(0.3 * 255)) << degrees;
    }
}

TEST(TurnedBlit, BandsHoldTheInkOnly) {
    const BitmapData image = beam();
    const std::vector<Rect> bands = inkOf(image.surface()).bands;
    ASSERT_FALSE(bands.empty());
    // The bands run from top to bottom: the beam is 20 wide at the top and 160 at the bottom, and
    // the band at either end has to be close to that.
    EXPECT_LT(bands.front().width, 40);
    EXPECT_GT(bands.back().width, 150);
    double area = 0;
    for (const Rect& band : bands)
        area += band.width * band.height;
    // The beam covers (20 + 160) / 2 * 400 = 36000 of 64000 pixels, about 56 percent. Bands are
    // rectangles and take in a little more, but have to stay below 70 percent.
    EXPECT_LT(area, 0.7 * image.width() * image.height());
    // A picture without ink has no bands, so there is nothing to paint.
    EXPECT_TRUE(inkOf(BitmapData(30, 30).surface()).bands.empty());
}

TEST(TurnedBlit, OnlyFaintInkIsSoft) {
    EXPECT_TRUE(inkOf(beam(0.3).surface()).soft);
    EXPECT_FALSE(inkOf(beam(0.9).surface()).soft);
    // Without ink there is nothing faint either, so an empty picture does not count as soft.
    EXPECT_FALSE(inkOf(BitmapData(30, 30).surface()).soft);
    // One opaque spot, as a lamp over its light, keeps the whole picture smoothed.
    BitmapData spotted = beam(0.3);
    // The spot lies inside the beam, which spans columns 35 to 125 at this height, so a single
    // strong pixel decides against soft even among faint ones.
    spotted.setPixel(80, 200, 0xFFFFFFFF);
    EXPECT_FALSE(inkOf(spotted.surface()).soft);
}

} // namespace
} // namespace brimlo
