#include "ads/rating_fixture.h"
#include "shell/start_game.h"
#include "shell/step_driver.h"
#include "support/fake_rater.h"
#include "support/game_run.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"

#include <algorithm>

namespace brimlo {

// A desktop has no adverts, so the game makes no prompt, and the home screen offers no button that would
// do nothing.
TEST(RatingInGameTest, OnADesktopThereIsNoPromptAndNoRateUsButton) {
    GameRun run;
    run.reachTitle();
    EXPECT_EQ(run.root().rateBox(), nullptr);
    EXPECT_FALSE(run.main().child("rateus_btn").visible());
    EXPECT_TRUE(std::ranges::none_of(run.log.traces,
                                     [](const std::string& line) { return line.starts_with("[RateBox]"); }));
}

namespace {

constexpr int BICYCLE_CHOICE_STEP = 2;

/// The whole game on an Android phone, whose rater the test watches. The phone was started often enough
/// before that only the game's own events stand between it and a rating.
struct RatingInPlayTest : testing::Test {
    void SetUp() override {
        rater.launches = LAUNCHES_BEFORE;
        startGame(run.runtime);
        ASSERT_TRUE(tickUntil([this] { return root().currentFrame() == GameMain::GAME_FRAME; }));
        // The prompt's busy time, if any, and the intro.
        ASSERT_TRUE(tickUntil([this] { return !root().preloaderActive() && introOver(); }));
    }

    static constexpr int LAUNCHES_BEFORE = 5;

    GameMain& root() { return run.runtime.stage().child<GameMain>("root"); }
    MovieClip& main() { return root().child<MovieClip>("main"); }
    bool introOver() {
        auto& intro = main().child<MovieClip>("stepMC");
        return intro.currentFrame() == intro.totalFrames();
    }
    template <class Condition>
    bool tickUntil(Condition done) {
        for (int frame = 0; frame < GameRun::LONGEST_WAIT && !done(); ++frame)
            run.tick();
        return done();
    }
    /// The review card and the rating dialog alike.
    int prompts() const { return rater.reviewRequests + rater.dialogs; }
    bool rateUsShown() { return main().child("rateus_btn").visible(); }
    int step() { return root().driver().currentStep(); }
    /// So that only the timer opens the prompt, and the title never does.
    void neverMeetTheConditions() { rater.settings.eventsUntilPrompt = 1000; }

    void leaveTheTitle() {
        API::eventListener().send(GameType::SKIP, BICYCLE_CHOICE_STEP);
        run.tick();
    }
    /// Home again, as Replay takes the player there.
    void replay() {
        API::eventListener().send(GameType::NEXT_GAME, 0, std::string(BusEvent::STAY));
        run.tick();
    }
    /// Lets the virtual clock run on to `time` after the run began.
    void waitUntil(Milliseconds time) {
        run.host.clock.advance(time - run.host.clock.now());
        run.tick();
    }
    int traced(std::string_view line) const { return int(std::ranges::count(run.host.log.traces, line)); }

    TempDir data;
    FakeRater rater;
    RatingRun run{data.path(), rater, {.kind = DeviceKind::Android, .language = "en"}, assetsFolder()};
};

// The first title screen of a run offers no button, and asks before it counts the visit: the visit that
// meets the rater's conditions opens the prompt only on the next title screen.
TEST_F(RatingInPlayTest, TheTitleAsksOnlyOnceTheConditionsAreMetAndShowsTheButtonFromItsSecondVisit) {
    ASSERT_NE(root().rateBox(), nullptr);
    EXPECT_FALSE(rateUsShown());
    EXPECT_EQ(prompts(), 0) << "the conditions were not met when the title asked";
    EXPECT_EQ(rater.events, 1) << "the visit counts after the test";

    leaveTheTitle();
    replay();
    EXPECT_EQ(prompts(), 1);
    EXPECT_EQ(rater.events, 2);
    ASSERT_TRUE(tickUntil([this] { return !root().preloaderActive(); }));
    EXPECT_TRUE(rateUsShown());

    // The parent rates this version in the older dialog: the title asks no more and hides its button.
    rater.inAppReviews = false;
    rater.answer = FakeRater::Answer::Rate;
    root().rateBox()->showRatingDialog();
    run.tick(2);
    ASSERT_TRUE(root().rateBox()->didRateCurrentVersion());
    const int asked = prompts();
    leaveTheTitle();
    replay();
    EXPECT_EQ(prompts(), asked);
    EXPECT_FALSE(rateUsShown());
}

TEST_F(RatingInPlayTest, FiveMinutesAfterTheTitleThePromptOpensOffTheTitleOnly) {
    neverMeetTheConditions();
    const Milliseconds reached = run.host.clock.now();
    EXPECT_EQ(traced("STARTING TRACE"), 1);
    waitUntil(reached + StepDriver::RATING_DELAY);
    EXPECT_EQ(traced("TIMES UP called"), 1);
    EXPECT_EQ(prompts(), 0) << "never over the title";

    replay();
    const Milliseconds again = run.host.clock.now();
    leaveTheTitle();
    waitUntil(again + StepDriver::RATING_DELAY - Milliseconds(1000));
    EXPECT_EQ(prompts(), 0) << "not before five minutes";
    waitUntil(again + StepDriver::RATING_DELAY);
    EXPECT_EQ(prompts(), 1);
    EXPECT_EQ(step(), BICYCLE_CHOICE_STEP);
}

// Each visit to the title starts a timer; the first to end stops the newest, so two visits close together
// give one prompt.
TEST_F(RatingInPlayTest, TwoVisitsToTheTitleGiveOneCheck) {
    neverMeetTheConditions();
    const Milliseconds first = run.host.clock.now();
    leaveTheTitle();
    waitUntil(first + Milliseconds(60000));
    replay();
    const Milliseconds second = run.host.clock.now();
    leaveTheTitle();
    EXPECT_EQ(traced("STARTING TRACE"), 2);

    waitUntil(first + StepDriver::RATING_DELAY);
    EXPECT_EQ(prompts(), 1);
    ASSERT_TRUE(tickUntil([this] { return !root().preloaderActive(); }));
    waitUntil(second + StepDriver::RATING_DELAY + Milliseconds(1000));
    EXPECT_EQ(traced("TIMES UP called"), 1);
    EXPECT_EQ(prompts(), 1);
}

TEST_F(RatingInPlayTest, NoPromptWhileTheGameIsBusy) {
    neverMeetTheConditions();
    const Milliseconds reached = run.host.clock.now();
    leaveTheTitle();
    root().setPreloaderActive(true); // an advert is up
    waitUntil(reached + StepDriver::RATING_DELAY);
    EXPECT_EQ(traced("TIMES UP called"), 1);
    EXPECT_EQ(prompts(), 0);
    root().setPreloaderActive(false);
}

} // namespace
} // namespace brimlo
