/*
 * Checks the budget that several SVG images share for their parsed documents. The fixture measures
 * one document with a probe image and allows twice that, so loading a third disc forces one out.
 * An image whose document was let go reads its file again when next drawn.
 */
#include "runtime/render/parsed_documents.h"

#include "runtime/core/asset_error.h"
#include "runtime/render/svg_image.h"
#include "support/temp_dir.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>

namespace brimlo {
namespace {

/// A disc of a colour; the files are of one size, so that the budget below holds two documents.
std::string disc(std::string_view colour) {
    // Equal sizes need colours of equal length, such as "#f00" and "#0f0", as the name goes into
    // the text unpadded.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-8 -8 16 16"><circle r="8" fill=")" +
           std::string(colour) + R"("/></svg>)";
}

bool samePixels(const Raster& a, const Raster& b) {
    cairo_surface_t* one = a.image.get();
    cairo_surface_t* other = b.image.get();
    // The size comes from the first raster alone; area and stride are compared before memcmp,
    // which would otherwise read the second beyond its end.
    const auto bytes =
        std::size_t(cairo_image_surface_get_stride(one)) * std::size_t(cairo_image_surface_get_height(one));
    return a.area == b.area && cairo_image_surface_get_stride(one) == cairo_image_surface_get_stride(other) &&
           std::memcmp(cairo_image_surface_get_data(one), cairo_image_surface_get_data(other), bytes) == 0;
}

class ParsedDocumentsTest : public testing::Test {
protected:
    std::shared_ptr<SvgImage> load(std::string_view colour) {
        return std::make_shared<SvgImage>(art.write(std::string(colour) + ".svg", disc(colour)), documents);
    }

    TempDir art;
    // Declared after art, since the probe file is written there while this member is initialised.
    std::shared_ptr<ParsedDocuments> documents =
        std::make_shared<ParsedDocuments>(2 * SvgImage(art.write("probe.svg", disc("#f00"))).documentBytes());
};

TEST_F(ParsedDocumentsTest, LetsGoOfTheLeastRecentlyUsedAndParsesItAgainAlike) {
    const auto red = load("#f00");
    const Raster before = red->rasterise({2, 2});
    const auto green = load("#0f0");
    const auto blue = load("#00f");
    EXPECT_FALSE(red->parsed());
    EXPECT_TRUE(green->parsed());
    EXPECT_TRUE(blue->parsed());
    EXPECT_EQ(documents->bytes(), documents->byteBudget());

    // Drawing red parses it again, and that evicts green, by then the one unused for longest.
    EXPECT_TRUE(samePixels(red->rasterise({2, 2}), before));
    EXPECT_TRUE(red->covers({0, 0}));
    EXPECT_FALSE(green->parsed()) << "red came back in place of the one used longest ago";
    EXPECT_TRUE(blue->parsed());
    EXPECT_LE(documents->bytes(), documents->byteBudget());
}

TEST_F(ParsedDocumentsTest, AGoneImageLeavesTheBudgetAndAVanishedFileIsAnAssetError) {
    auto red = load("#f00");
    const auto green = load("#0f0");
    red.reset();
    EXPECT_EQ(documents->bytes(), green->documentBytes());

    const auto blue = load("#00f");
    const auto white = load("#fff");
    std::filesystem::remove(art.path() / "#0f0.svg");
    // Were green still parsed, it could be drawn without its file and the next check would prove
    // nothing.
    ASSERT_FALSE(green->parsed());
    EXPECT_THROW(green->rasterise({1, 1}), AssetError);
}

} // namespace
} // namespace brimlo
