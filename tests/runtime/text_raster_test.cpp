/*
 * Compares text painted from a kept raster with the same text traced as outlines, pixel by pixel.
 * Both go through painted, which draws a field over white through a matrix: traced does so with
 * zooming on, kept with it off, so that the field may use the pool in TextRasters. That pool is
 * shared, so it can still hold rasters from an earlier test or step.
 */
#include "runtime/render/bitmap_data.h"
#include "runtime/text/text_field.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>

namespace brimlo {
namespace {

constexpr int IMAGE_WIDTH = 700;
constexpr int IMAGE_HEIGHT = 260;
constexpr Rgb PLUM = 0x40285A;
/// Channels may differ this much where the letters' soft edges fall a little differently.
constexpr int TOLERANCE = 8;

std::shared_ptr<TextField> makeCaption() {
    auto field = std::make_shared<TextField>();
    field->setSize(300, 70);
    field->setDefaultFormat({.size = 40, .bold = true, .color = 0xFFFFFF, .align = TextAlign::Center});
    field->setOutline({PLUM, 4});
    field->setText("Wash it!");
    return field;
}

/// The field painted over white as the renderer paints a leaf, through `matrix`.
BitmapData painted(const TextField& field, const Matrix& matrix, bool zooming, double alpha = 1) {
    BitmapData picture(IMAGE_WIDTH, IMAGE_HEIGHT, false, 0xFFFFFFFF);
    const Context context = makeContext(picture.surface());
    setMatrix(context.get(), matrix);
    field.paint({context.get(), matrix, alpha, zooming});
    // Cairo may hold drawing back, so it has to be flushed before the pixels are read.
    cairo_surface_flush(picture.surface());
    return picture;
}

/// A zooming field is never rasterised, so it shows what the letters look like traced anew.
BitmapData traced(const TextField& field, const Matrix& matrix, double alpha = 1) {
    return painted(field, matrix, true, alpha);
}

BitmapData kept(const TextField& field, const Matrix& matrix, double alpha = 1) {
    return painted(field, matrix, false, alpha);
}

// Goes over the channels at shifts 0, 8 and 16 and leaves out alpha. The bounds come from a, so b
// must be at least as large.
int largestDifference(const BitmapData& a, const BitmapData& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int shift = 0; shift < 24; shift += 8)
                worst = std::max(
                    worst, std::abs(int(a.pixel(x, y) >> shift & 0xFF) - int(b.pixel(x, y) >> shift & 0xFF)));
    return worst;
}

// Counts what is not pure white, soft edges included. Tests use it to make sure that a comparison
// is not between two blank pictures.
int inkedPixels(const BitmapData& picture) {
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            inked += picture.pixel(x, y) != 0xFFFFFFFF;
    return inked;
}

// Scales first and moves afterwards, so x and y are pixels of the picture at any scale.
Matrix placed(double scale, double x = 20, double y = 10) {
    return Matrix::scaling(scale, scale).then(Matrix::translation(x, y));
}

TEST(TextRaster, LooksLikeTheTracedLettersAtEveryScaleAndFade) {
    const auto field = makeCaption();
    struct Case {
        double scale;
        double alpha;
    };
    // At the largest scale the box of 300 by 70 becomes 600 by 140, which fits the picture at both
    // places used below.
    for (const auto [scale, alpha] : {Case{1, 1}, {2, 1}, {1.37, 1}, {0.6, 1}, {2, 0.5}}) {
        const BitmapData expected = traced(*field, placed(scale), alpha);
        ASSERT_GT(inkedPixels(expected), 1000) << scale;
        EXPECT_LE(largestDifference(kept(*field, placed(scale), alpha), expected), TOLERANCE)
            << scale << " " << alpha;
        // Drawn again from the raster, at a new place on whole pixels.
        EXPECT_LE(largestDifference(kept(*field, placed(scale, 31, 17), alpha),
                                    traced(*field, placed(scale, 31, 17), alpha)),
                  TOLERANCE)
            << scale << " " << alpha;
    }
}

TEST(TextRaster, IsMadeAgainWhenWhatItShowsChanges) {
    const std::vector<std::pair<const char*, std::function<void(TextField&)>>> changes{
        {"text", [](TextField& field) { field.setText("Dry it!"); }},
        {"colour", [](TextField& field) { field.setTextColor(0x20C040); }},
        {"format", [](TextField& field) { field.setFormat({.size = 24, .italic = true}); }},
        {"outline",
         [](TextField& field) {
             field.setOutline({0xFF0000, 1});
         }},
        {"box", [](TextField& field) { field.setSize(200, 70); }},
        {"alignment", [](TextField& field) { field.setFormat({.align = TextAlign::Right}); }},
    };
    for (const auto& [what, change] : changes) {
        const auto field = makeCaption();
        // Painting once before the change leaves a raster behind that the change has to make
        // invalid.
        const BitmapData before = kept(*field, placed(1));
        change(*field);
        const BitmapData expected = traced(*field, placed(1));
        // A difference above 100 is far beyond the tolerance of 8, so an outdated raster could not
        // pass the next check.
        ASSERT_GT(largestDifference(before, expected), 100) << what << " should look different";
        EXPECT_LE(largestDifference(kept(*field, placed(1)), expected), TOLERANCE) << what;
    }
}

TEST(TextRaster, StaysSharpWhenTheScaleChanges) {
    const auto field = makeCaption();
    // Painted only for its effect on the pool: a raster for scale 1 now exists, and would look
    // blurred if it were stretched to scale 2.
    kept(*field, placed(1));
    // Scale 1 comes back after 2, so a raster made for the larger scale must not be shrunk beyond
    // the tolerance either.
    for (const double scale : {2.0, 1.0, 1.5}) {
        const BitmapData expected = traced(*field, placed(scale));
        EXPECT_LE(largestDifference(kept(*field, placed(scale)), expected), TOLERANCE) << scale;
    }
}

TEST(TextRaster, TheLettersAreStillTracedWhereNoRasterFits) {
    auto field = makeCaption();
    const Matrix turned = Matrix::rotation(12).then(Matrix::translation(200, 10));
    // No tolerance here: both pictures have to come from the same tracing, without a raster for
    // the turned field.
    EXPECT_LE(largestDifference(kept(*field, turned), traced(*field, turned)), 0);
    // A long page would want a raster of many megabytes.
    field->setSize(300, 20000);
    field->setWordWrap(true);
    std::string page;
    for (int line = 0; line < 400; ++line)
        page += "A line of a long page of text\n";
    field->setText(page);
    const std::size_t before = TextRasters::shared().bytes();
    // At scale 3 the box is 900 by 60000 pixels, about 216 MB at four bytes each. The offset of
    // -3000 shows the page from 1000 units down, so there is text in the picture.
    const Matrix large = placed(3, 0, -3000);
    EXPECT_LE(largestDifference(kept(*field, large), traced(*field, large)), 0);
    // An unchanged count shows that nothing was stored for the page.
    EXPECT_EQ(TextRasters::shared().bytes(), before);
}

TEST(TextRaster, ThePoolKeepsItsLimitAndLetsGoOfWhatHasGone) {
    TextRasters& pool = TextRasters::shared();
    // Holds every field alive, so that while the loop runs the pool can stay within its limit only
    // by dropping rasters of fields that still exist.
    std::vector<std::shared_ptr<TextField>> fields;
    for (int count = 0; count < 120; ++count) {
        fields.push_back(makeCaption());
        kept(*fields.back(), placed(2));
        ASSERT_LE(pool.bytes(), TextRasters::BYTE_LIMIT);
    }
    // The first ones were let go, and are made again when they are drawn.
    EXPECT_LE(largestDifference(kept(*fields.front(), placed(2)), traced(*fields.front(), placed(2))),
              TOLERANCE);

    const std::size_t full = pool.bytes();
    fields.clear();
    // The check comes after one more drawing, so the pool may wait until then to drop the rasters
    // of destroyed fields. What remains is about one small raster, hence less than a tenth.
    kept(*makeCaption(), placed(1));
    EXPECT_LT(pool.bytes(), full / 10);
}

} // namespace
} // namespace brimlo
