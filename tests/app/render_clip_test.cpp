/*
 * Runs the clip renderer as a separate program on a clip made up here, and reads back the picture
 * it writes. The clip is red on frame 1 and blue on frame 2, so the colour of a pixel tells which
 * frame was drawn.
 */
#include "runtime/render/image_codec.h"
#include "support/process.h"

#include <gmock/gmock.h>

#include <fstream>

namespace brimlo {
namespace {

TEST(RenderClip, DrawsAFrameOrASheetAndNamesAnUnknownClip) {
    const TempDir assets;
    assets.write("art/test.clips.json", R"({"Blink": {"layers": [
        {"rect": [-20, -20, 40, 40], "color": "#ff0000", "to": 1},
        {"rect": [-20, -20, 40, 40], "color": "#0000ff", "from": 2}]}})");
    const auto file = assets.path() / "out.png";
    const auto run = [&](const std::string& clip, const std::string& option) {
        return Process("brimlo-render", {clip, file, option}, {"BRIMLO_ASSETS=" + assets.path().string()})
            .finish();
    };
    const auto written = [&] {
        std::ifstream stream(file, std::ios::binary);
        return decodeImage(std::string(std::istreambuf_iterator<char>(stream), {}));
    };

    ASSERT_EQ(run("Blink", "--frame=2").status, 0);
    // Pixels read as alpha, red, green, blue, so this is opaque blue.
    EXPECT_EQ(written()->pixel(0, 0), 0xFF0000FF);

    ASSERT_EQ(run("Blink", "--sheet").status, 0);
    const auto sheet = written();
    // The sheet sets the two frames side by side: a quarter of the width falls in the first and
    // three quarters in the second.
    EXPECT_EQ(sheet->pixel(sheet->width() / 4, sheet->height() - 10), 0xFFFF0000);
    EXPECT_EQ(sheet->pixel(sheet->width() * 3 / 4, sheet->height() - 10), 0xFF0000FF);

    EXPECT_THAT(run("Wink", "--sheet").errors, testing::HasSubstr("Wink"));
}

} // namespace
} // namespace brimlo
