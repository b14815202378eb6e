/*
 * Plays the whole game against a fake advert SDK to check that adverts never leave it stuck,
 * silent or covered. The fixture brings the game to the title, past the time in which a return
 * forbids adverts. Each test then presses buttons or sends bus events, ticks through the overlay,
 * ends the advert through the fake, and looks at the screen, the sound and what is left on the
 * stage.
 */
#include "ads/ad_mob.h"
#include "boot/boot_up.h"
#include "runtime/display/shape.h"
#include "support/fake_advert_sdk.h"
#include "support/game_run.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/sound/music_controller.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

using namespace std::chrono_literals;

constexpr int OVERLAY_FRAMES = 3 * Stage::FRAME_RATE;
constexpr int CLOSING_FRAMES = 3 * Stage::FRAME_RATE;
// Mid-step loads per advert: the first five pass without one and the sixth shows it.
constexpr int ADVERT_INTERVAL = 6;

struct AdvertGame : testing::Test {
    AdvertGame() {
        game.reachTitle();
        // The first seven seconds of a run count as just after a return.
        EXPECT_TRUE(game.tickUntil([this] { return game.clock.now() > 7500ms; }));
    }

    // The cast to a reference throws if the root holds another kind of service, so a wrong setup
    // fails at once.
    AdMobAsV3& adMob() { return dynamic_cast<AdMobAsV3&>(*game.root().adMob()); }
    FakeAdvertSdk::FullScreen& interstitial() { return *sdk.unit(AdKind::Interstitial); }
    bool overlayOrCoverShown() {
        // The cover object can outlive its showing, so it counts only while it has a parent.
        const Shape* cover = adMob().interstitials().transitionRec();
        return game.runtime.stage().find("loadingMessageAd") || (cover && cover->parent());
    }
    bool soundOn() { return MusicController::getInstance().backgroundChannel().has_value(); }

    // Declared before the game, which is built with a reference to it and must be destroyed first.
    FakeAdvertSdk sdk;
    GameRun game{sdk};
};

TEST_F(AdvertGame, PlayOnTheTitleShowsAnInterstitialAndTheGameGoesOnWithItsSoundAfterIt) {
    ASSERT_TRUE(interstitial().isLoaded()) << "preloaded once the gate opened";
    ASSERT_TRUE(soundOn());
    game.tapOn("root.main.stepMC.btnPlay");
    EXPECT_TRUE(game.root().preloaderActive());
    EXPECT_FALSE(soundOn());
    EXPECT_NE(game.runtime.stage().find("loadingMessageAd"), nullptr);

    // The overlay runs its three seconds, and one more frame lets the show come through.
    game.tick(OVERLAY_FRAMES + 1);
    EXPECT_EQ(interstitial().shows, 1);
    EXPECT_EQ(game.screen(), 1) << "the title waits for the advert's end";
    interstitial().close();
    game.tick();
    EXPECT_EQ(game.screen(), 2);
    EXPECT_FALSE(game.root().preloaderActive());
    EXPECT_TRUE(soundOn());
    game.tick(CLOSING_FRAMES);
    EXPECT_FALSE(overlayOrCoverShown());
}

TEST_F(AdvertGame, WhenNoAdvertComesThePlayButtonStillStartsTheGame) {
    // The advert is already loaded by now, so this makes the show fail and not the load.
    sdk.behaviour.showsFail = true;
    game.tapOn("root.main.stepMC.btnPlay");
    game.tick(OVERLAY_FRAMES + 2);
    EXPECT_EQ(game.screen(), 2);
    EXPECT_FALSE(game.root().preloaderActive());
    EXPECT_TRUE(soundOn());
    EXPECT_FALSE(overlayOrCoverShown());
}

TEST_F(AdvertGame, EverySixthMidStepLoadShowsAnInterstitialOverTheNextStep) {
    // The press on Play brings an advert of its own, which has to be over before the loads are
    // counted.
    game.tapOn("root.main.stepMC.btnPlay");
    game.tick(OVERLAY_FRAMES + 1);
    interstitial().close();
    game.tick(CLOSING_FRAMES);
    const auto midLoad = [] {
        API::eventListener().send(GameType::MID_LOADING, {}, {}, std::string(GameType::NEXT_GAME));
    };
    // Runs five times, one short of the interval.
    for (int load = 1; load < ADVERT_INTERVAL; ++load) {
        midLoad();
        game.tick();
    }
    EXPECT_FALSE(overlayOrCoverShown());
    // Read after the five loads, so that only the step made by the sixth is measured.
    const int before = game.screen();
    midLoad();
    EXPECT_EQ(game.screen(), before + 1) << "the next step starts under the overlay";
    EXPECT_TRUE(game.root().preloaderActive());
    game.tick(OVERLAY_FRAMES + 1);
    // One show came from the Play button and one from the sixth load.
    EXPECT_EQ(interstitial().shows, 2);
    interstitial().close();
    game.tick(CLOSING_FRAMES);
    EXPECT_FALSE(game.root().preloaderActive());
    EXPECT_TRUE(soundOn());
    EXPECT_FALSE(overlayOrCoverShown());
}

TEST_F(AdvertGame, TheGateKeepsAWatcherThatReloadsWhenTheNetworkComesBack) {
    EXPECT_NE(BootUp::instance().networkState, nullptr);
    // The network has to go down first, so that its return is a change for the watcher to report.
    game.runtime.setNetworkReachable(false);
    game.runtime.setNetworkReachable(true);
    const auto traced = [this](std::string_view line) {
        return std::ranges::find(game.log.traces, std::string(line)) != game.log.traces.end();
    };
    EXPECT_TRUE(traced("[NetworkInfoState] reload admob now"));
    EXPECT_TRUE(traced("connection on"));
}

} // namespace
} // namespace brimlo
