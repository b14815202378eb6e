/*
 * Runs the bitmap filters over small pictures built in memory and compares single result pixels
 * with exact ARGB values. A table of probes covers filters whose output is fixed, and its probes
 * share one constant source picture. Noise and the displacements are tested by properties instead,
 * such as range, equal channels, repeatability and size, because no exact colours are expected of
 * them here.
 */
#include "support/test_run.h"
#include "webgame/effects/display_object_filter.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using Filter = DisplayObjectFilter;

/// A 4 x 4 opaque picture: the left half dark red, the right half light grey, with one black pixel.
BitmapData sample() {
    BitmapData picture(4, 4, true, 0xFF400000);
    picture.fillRect({2, 0, 2, 4}, 0xFFC8C8C8);
    // The black corner makes one 2 x 2 cell uneven, so its mosaic mean, 3 × 200 / 4 = 150 or 0x96,
    // differs from every colour in the picture.
    picture.setPixel(3, 3, 0xFF000000);
    return picture;
}

// One row of the table: `apply` runs a filter with its arguments bound, and the result's pixel at
// x, y must equal `expected`, alpha included. `filter` is just the label in a failure message.
struct Probe {
    const char* filter;
    std::function<Filter::Bitmap(const BitmapData&)> apply;
    int x;
    int y;
    Argb expected;
};

// Means are cut down to whole numbers: the edge cell of the mosaic of 3 holds two reds of 64 and
// one of 200, so red is 328 / 3 = 109 (0x6D) and green is 200 / 3 = 66 (0x42).
TEST(DisplayObjectFilterPixels, EachFilterGivesThePixelsItDefines) {
    const Probe probes[] = {
        // Mean of the four pixels of the lower right cell: three greys and a black.
        {"mosaic", [](auto& b) { return Filter::mosaicFilter(b, 2); }, 3, 2, 0xFF969696},
        {"mosaic", [](auto& b) { return Filter::mosaicFilter(b, 2); }, 0, 0, 0xFF400000},
        // A cell cut by the edge averages what lies inside: two dark reds and a grey.
        {"mosaic of a cell cut by the edge", [](auto& b) { return Filter::mosaicFilter(b, 3); }, 2, 3,
         0xFF6D4242},
        {"sketch at the red edge", [](auto& b) { return Filter::sketchFilter(b, 5); }, 1, 1, 0xFF222222},
        {"sketch inside a flat area", [](auto& b) { return Filter::sketchFilter(b); }, 0, 0, 0xFFFFFFFF},
        {"sketch leaves the last row", [](auto& b) { return Filter::sketchFilter(b); }, 1, 3, 0xFF400000},
        {"threshold above grey turns clear", [](auto& b) { return Filter::thresholdFilter(b, 128); }, 2, 0,
         0},
        {"threshold below grey", [](auto& b) { return Filter::thresholdFilter(b, 128); }, 0, 0, 0xFF000000},
        {"threshold clamped", [](auto& b) { return Filter::thresholdFilter(b, 900); }, 2, 0, 0xFF000000},
        // 128 × (4 − 1) / 4 = 96 more light one pixel from the target, capped at 255.
        {"lighting", [](auto& b) { return Filter::lightingFilter(b, 1, 0); }, 0, 0, 0xFFA06060},
        {"lighting capped", [](auto& b) { return Filter::lightingFilter(b, 2, 0, 0, 200); }, 2, 0,
         0xFFFFFFFF},
        {"lighting beyond its radius", [](auto& b) { return Filter::lightingFilter(b, 0, 0, 2); }, 3, 0,
         0xFFC8C8C8},
        // The pixel one away from the target is read from twice as far, clamped into the picture.
        {"spherize", [](auto& b) { return Filter::spherizeFilter(b, 1, 1); }, 2, 1, 0xFFC8C8C8},
        {"spherize at its target", [](auto& b) { return Filter::spherizeFilter(b, 1, 1); }, 1, 1, 0xFF400000},
        {"old picture", Filter::oldPictureFilter, 0, 0, 0xCC131210},
    };
    const BitmapData source = sample();
    for (const Probe& probe : probes) {
        const auto result = probe.apply(source);
        EXPECT_EQ(result->pixel(probe.x, probe.y), probe.expected)
            << probe.filter << " at " << probe.x << ", " << probe.y << std::hex << ": 0x"
            << result->pixel(probe.x, probe.y);
    }
    // The probes above all read the same source, so a filter that wrote into its input would also
    // spoil the rows after it.
    EXPECT_EQ(source.pixel(3, 3), 0xFF000000u);
}

TEST(DisplayObjectFilterPixels, NoiseShiftsEachPixelByOneOffsetWithinTheDegree) {
    TestRun run;
    // Mid grey leaves room on both sides: 128 with a degree of 20 stays within 108 to 147, so no
    // channel is capped at 0 or 255 and the three must remain equal.
    BitmapData grey(8, 8, true, 0x80808080);
    const auto noisy = Filter::noiseFilter(grey, 20);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const Argb pixel = noisy->pixel(x, y);
            const int red = int(pixel >> 16 & 0xFF);
            EXPECT_EQ(pixel >> 24, 0x80u);
            EXPECT_EQ(int(pixel >> 8 & 0xFF), red);
            EXPECT_EQ(int(pixel & 0xFF), red);
            EXPECT_GE(red, 128 - 20);
            // The upper bound is exclusive: offsets run from -20 to +19.
            EXPECT_LT(red, 128 + 20);
        }
}

TEST(DisplayObjectFilterPixels, TheDisplacementsRepeatAndKeepTheSize) {
    BitmapData stripes(16, 12, false, 0xFF27C8C0);
    stripes.fillRect({0, 0, 8, 12}, 0xFFFF5D9E);
    const auto water = Filter::waterColorFilter(stripes);
    const auto again = Filter::waterColorFilter(stripes);
    const auto diffused = Filter::diffuseFilter(stripes, 40, 40);
    EXPECT_EQ(water->width(), 16);
    EXPECT_EQ(water->height(), 12);
    int moved = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(water->pixel(x, y), again->pixel(x, y));
            // A displaced pixel shows only where it takes the other stripe's colour, so the test
            // asks for at least one change and not for a number of them.
            moved += diffused->pixel(x, y) != stripes.pixel(x, y);
        }
    EXPECT_GT(moved, 0);
}

// Both probes expect an unmixed source colour, which a brush that averaged red and grey tones
// would not give near the border.
TEST(DisplayObjectFilterPixels, OilPaintTakesTheCommonestToneOfTheBrush) {
    const auto painted = Filter::oilPaintingFilter(sample());
    EXPECT_EQ(painted->pixel(0, 0), 0xFF400000u);
    EXPECT_EQ(painted->pixel(3, 0), 0xFFC8C8C8u);
}

} // namespace
} // namespace brimlo
