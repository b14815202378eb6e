/*
 * Applies filters and colour changes to a blue square and compares single pixels, the bounds of
 * all ink and the margins filters ask for. The expected values follow from box-shaped blurs and
 * are colours not multiplied by their alpha.
 */
#include "runtime/render/pixel_filters.h"

#include "runtime/render/bitmap_data.h"
#include "support/test_run.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

constexpr Argb BLUE = 0xFF0000FF;

/// A blue square from 20 to 40 in an empty image of 60 x 60.
struct PixelFiltersTest : testing::Test {
    PixelFiltersTest() { image.fillRect({20, 20, 20, 20}, BLUE); }

    Rect inkBounds() const {
        Rect bounds;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != 0)
                    bounds = bounds.united({double(x), double(y), 1, 1});
        return bounds;
    }

    TestRun run;
    BitmapData image{60, 60};
};

TEST_F(PixelFiltersTest, ABlurFadesEdgesEvenlyWithoutDarkeningThem) {
    image.applyFilter(BlurFilter{5, 2});
    EXPECT_EQ(image.pixel(30, 30), BLUE);
    // The 5 wide window around 18 reaches only column 20 of the square: 255 / 5 is 0x33. An even
    // blur of 2 spreads to both sides alike, leaving a quarter, 0x40, in rows 19 and 40.
    EXPECT_EQ(image.pixel(18, 30), 0x330000FF);
    EXPECT_EQ(image.pixel(41, 30), 0x330000FF);
    EXPECT_EQ(image.pixel(30, 19), 0x400000FF);
    EXPECT_EQ(image.pixel(30, 40), 0x400000FF);
    EXPECT_EQ(inkBounds(), (Rect{18, 19, 24, 22}));
}

TEST_F(PixelFiltersTest, AnOuterGlowLiesBehindAndScalesWithinItsMargin) {
    const GlowFilter glow{.color = 0xFF0000, .alpha = 0.6, .blurX = 5, .blurY = 5, .strength = 3};
    const Point scale{2, 1};
    applyFilter(image.surface(), glow, scale);
    EXPECT_EQ(image.pixel(20, 30), BLUE);
    // Nearly half the window lies on the square; strength 3 lifts that past full, where it is
    // capped before alpha applies: 0.6 * 255 is 0x99.
    EXPECT_EQ(image.pixel(19, 30), 0x99FF0000);
    EXPECT_EQ(inkBounds(), (Rect{15, 18, 30, 24}));
    // Scaled, the blurs are 10 and 5; their halves, rounded up, are 5 and 3.
    EXPECT_EQ(filterMargin(glow, scale), (Point{5, 3}));
}

TEST_F(PixelFiltersTest, AnInnerGlowLightsTheRimAndKeepsTheOutline) {
    image.applyFilter(GlowFilter{.color = 0xFF0000, .blurX = 5, .blurY = 5, .strength = 1, .inner = true});
    // Two of the five columns around 20 lie outside the square, so the rim is 0.4 red (0x66) and
    // 0.6 blue (0x99).
    EXPECT_EQ(image.pixel(20, 30), 0xFF660099);
    EXPECT_EQ(image.pixel(30, 30), BLUE);
    EXPECT_EQ(inkBounds(), (Rect{20, 20, 20, 20}));
}

TEST_F(PixelFiltersTest, AShadowFallsAlongItsAngle) {
    const DropShadowFilter shadow{.distance = 10, .angle = 120, .blurX = 0, .blurY = 0};
    image.applyFilter(shadow);
    EXPECT_EQ(image.pixel(30, 30), BLUE);
    EXPECT_EQ(image.pixel(15, 48), 0xFF000000);
    // The shadow moves by 10 cos 120 = -5 and 10 sin 120 = 8.66, rounded to 9 downwards, so the
    // ink ends at 49.
    EXPECT_EQ(inkBounds(), (Rect{15, 20, 25, 29}));
    EXPECT_EQ(filterMargin(shadow, {1, 1}), (Point{5, 9}));
}

TEST_F(PixelFiltersTest, WildLengthsDoNoHarm) {
    for (const double length : {-5.0, 1e30, -1e30, std::nan("")}) {
        image.applyFilter(DropShadowFilter{.distance = length, .blurX = length, .blurY = length});
        image.applyFilter(GlowFilter{.alpha = length, .blurX = length, .strength = length});
        EXPECT_EQ(image.pixel(30, 30), BLUE);
    }
}

TEST_F(PixelFiltersTest, RecolouringWorksOnTrueColoursClampsAndLeavesEmptinessAlone) {
    image.setPixel(1, 0, 0x80FF0000);
    // The rows give red 255 - r, green 2r, blue b - 300 and alpha a + 1. The half-opaque red pixel
    // therefore becomes green, 510 being clamped to 255, and its alpha 0x81.
    image.applyFilter(ColorMatrixFilter{{-1, 0, 0, 0, 255, 2, 0, 0, 0, 0, 0, 0, 1, 0, -300, 0, 0, 0, 1, 1}});
    EXPECT_EQ(image.pixel(1, 0), 0x8100FF00);
    EXPECT_EQ(image.pixel(30, 30), 0xFFFF0000);

    applyColorTransform(image.surface(), {.green = {0, 0}, .blue = {1, 255}, .alpha = {0.5, 10}});
    // Alpha 129 * 0.5 + 10 is 74.5, rounded to 0x4B. The empty pixel at (2, 0) stays 0 although
    // both changes add to alpha.
    EXPECT_EQ(image.pixel(1, 0), 0x4B0000FF);
    EXPECT_EQ(image.pixel(30, 30), 0x8AFF00FF);
    EXPECT_EQ(image.pixel(2, 0), 0);
}

} // namespace
} // namespace brimlo
