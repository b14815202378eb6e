/*
 * Checks the pixel store behind bitmaps: the sizes it refuses, the clipping of writes, the
 * independence of clones, and how opacity, filters and drawing affect the stored ARGB values.
 */
#include "runtime/render/bitmap_data.h"

#include "runtime/display/shape.h"
#include "support/test_run.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

struct BitmapDataTest : testing::Test {
    TestRun run;
};

TEST_F(BitmapDataTest, RefusesSizesThatAreEmptyOrAbsurd) {
    // 9000 x 1 holds few pixels, so it is refused for its long side alone.
    for (const auto& [width, height] : {std::pair{0, 1}, {-2, -2}, {9000, 1}, {8000, 8000}})
        EXPECT_THROW(BitmapData(width, height), std::invalid_argument);
}

TEST_F(BitmapDataTest, WritesAreClippedAndLeaveACloneAlone) {
    BitmapData image(4, 4, true, 0x80FF0000);
    const auto copy = image.clone();
    const auto revision = image.revision();
    image.setPixel(4, 0, 0xFFFFFFFF);
    // The rectangle runs from x = -5 for 7 columns and so ends before x = 2: only columns 0 and 1
    // of rows 2 and 3 change.
    image.fillRect({-5, 2, 7, 100}, 0xFF00FF00);
    EXPECT_EQ(image.pixel(1, 3), 0xFF00FF00);
    EXPECT_EQ(image.pixel(2, 3), 0x80FF0000);
    EXPECT_EQ(image.pixel(0, 1), 0x80FF0000);
    EXPECT_EQ(image.pixel(-1, 3), 0);
    EXPECT_EQ(copy->pixel(1, 3), 0x80FF0000);
    EXPECT_GT(image.revision(), revision);
}

TEST_F(BitmapDataTest, AnOpaqueBitmapStaysOpaque) {
    // The alpha of 0 in the fill is overridden, and blurring at the corner must not mix in
    // transparency from beyond the edge.
    BitmapData image(8, 8, false, 0x00FF0000);
    image.applyFilter(BlurFilter{});
    EXPECT_EQ(image.pixel(0, 0), 0xFFFF0000);
}

TEST_F(BitmapDataTest, DrawsAnObjectThroughAMatrixAndAColourTransform) {
    const auto shape = std::make_shared<Shape>();
    shape->fillRect({0, 0, 2, 2}, 0xFF0000);
    shape->setX(100);
    BitmapData image(8, 8);
    // The shape's own x of 100 is ignored and only the given matrix counts: 2 x 2 doubled covers
    // pixels 0 to 3, so (4, 4) stays clear.
    image.draw(*shape, Matrix::scaling(2, 2), ColorTransform::tint(0x0000FF));
    EXPECT_EQ(image.pixel(3, 3), 0xFF0000FF);
    EXPECT_EQ(image.pixel(4, 4), 0);
    EXPECT_GT(image.revision(), 0);
}

} // namespace
} // namespace brimlo
