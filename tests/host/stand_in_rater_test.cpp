// The rater's stand-in through a real runtime: its counts across runs, its conditions, its rating dialog and
// its in-app review card.
#include "app/drive/inspection.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/movie_clip.h"
#include "support/test_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Two launches and one event satisfy these on the day of the first launch, because a
// daysUntilPrompt of -1 holds nothing back. The test that needs the day rule copies the settings
// and changes that one field.
const RaterSettings SETTINGS{.launchesUntilPrompt = 2,
                             .daysUntilPrompt = -1,
                             .daysBeforeReminding = 1,
                             .eventsUntilPrompt = 1,
                             .title = "Rate us",
                             .message = "Rate and comment",
                             .rateLabel = "Rate now",
                             .laterLabel = "Not now",
                             .neverLabel = "Don't ask again"};

struct StandInRaterTest : testing::Test {
    // Starts the app afresh on the same data folder, so whatever the rater saved earlier is there
    // again. Each TestRun has its own rater, so the settings and callbacks must be given anew;
    // heard is not cleared here, and answers from an earlier run stay in it.
    void start(DeviceKind kind = DeviceKind::Android) {
        // The old run must be gone before the new one is built. With the assignment alone,
        // make_unique would finish first and two runs would share the folder for a moment.
        run.reset();
        run = std::make_unique<TestRun>(assetsFolder(), data.path(),
                                        DeviceOptions{.kind = kind, .language = "en"});
        rater().configure(SETTINGS);
        rater().listen({.rate = [this] { heard.emplace_back("rate"); },
                        .later = [this] { heard.emplace_back("later"); },
                        .never = [this] { heard.emplace_back("never"); },
                        .dialogShown = [this] { heard.emplace_back("dialogShown"); },
                        .reviewCompleted = [this] { heard.emplace_back("reviewCompleted"); }});
    }

    StandInRater& rater() { return run->phone.rater; }
    // Gives null when no such card is on the stage, so the tests use the result as a yes or no.
    MovieClip* shown(std::string_view card) { return run->runtime.stage().find<MovieClip>(card); }
    // Presses where the object can really be hit. If there is no such point, ASSERT_TRUE fails the
    // test but leaves only this helper, and the calling test goes on to its next line.
    void tapOn(const DisplayObject& object) {
        const auto point = pressPoint(run->runtime.stage(), object);
        ASSERT_TRUE(point);
        run->tap(*point);
    }

    // Declared before run, so the folder outlives each run and is removed after the last one.
    TempDir data;
    std::unique_ptr<TestRun> run;
    std::vector<std::string> heard;
};

TEST_F(StandInRaterTest, CountsAreKeptFromRunToRunAndMeetTheSettings) {
    start();
    rater().applicationLaunched();
    rater().significantEvent();
    EXPECT_FALSE(rater().conditionsMet()) << "one launch of two";

    start();
    // Nothing in the test saves by hand: the counts of the first run are read back from the
    // folder.
    EXPECT_EQ(rater().launches(), 1);
    EXPECT_EQ(rater().events(), 1);
    rater().applicationLaunched();
    EXPECT_TRUE(rater().conditionsMet());

    // Configuring again swaps the rules and leaves the counts alone. With 3 days asked for, two
    // launches and one event no longer suffice until the clock has moved 72 hours.
    RaterSettings withDays = SETTINGS;
    withDays.daysUntilPrompt = 3;
    rater().configure(withDays);
    EXPECT_FALSE(rater().conditionsMet());
    run->clock.advance(24h * 3);
    EXPECT_TRUE(rater().conditionsMet()) << "three days after the first launch";

    rater().reset();
    EXPECT_EQ(rater().launches(), 0);
    EXPECT_FALSE(rater().conditionsMet());
}

TEST_F(StandInRaterTest, ADamagedFileReadsAsAFreshPhone) {
    // Written before start(), so the rater finds it when the run begins. Each value has the wrong
    // kind, or, like 1.5e300, lies far beyond any whole-number type.
    DiskFiles(data.path())
        .write(Folder::Storage, "phone/rater.json",
               R"({"launches": "many", "events": null, "firstLaunchDay": "today", "rated": "yes",
                   "remindFromDay": 1.5e300})");
    start();
    EXPECT_EQ(rater().launches(), 0);
    rater().applicationLaunched();
    rater().applicationLaunched();
    rater().significantEvent();
    // Two launches and one event suffice as on a new phone, so neither the damaged "rated" nor the
    // huge remind day holds the prompt back.
    EXPECT_TRUE(rater().conditionsMet());
}

TEST_F(StandInRaterTest, TheDialogShowsTheSettingsAndEachButtonAnswersOnce) {
    struct Case {
        std::string_view button;
        std::string answer;
        bool storeOpened;
    };
    for (const Case& each : {Case{"btnRate", "rate", true}, Case{"btnLater", "later", false},
                             Case{"btnNever", "never", false}}) {
        heard.clear();
        start();
        // The three cases share one data folder. Without the reset, the "rate" answer of the first
        // case would keep conditionsMet() false in the cases after it.
        rater().reset();
        rater().applicationLaunched();
        rater().applicationLaunched();
        rater().significantEvent();
        rater().showRatingDialog();
        rater().showRatingDialog();
        // Showing the dialog does not call dialogShown from inside the call; the answer list is
        // still empty until the frame below has run.
        EXPECT_THAT(heard, IsEmpty());
        run->tick();
        MovieClip* dialog = shown(StandInRater::DIALOG);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(rater().dialogsShown, 1) << "one dialog at a time";
        EXPECT_EQ(dialog->child<TextField>("title").text(), "Rate us");
        EXPECT_EQ(dialog->child<TextField>("body").text(), "Rate and comment");
        EXPECT_EQ(dialog->child<TextField>("btnNever.txt").text(), "Don't ask again");
        EXPECT_THAT(dialog->child<TextField>("badge").text(), testing::HasSubstr("STAND-IN"));

        tapOn(dialog->child(each.button));
        EXPECT_FALSE(shown(StandInRater::DIALOG)) << each.button;
        EXPECT_THAT(heard, ElementsAre("dialogShown", each.answer)) << each.button;
        // The counts still suffice here, with two launches and one event, so it is the answer
        // itself that holds the prompt back.
        EXPECT_FALSE(rater().conditionsMet()) << each.button << ": not asked again at once";
        // The list belongs to the run, which start() has replaced, so it holds only what this case
        // opened.
        EXPECT_EQ(run->opened, each.storeOpened
                                   ? std::vector<std::string>{"market://details?id=com.torvane.brimlo"}
                                   : std::vector<std::string>{})
            << each.button;
        // One day is daysBeforeReminding. After "later" the prompt may come again, while "rate"
        // and "never" still hold it back.
        run->clock.advance(24h * SETTINGS.daysBeforeReminding);
        EXPECT_EQ(rater().conditionsMet(), each.answer == "later") << each.button << ": a day later";
    }
}

TEST_F(StandInRaterTest, TheReviewCardClosesItselfOrOnATapThenCompletes) {
    start();
    rater().requestInAppReview();
    ASSERT_TRUE(shown(StandInRater::REVIEW));
    // After FRAME_RATE ticks nothing has been reported yet. The further FRAME_RATE + 1 ticks bring
    // the total to twice FRAME_RATE plus one, by which time the card has closed itself.
    run->tick(Stage::FRAME_RATE);
    EXPECT_THAT(heard, IsEmpty());
    run->tick(Stage::FRAME_RATE + 1);
    EXPECT_FALSE(shown(StandInRater::REVIEW));
    EXPECT_THAT(heard, ElementsAre("reviewCompleted"));

    rater().requestInAppReview();
    tapOn(*shown(StandInRater::REVIEW));
    EXPECT_FALSE(shown(StandInRater::REVIEW));
    // Runs well past the time at which the card would have closed itself, to show that a tapped
    // card completes once and not a second time.
    run->tick(3 * Stage::FRAME_RATE);
    EXPECT_THAT(heard, ElementsAre("reviewCompleted", "reviewCompleted"));
    EXPECT_EQ(rater().reviewsRequested, 2);
}

TEST_F(StandInRaterTest, EachPhoneHasItsOwnStoreAndStorePage) {
    start(DeviceKind::Ios);
    EXPECT_EQ(rater().installerStore(), InstallerStore::AppStore);
    EXPECT_TRUE(rater().inAppReviewSupported());
    rater().setUp("", InstallerStore::AppStore);
    rater().openStorePage();
    EXPECT_THAT(run->opened, ElementsAre("itms-apps://itunes.apple.com/app/com.torvane.brimlo"));
    start(DeviceKind::Android);
    EXPECT_EQ(rater().installerStore(), InstallerStore::GooglePlay);
    // The given id takes the place of the app's own in the store address.
    rater().setUp("com.example.other", InstallerStore::GooglePlay);
    rater().openStorePage();
    EXPECT_THAT(run->opened, ElementsAre("market://details?id=com.example.other"));
    start(DeviceKind::Desktop);
    EXPECT_FALSE(rater().isSupported());
    // On a desktop both requests are accepted but put no card on the stage.
    rater().showRatingDialog();
    rater().requestInAppReview();
    EXPECT_FALSE(shown(StandInRater::DIALOG));
    EXPECT_FALSE(shown(StandInRater::REVIEW));
}

} // namespace
} // namespace brimlo
