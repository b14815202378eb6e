/*
 * Checks the arithmetic that places an interstitial, without a stage or a server. A JSON template
 * becomes a FrameLayout in a design of 1280 x 960, where sizes and the close point are percentages
 * and offsets are design units. Further tests cover how the close button is kept inside that
 * design, how a screen's shape becomes a ratio, how the nearest picture is chosen by it, and how
 * an address becomes a file name in the cache.
 */
#include "crosspromotion/frame_template.h"
#include "crosspromotion/interstitial_ads.h"
#include "crosspromotion/pic_loader.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

// One row of the layout table. The frame position is not listed, because it follows from the
// creative: 2 units further left and up.
struct LayoutCase {
    std::string_view name;
    std::string_view frameTemplate;
    int width, height;
    Point creative;
    Point closeCentre;
};

class FrameLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(FrameLayoutTest, PlacesFrameCreativeAndCloseButtonInTheDesign) {
    const LayoutCase& row = GetParam();
    // The result of parseJson is used unchecked, so a row has to hold valid JSON.
    const FrameLayout layout = FrameLayout::of(*parseJson(row.frameTemplate));
    EXPECT_EQ(layout.width, row.width);
    EXPECT_EQ(layout.height, row.height);
    EXPECT_EQ(layout.creative, row.creative);
    EXPECT_EQ(layout.frame, (Point{row.creative.x - 2, row.creative.y - 2}));
    // A border of 2 on both sides takes 4 from each dimension.
    EXPECT_EQ(layout.creativeWidth(), row.width - 4);
    EXPECT_EQ(layout.creativeHeight(), row.height - 4);
    EXPECT_EQ(layout.closeCentre, row.closeCentre);
}

// In the first row 80% of 1280 is 1024, so right alignment starts the frame at 1280 - 1024 = 256
// and the creative at 258. The close point lies at 50% of the frame's width and 10% of its height:
// 256 + 512 and 48. In the third row the size "50" is read from a string, and the unknown word
// "middle" counts as left. In the fourth, 33.3% of 1280 is 426.24 and 33.3% of 960 is 319.68; both
// are cut, not rounded.
INSTANTIATE_TEST_SUITE_P(
    Table, FrameLayoutTest,
    testing::Values(LayoutCase{"RightAligned",
                               R"({"fill_width":80,"fill_height":50,"x_align":"right","btn_close_x":50,
                    "btn_close_y":10})",
                               1024,
                               480,
                               {258, 2},
                               {256 + 512, 48}},
                    LayoutCase{"CentredWithOffsets",
                               R"({"fill_width":90,"fill_height":90,"x_align":"center",
                    "y_align":"center","x_offset":10,"y_offset":-20,"btn_close_x":100,"btn_close_y":0})",
                               1152,
                               864,
                               {64 + 10 + 2, 48 - 20 + 2},
                               {74 + 1152, 28}},
                    LayoutCase{"BottomAndUnknownWordsAtTheLeft",
                               R"({"fill_width":"50","fill_height":25,"x_align":"middle",
                    "y_align":"bottom","btn_close_x":0,"btn_close_y":100})",
                               640,
                               240,
                               {2, 722},
                               {0, 720 + 240}},
                    LayoutCase{"FractionsOfPixelsAreCut",
                               R"({"fill_width":33.3,"fill_height":33.3})",
                               426,
                               319,
                               {2, 2},
                               {426, 0}},
                    LayoutCase{"EmptyTemplateFillsTheDesign", "{}", 1280, 960, {2, 2}, {1280, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameLayout, ReadsBackgroundAndCloseScale) {
    const FrameLayout scaled =
        FrameLayout::of(*parseJson(R"({"bg_color":16711935,"bg_alpha":60,"btn_close_scale":150})"));
    // Colours come as a decimal number, here 16711935, or as a hexadecimal string, as below. Alpha
    // and scale are percentages.
    EXPECT_EQ(scaled.bgColor, 0xFF00FFu);
    EXPECT_DOUBLE_EQ(scaled.bgAlpha, 0.6);
    EXPECT_EQ(scaled.closeScale, 1.5);

    const FrameLayout plain = FrameLayout::of(*parseJson(R"({"bg_color":"0x336699","btn_close_scale":0})"));
    EXPECT_EQ(plain.bgColor, 0x336699u);
    EXPECT_DOUBLE_EQ(plain.bgAlpha, 1) << "the cover is opaque until a template says otherwise";
    EXPECT_FALSE(plain.closeScale) << "0 leaves the scale as it was";
}

TEST(FrameLayout, KeepsACloseButtonNearAnEdgeWhollyInTheDesign) {
    // The point is the button's centre, so it must stay half a button away from the edges: 1280 -
    // 40 across and 0 + 30 down.
    EXPECT_EQ(keepInDesign({1280, 0}, 80, 60), (Point{1240, 30}));
    EXPECT_EQ(keepInDesign({-50, 1000}, 80, 60), (Point{40, 930}));
    EXPECT_EQ(keepInDesign({640, 480}, 80, 60), (Point{640, 480}));
    EXPECT_EQ(keepInDesign({1280, 0}, 0, 0), (Point{1280, 0})) << "a picture still loading has no size";
    // A button wider than the design cannot fit, so it is centred at 1280 / 2.
    EXPECT_EQ(keepInDesign({0, 0}, 2000, 60), (Point{640, 30}));
}

struct RatioCase {
    int width, height, ratio;
};

TEST(ScreenRatio, MeasuresTheDeviceAgainstTheFourByThreeDesign) {
    for (const RatioCase& row : {RatioCase{1024, 768, 100},
                                 {1280, 800, 120},
                                 {1920, 1080, 133},
                                 {2160, 1440, 112},
                                 {2000, 1000, 150},
                                 {2400, 1080, 166}}) {
        // The ratio is the screen's width over height relative to 4:3, in percent and cut: 1920 /
        // 1080 is 1.777, divided by 1.333 gives 133, and 2400 / 1080 gives 166.67, which becomes
        // 166.
        EXPECT_EQ(InterstitialAds::screenRatioOf(1280, 768, row.width, row.height), row.ratio)
            << row.width << " x " << row.height;
        EXPECT_EQ(InterstitialAds::screenRatioOf(800, 600, row.width, row.height), row.ratio)
            << "the stage's own size cancels out";
    }
    EXPECT_EQ(InterstitialAds::screenRatioOf(1280, 768, 0, 0), 100) << "an unknown screen is taken as 4:3";
}

TEST(NearestRatio, PrefersTheLaterOfTwoAsNearAndFallsBackOnTheFirst) {
    EXPECT_EQ(InterstitialAds::findNearestRatio({100, 133, 177}, 133), 1);
    // The result is an index, not a ratio: 177 is 11 away from 166 and 150 is 16 away, so the
    // second entry wins.
    EXPECT_EQ(InterstitialAds::findNearestRatio({150, 177}, 166), 1);
    EXPECT_EQ(InterstitialAds::findNearestRatio({150, 177}, 100), 0);
    EXPECT_EQ(InterstitialAds::findNearestRatio({120, 146}, 133), 1) << "13 from each: the later wins";
    EXPECT_EQ(InterstitialAds::findNearestRatio({5000, 9000}, 133), 0);
    // An empty list gives 0 as well, so a caller has to check for entries before using the index.
    EXPECT_EQ(InterstitialAds::findNearestRatio({}, 133), 0);
}

TEST(NearestRatio, ReadsAnAddressByTheThreeDigitsBeforeItsExtension) {
    EXPECT_EQ(InterstitialAds::ratioOfAddress("https://cdn.example/frames/gold177.jpg"), 177);
    EXPECT_EQ(InterstitialAds::ratioOfAddress("frame_150.png"), 150);
    EXPECT_EQ(InterstitialAds::ratioOfAddress("https://cdn.example/frame.jpg"), std::nullopt);
    // Two digits are not enough; without a third there is no ratio.
    EXPECT_EQ(InterstitialAds::ratioOfAddress("77.jpg"), std::nullopt);
}

TEST(PicLoaderFileName, KeepsAnAddressInOneFileOfTheFolder) {
    EXPECT_EQ(PicLoader::fileName("https://cdn.example/a/b.jpg"), "https@##cdn$example#a#b$jpg");
    // The colon, slash and dot are replaced, so a path with parent steps cannot lead out of the
    // folder.
    EXPECT_EQ(PicLoader::fileName("http://x/../../etc"), "http@##x#$$#$$#etc");
}

} // namespace
} // namespace brimlo
