/*
 * Checks a picture and text cache that lives in the documents or in the app's own storage, and the
 * loader that fetches pictures over HTTP. The cache asks for its rights through callbacks, which
 * the fixture answers from one flag, so a test can withdraw a right from a cache already made.
 * Decoding and loading end on later frames, so the tests tick the runtime until the callbacks have
 * come.
 */
#include "crosspromotion/cache_folder.h"

#include "crosspromotion/picture_loader.h"
#include "runtime/render/bitmap_data.h"
#include "runtime/render/image_codec.h"
#include "runtime/services/requests.h"
#include "support/loopback_server.h"
#include "support/test_run.h"
#include "support/wait_until.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

struct CacheFolderTest : testing::Test {
    // With no value the cache probes for itself whether it can write to the documents; false puts
    // it in Storage. Both rights read rightHolds when asked, not when the cache is made.
    CacheFolder folder(std::optional<bool> externalWrite = std::nullopt) {
        const CacheFolder::Right asked = [this] { return rightHolds; };
        return CacheFolder({.folder = "torvane/moreApps", .readRight = asked, .writeRight = asked},
                           externalWrite);
    }

    /// Ticks until the loader has called back.
    std::optional<std::shared_ptr<BitmapData>> decoded(CacheFolder& cache, std::string_view path) {
        // Tells three outcomes apart: no value when nothing is cached, a null picture when the
        // file cannot be decoded, and a picture when it can. The loader is kept in scope until the
        // callback has come.
        std::optional<std::shared_ptr<BitmapData>> result;
        const auto loader = cache.loadBmd(
            path, [&result](std::shared_ptr<BitmapData> picture) { result = std::move(picture); });
        if (!loader)
            return std::nullopt;
        EXPECT_FALSE(result) << "decoding ends on a later frame";
        run.tick(2);
        EXPECT_TRUE(result);
        return result;
    }

    bool rightHolds = true;
    TestRun run;
};

TEST_F(CacheFolderTest, TheProbeChoosesDocumentsOnlyWithTheRight) {
    const CacheFolder probed = folder();
    EXPECT_TRUE(probed.externalWrite());
    // The probe leaves an empty file behind. read gives no value for a missing file, so comparing
    // with an empty text also shows that the file exists.
    EXPECT_EQ(run.files.read(Folder::Documents, "torvane/moreApps/support.tss"), "");

    // Removes the first probe's file, so that finding none later speaks for the refused probe
    // alone.
    run.files.remove(Folder::Documents, "torvane");
    rightHolds = false;
    const CacheFolder refused = folder();
    EXPECT_FALSE(refused.externalWrite());
    EXPECT_EQ(refused.base(), Folder::Storage);
    EXPECT_FALSE(run.files.exists(Folder::Documents, "torvane/moreApps/support.tss"));
}

TEST_F(CacheFolderTest, ARightWithdrawnStopsTheNextReadAndWriteButKeepsTheFolder) {
    CacheFolder cache = folder();
    // Saved with a leading slash and loaded without one: both names must reach the same file.
    ASSERT_TRUE(cache.saveString("12_7", "/list_key.jsn"));
    EXPECT_EQ(cache.loadString("list_key.jsn"), "12_7");

    rightHolds = false;
    EXPECT_EQ(cache.loadString("list_key.jsn"), "");
    EXPECT_FALSE(cache.saveString("other", "list_key.jsn"));
    EXPECT_EQ(cache.base(), Folder::Documents);
    rightHolds = true;
    // The old text is back, so the refused save has not touched the file.
    EXPECT_EQ(cache.loadString("list_key.jsn"), "12_7");
}

TEST_F(CacheFolderTest, ATransparentPictureKeptAsJpegComesBackAsPngWithItsClearParts) {
    CacheFolder cache = folder(false);
    BitmapData opaque(4, 4, false, 0xFF2080C0);
    BitmapData window(4, 4, true, 0xFFFFFFFF);
    // Clears the middle two by two pixels and leaves the border white, so one pixel of each kind
    // can be checked after the round trip.
    window.fillRect({1, 1, 2, 2}, 0x00000000);
    ASSERT_TRUE(cache.saveBmd(opaque, "opaque", CacheFolder::Encoding::Jpeg));
    ASSERT_TRUE(cache.saveBmd(window, "window", CacheFolder::Encoding::Jpeg));

    // JPEG data starts with the bytes FF D8, while PNG has its name in bytes 1 to 3. The picture
    // with clear parts was asked for as JPEG too, but that format has no alpha.
    EXPECT_EQ(run.files.read(Folder::Storage, "torvane/moreApps/opaque")->substr(0, 2), "\xFF\xD8");
    EXPECT_EQ(run.files.read(Folder::Storage, "torvane/moreApps/window")->substr(1, 3), "PNG");
    const auto back = decoded(cache, "window");
    ASSERT_TRUE(back && *back);
    EXPECT_EQ((*back)->pixel(1, 1) >> 24, 0u);
    EXPECT_EQ((*back)->pixel(0, 0), 0xFFFFFFFFu);
}

TEST_F(CacheFolderTest, MissingEmptyAndBrokenPictureFilesCountAsNotCached) {
    CacheFolder cache = folder(false);
    EXPECT_FALSE(decoded(cache, "missing"));
    run.files.write(Folder::Storage, "torvane/moreApps/empty", "");
    EXPECT_FALSE(decoded(cache, "empty"));
    // Starts like a PNG, so a loader is made and the failure shows only in decoding: the callback
    // comes, with a null picture.
    run.files.write(Folder::Storage, "torvane/moreApps/broken", "\x89PNG not really");
    const auto broken = decoded(cache, "broken");
    ASSERT_TRUE(broken);
    EXPECT_EQ(*broken, nullptr);

    BitmapData picture(2, 2, false, 0xFF000000);
    rightHolds = false;
    EXPECT_FALSE(cache.saveBmd(picture, "kept", CacheFolder::Encoding::Png));
    // The last argument turns the check of the right off, here for saving and below for loading.
    EXPECT_TRUE(cache.saveBmd(picture, "kept", CacheFolder::Encoding::Png, false));
    EXPECT_FALSE(cache.loadBmd("kept", [](auto) {}));
    EXPECT_TRUE(cache.loadBmd(
        "kept", [](auto) {}, false));
}

TEST(PictureLoaderTest, FetchesOverHttpAndRefusesOtherSchemes) {
    BitmapData red(3, 2, false, 0xFFFF0000);
    // The server's handler refers to this text, so it is declared first and outlives the server.
    const std::string png = encodePng(red);
    const LoopbackServer server([&png](httplib::Server& http) {
        http.Get("/icon.png", [&png](const httplib::Request&, httplib::Response& answer) {
            answer.set_content(png, "image/png");
        });
    });
    TestRun run;
    run.runtime.requests().setSite(server.url("/"));

    struct Case {
        std::string url;
        bool loads;
    };
    // The bare name is resolved against the site set above. The others must fail: a path the
    // server does not serve, two schemes that are not HTTP, and an address with a space in it.
    for (const auto& [url, loads] :
         {Case{server.url("/icon.png"), true}, Case{"icon.png", true},
          Case{server.url("/missing.png"), false}, Case{"file:///etc/passwd", false},
          Case{"javascript:alert(1)", false}, Case{"http://127.0.0.1/a b", false}}) {
        PictureLoader loader;
        std::shared_ptr<BitmapData> picture;
        std::optional<std::string> failure;
        loader.onDone([&picture](std::shared_ptr<BitmapData> done) { picture = std::move(done); });
        loader.onFailed([&failure](const std::string& error) { failure = error; });
        loader.load(url);
        // Ends on either callback, so a refusal is noticed as soon as a success and does not have
        // to run into the time limit.
        EXPECT_TRUE(waitUntil([&] {
            run.tick();
            return picture || failure;
        })) << url;
        EXPECT_EQ(picture != nullptr, loads) << url;
        if (picture) {
            EXPECT_EQ(picture->width(), 3);
        }
    }
}

} // namespace
} // namespace brimlo
