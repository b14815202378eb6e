/*
 * Drives PicLoader through whole game runs against a loopback picture server and a temporary data
 * folder. A request made with replaceBmd is answered at once from memory, or later, as ticks and
 * polled answers move the run on, from disk or from the server. The tests tell these sources apart
 * by the server's hit counts, by the bytes on disk and by giving each source its own colour.
 * Server and folder belong to the fixture, so they outlive a run that a test ends and replaces to
 * check what persists.
 */
#include "crosspromotion/pic_loader.h"

#include "promotion_fixture.h"
#include "runtime/display/bitmap.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

constexpr Argb BLUE = 0xFF3366CC;
constexpr Argb RED = 0xFFCC3322;

// Compares channel by channel, alpha included, and allows a difference of 8, because opaque
// pictures go through JPEG on disk and come back slightly changed. The green of BLUE, 0x66 or 102,
// passes from 94 to 110.
bool near(Argb color, Argb expected) {
    for (int shift : {0, 8, 16, 24})
        if (std::abs(int((color >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > 8)
            return false;
    return true;
}

struct PicLoaderTest : testing::Test {
    // Each run gets the same data folder, so a later one finds the files of an earlier one. With
    // storageRight false the consent set-up is skipped altogether.
    std::unique_ptr<TestRun> newRun(bool storageRight = true) {
        auto made = std::make_unique<TestRun>(assetsFolder(), data.path());
        server.beSiteOf(*made);
        if (storageRight)
            grantStorage(*made);
        return made;
    }

    std::string path(const std::string& reference) const {
        return std::string(PicLoader::FOLDER) + "/" + PicLoader::fileName(reference);
    }
    // A missing file reads as an empty string, so a check on its first bytes fails instead of
    // throwing.
    std::string stored(const std::string& reference) const {
        return run->files.read(Folder::Documents, path(reference)).value_or("");
    }

    // newRun uses both server and data, so they must be declared before run. Members are destroyed
    // in reverse order, which also ends the run while its server and folder still exist.
    PictureServer server;
    TempDir data;
    std::unique_ptr<TestRun> run = newRun();
};

TEST_F(PicLoaderTest, TheBuiltInPicturesAreAnsweredAtOnceAndAnEmptyReferenceChangesNothing) {
    PicLoader pictures(true);
    for (const char* reference :
         {"frame_default_150", "frame_default_177", "close_default_150", "close_default_177", "ads_default"})
        EXPECT_TRUE(pictures.inMemory(reference)) << reference;

    const auto bitmap = std::make_shared<Bitmap>();
    pictures.replaceBmd(*bitmap, -1, -1, "close_default_177");
    ASSERT_TRUE(bitmap->data());
    EXPECT_EQ(bitmap->data(), pictures.inMemory("close_default_177"));

    // Asks for 10 by 10 with no reference. The unchanged scale shows that the size is ignored too,
    // not only the picture.
    pictures.replaceBmd(*bitmap, 10, 10, "");
    EXPECT_EQ(bitmap->data(), pictures.inMemory("close_default_177"));
    EXPECT_DOUBLE_EQ(bitmap->scaleX(), 1);
    // Gives a download that was wrongly started some frames to show itself on disk.
    run->tick(10);
    EXPECT_TRUE(run->files.list(Folder::Documents, PicLoader::FOLDER).empty()) << "nothing was fetched";
}

// Three requests for one address, two of them for the same bitmap, must end in one download and
// one shared BitmapData. Each bitmap then scales it for itself: the 40 by 20 picture becomes 80 by
// 40 in one and 40 by 60 in the other.
TEST_F(PicLoaderTest, ADownloadFillsEveryWaitingBitmapAtItsOwnSizeAndTheNextRunReadsItFromDisk) {
    const std::string url = server.url("game177.png");
    server.serve("game177.png", pictureBytes(40, 20, BLUE));
    {
        PicLoader pictures(true);
        const auto twice = std::make_shared<Bitmap>();
        const auto other = std::make_shared<Bitmap>();
        pictures.replaceBmd(*twice, 100, 50, url);
        pictures.replaceBmd(*twice, 80, 40, url);
        pictures.replaceBmd(*other, -1, 60, url);
        EXPECT_FALSE(twice->data());

        ASSERT_TRUE(tickUntil(*run, [&] { return twice->data() != nullptr; }));
        EXPECT_EQ(other->data(), twice->data());
        EXPECT_DOUBLE_EQ(twice->width(), 80) << "the latest size asked for counts";
        EXPECT_DOUBLE_EQ(twice->height(), 40);
        EXPECT_DOUBLE_EQ(other->width(), 40) << "-1 keeps the picture's own";
        EXPECT_DOUBLE_EQ(other->height(), 60);
        EXPECT_EQ(server.hits("game177.png"), 1);
        EXPECT_TRUE(stored(url).starts_with("\xFF\xD8")) << "an opaque picture is kept as JPEG";
    }
    // The old run is destroyed first. Assigning newRun() directly would build the second run while
    // the first was still alive on the same folder.
    run.reset();
    run = newRun();
    PicLoader pictures(true);
    const auto bitmap = std::make_shared<Bitmap>();
    pictures.replaceBmd(*bitmap, -1, -1, url);
    ASSERT_TRUE(tickUntil(*run, [&] { return bitmap->data() != nullptr; }));
    EXPECT_EQ(server.hits("game177.png"), 1) << "no second download";
    // Samples the centre of the picture, and only roughly, since this copy was decoded from the
    // JPEG.
    EXPECT_TRUE(near(bitmap->data()->pixel(20, 10), BLUE));
}

// The hole of a 40 by 40 picture starts at 10,10 and is 20 wide and high, so pixel 20,20 lies in
// it and pixel 2,2 in the border. Both runs must see zero alpha there, which a JPEG copy would
// lose.
TEST_F(PicLoaderTest, APictureWithClearPartsKeepsThemOnDiskAcrossRuns) {
    const std::string url = server.url("frame150.png");
    server.serve("frame150.png", pictureBytes(40, 40, RED, true));
    {
        PicLoader pictures(true);
        const auto bitmap = std::make_shared<Bitmap>();
        pictures.replaceBmd(*bitmap, -1, -1, url);
        ASSERT_TRUE(tickUntil(*run, [&] { return bitmap->data() != nullptr; }));
        EXPECT_EQ(bitmap->data()->pixel(20, 20) >> 24, 0u);
        EXPECT_TRUE(stored(url).starts_with("\x89PNG"));
    }
    run.reset();
    run = newRun();
    PicLoader pictures(true);
    const auto bitmap = std::make_shared<Bitmap>();
    pictures.replaceBmd(*bitmap, -1, -1, url);
    ASSERT_TRUE(tickUntil(*run, [&] { return bitmap->data() != nullptr; }));
    EXPECT_EQ(server.hits("frame150.png"), 1);
    EXPECT_EQ(bitmap->data()->pixel(20, 20) >> 24, 0u) << "the creative shows through the frame";
    // An exact match is right here, because PNG loses nothing.
    EXPECT_EQ(bitmap->data()->pixel(2, 2), RED);
}

TEST_F(PicLoaderTest, FailedDownloadsAreRetriedOnGrowingGapsThenLeftUntilTheNextRequest) {
    const std::string url = server.url("missing.png");
    PicLoader pictures(true);
    // A bitmap that already shows something lets the test tell "left alone" from "cleared".
    const auto placeholder = std::make_shared<BitmapData>(4, 4);
    const auto bitmap = std::make_shared<Bitmap>(placeholder);
    pictures.replaceBmd(*bitmap, -1, -1, url);

    int ticked = 0;
    int attempt = 0;
    // The gaps between attempts are 60, 120, 180 and 240 ticks, counted from the first attempt on
    // tick 1.
    for (const int attemptTick : {1, 61, 181, 361, 601}) {
        // Stops one tick short of the attempt: 0 ticks before the first, then 61 - 1 - 1 = 59
        // before the second. The single tick that follows must bring it.
        run->tick(attemptTick - 1 - ticked);
        EXPECT_EQ(server.hits("missing.png"), attempt) << "too early before tick " << attemptTick;
        run->tick();
        ticked = attemptTick;
        ++attempt;
        // Waits without ticking. Ticks spent waiting for the server would shift the later attempts
        // away from the expected numbers.
        ASSERT_TRUE(answeredUntil(*run, [&] { return server.hits("missing.png") == attempt; }))
            << "attempt at tick " << attemptTick;
    }
    run->tick(600);
    EXPECT_EQ(server.hits("missing.png"), 5);
    EXPECT_EQ(bitmap->data(), placeholder) << "the bitmap keeps what it showed";

    pictures.replaceBmd(*bitmap, -1, -1, url);
    run->tick();
    ASSERT_TRUE(answeredUntil(*run, [&] { return server.hits("missing.png") == 6; })) << "a fresh series";
    server.serve("missing.png", pictureBytes(8, 8, BLUE));
    // The new series also waits 60 ticks after its first attempt, so 59 ticks bring nothing
    // although the picture is now there.
    run->tick(59);
    EXPECT_EQ(server.hits("missing.png"), 6);
    ASSERT_TRUE(tickUntil(*run, [&] { return bitmap->data() != placeholder; }));
    EXPECT_EQ(server.hits("missing.png"), 7);
}

TEST_F(PicLoaderTest, AStoredFileThatIsNoPictureIsFetchedAgain) {
    const std::string url = server.url("broken177.png");
    server.serve("broken177.png", pictureBytes(16, 16, BLUE));
    run->files.write(Folder::Documents, path(url), "these are no picture's bytes");
    PicLoader pictures(true);
    const auto bitmap = std::make_shared<Bitmap>();
    pictures.replaceBmd(*bitmap, -1, -1, url);
    ASSERT_TRUE(tickUntil(*run, [&] { return bitmap->data() != nullptr; }));
    EXPECT_EQ(server.hits("broken177.png"), 1);
    EXPECT_NO_THROW(decodeImage(stored(url))) << "the good picture replaced the broken file";
}

TEST_F(PicLoaderTest, WithoutTheStorageRightPicturesComeFromTheServerAndStayInMemoryOnly) {
    run.reset();
    run = newRun(false);
    const std::string url = server.url("private177.png");
    server.serve("private177.png", pictureBytes(16, 16, BLUE));
    // The file is red and the served picture blue, so the colour tells which one was shown.
    const std::string earlier = pictureBytes(16, 16, RED);
    run->files.write(Folder::Documents, path(url), earlier);

    PicLoader pictures(true);
    const auto first = std::make_shared<Bitmap>();
    pictures.replaceBmd(*first, -1, -1, url);
    ASSERT_TRUE(tickUntil(*run, [&] { return first->data() != nullptr; }));
    EXPECT_TRUE(near(first->data()->pixel(8, 8), BLUE)) << "the file was not read";
    EXPECT_EQ(stored(url), earlier) << "nor written";

    const auto second = std::make_shared<Bitmap>();
    pictures.replaceBmd(*second, -1, -1, url);
    // No tick lies between request and check: the second bitmap is filled from memory within the
    // call.
    EXPECT_EQ(second->data(), first->data());
    EXPECT_EQ(server.hits("private177.png"), 1);
}

TEST_F(PicLoaderTest, ABitmapShowsOnlyThePictureOfItsLatestRequest) {
    server.serve("old.png", pictureBytes(16, 16, RED));
    server.serve("new.png", pictureBytes(16, 16, BLUE));
    PicLoader pictures(true);
    // Brings new.png into memory beforehand, so that the later request for it is answered at once
    // while old.png is still to be downloaded.
    const auto helper = std::make_shared<Bitmap>();
    pictures.replaceBmd(*helper, -1, -1, server.url("new.png"));
    ASSERT_TRUE(tickUntil(*run, [&] { return helper->data() != nullptr; }));

    const auto bitmap = std::make_shared<Bitmap>();
    pictures.replaceBmd(*bitmap, 100, 100, server.url("old.png"));
    pictures.replaceBmd(*bitmap, -1, -1, server.url("new.png"));
    // Waits for old.png to reach the loader's memory, the moment at which it could overwrite the
    // newer picture.
    ASSERT_TRUE(tickUntil(*run, [&] { return pictures.inMemory(server.url("old.png")) != nullptr; }));
    EXPECT_EQ(bitmap->data(), pictures.inMemory(server.url("new.png")));
    // The 100 by 100 of the superseded request must not be applied either.
    EXPECT_DOUBLE_EQ(bitmap->width(), 16);
}

TEST_F(PicLoaderTest, AddressesOtherThanWebOnesAreNeverFetched) {
    PicLoader pictures(true);
    const auto bitmap = std::make_shared<Bitmap>();
    for (const char* address : {"file:///etc/hostname", "javascript:alert(1)", "ftp://127.0.0.1/a.png"})
        pictures.replaceBmd(*bitmap, -1, -1, address);
    // Longer than the 601 ticks a full series of failed attempts takes.
    run->tick(1000);
    EXPECT_FALSE(bitmap->data());
    EXPECT_TRUE(run->files.list(Folder::Documents, PicLoader::FOLDER).empty());
}

} // namespace
} // namespace brimlo
