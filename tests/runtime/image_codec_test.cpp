/*
 * Sends a small picture through the PNG and JPEG encoders and back, and checks what each format
 * keeps. It also covers scaling down while decoding and the reasons given for refusing damaged or
 * oversized files.
 */
#include "runtime/render/image_codec.h"

#include "runtime/render/pixels.h"
#include "support/test_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using namespace std::string_literals;

struct ImageCodecTest : testing::Test {
    // Leaves three kinds of pixel to compare: a solid block in columns 0 to 15, one
    // half-transparent pixel at x = 20, and clear ones elsewhere.
    ImageCodecTest() {
        image.fillRect({0, 0, 16, 16}, 0xFF2060C0);
        image.setPixel(20, 0, 0x80FF0000);
    }

    TestRun run;
    BitmapData image{48, 16};
};

TEST_F(ImageCodecTest, PngKeepsColoursAndAlpha) {
    const auto decoded = decodeImage(encodePng(image));
    ASSERT_EQ(decoded->rect(), image.rect());
    for (const int x : {0, 20, 47})
        EXPECT_EQ(decoded->pixel(x, 0), image.pixel(x, 0));
}

TEST_F(ImageCodecTest, JpegKeepsColoursOnWhiteAndHeedsTheQuality) {
    const auto decoded = decodeImage(encodeJpeg(image, 95));
    ASSERT_EQ(decoded->rect(), image.rect());
    // JPEG has no alpha and loses detail, so the clear pixel at x = 44 comes back as opaque white,
    // and each channel may be off by 3.
    for (const int shift : {ALPHA_SHIFT, RED_SHIFT, GREEN_SHIFT, BLUE_SHIFT}) {
        EXPECT_NEAR(channelOf(decoded->pixel(4, 8), shift), channelOf(image.pixel(4, 8), shift), 3);
        EXPECT_NEAR(channelOf(decoded->pixel(44, 8), shift), CHANNEL_MAX, 3);
    }
    EXPECT_LT(encodeJpeg(image, 10).size(), encodeJpeg(image, 95).size());
}

TEST_F(ImageCodecTest, ALongPictureIsScaledDownToTheLargestSideAsItIsDecoded) {
    BitmapData large(1024, 512, true, 0xFF2060C0);
    large.fillRect({512, 0, 512, 512}, 0);
    for (const auto& bytes : {encodePng(large), encodeJpeg(large, 95)}) {
        // The longer side sets the scale: 1024 to 256 is a quarter, so 512 becomes 128 and pixel
        // (60, 60) stands for (240, 240) in the original.
        const auto decoded = decodeImage(bytes, 256);
        ASSERT_EQ(decoded->rect(), (Rect{0, 0, 256, 128})) << "its shape kept";
        for (const int shift : {RED_SHIFT, GREEN_SHIFT, BLUE_SHIFT})
            EXPECT_NEAR(channelOf(decoded->pixel(60, 60), shift), channelOf(large.pixel(240, 240), shift), 3);
    }
    EXPECT_EQ(decodeImage(encodePng(large), 256)->pixel(200, 60), 0u) << "and what is clear stays clear";
    EXPECT_EQ(decodeImage(encodePng(image), 256)->rect(), image.rect()) << "a smaller one as it is";
    // The limit applies to the file's own size, not to the scaled result: 1024 x 512 is one row
    // more than 1024 x 511.
    EXPECT_THROW(decodeImage(encodePng(large), 256, 1024 * 511), ImageError) << "more pixels than allowed";
}

TEST_F(ImageCodecTest, SaysWhyItRefusesAFile) {
    const std::string png = encodePng(image);
    // A JPEG frame header gives the height before the width: 0x7530 is 30000 and 0x4E20 is 20000,
    // which the message reports as width x height.
    const std::string hugeFrame = "\xFF\xC0\0\x11\x08\x75\x30\x4E\x20"s;
    // A PNG's width and height follow its first 16 bytes. Cutting at 18 ends inside the width, and
    // appending eight 0xFF bytes after 16 claims 4294967295 for both sides.
    const std::pair<std::string, const char*> cases[] = {
        {"", "neither"},
        {"GIF89a\1\0\1\0"s, "neither"},
        {png.substr(0, 18), "cut short"},
        {png.substr(0, png.size() / 2), "cannot be handled"},
        {png.substr(0, 16) + "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", "4294967295 x 4294967295"},
        {"\xFF\xD8\xFF\xE0\0\4ab\xFF"s + hugeFrame, "20000 x 30000"},
        // A marker without a length, posing as a segment that hides the true size.
        {"\xFF\xD8\xFF\xD0\0\x0B"s + hugeFrame + encodeJpeg(image, 50).substr(2), "broken"},
    };
    for (const auto& [bytes, reason] : cases)
        EXPECT_THAT([&bytes = bytes] { decodeImage(bytes); },
                    testing::ThrowsMessage<ImageError>(testing::HasSubstr(reason)));
}

} // namespace
} // namespace brimlo
