/*
 * Follows interstitials through the advert service: consent, preload, overlay, show, cover and the
 * events sent to the game. Each bench holds a game run, a fake SDK and the list of events heard,
 * and time moves only when a test ticks. The tests share one rule: every request to show ends in a
 * single dismissal or failure, and nothing stays over the game. Frame counts matter, as many
 * checks sit just before and just after a change.
 */
#include "ads/loading.h"
#include "runtime/text/text_field.h"
#include "runtime/time/timer.h"
#include "support/advert_bench.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::ElementsAre;

// 27 frames in 900 ms make 30 frames a second, the rate behind the times given below.
constexpr int FADE_START_FRAMES = 27; // 900 ms
constexpr int FRAME_AFTER_FADE = 3;

TEST(AdvertService, NothingReachesTheSdkBeforeConsentAndBothKindsPreloadAfterIt) {
    AdvertBench bench;
    bench.make();
    bench.run.tick(60);
    // Both calls come before consent, and neither may reach the SDK, even after two seconds of
    // ticks.
    bench.service->loadInterstitialAd(false, 0, true);
    bench.service->rewardVideoLoadNewOne();
    EXPECT_EQ(bench.sdk.asked, 0);
    EXPECT_FALSE(bench.service->initialised());

    bench.consent();
    // An assertion and not an expectation, because the lines below use the unit.
    ASSERT_NE(bench.sdk.unit(AdKind::Interstitial), nullptr);
    EXPECT_EQ(bench.interstitial().id, "interstitial-unit");
    EXPECT_EQ(bench.interstitial().requests.size(), 1u);
    EXPECT_TRUE(bench.interstitial().isLoaded());
    // The shell's overwrite switch serves the rewarded unit as a rewarded interstitial.
    EXPECT_EQ(bench.sdk.unit(AdKind::RewardedVideo), nullptr);
    EXPECT_EQ(bench.rewarded().id, "reward-unit");
    EXPECT_TRUE(bench.service->didRewardAdLoaded());
    EXPECT_TRUE(bench.traced("consent acquired with IBA value : true"));
}

TEST(AdvertService, OnADesktopTheServiceIsMadeAndStaysSilent) {
    AdvertBench bench;
    // Set before the service is made, so it finds the platform unsupported from the start.
    bench.sdk.supported = false;
    bench.make();
    bench.consent();
    bench.service->showInterstitialAd(true);
    // Long enough for an overlay to run out, so a show would have happened by now if one were
    // coming.
    bench.run.tick(AdvertBench::OVERLAY_FRAMES + 1);
    EXPECT_TRUE(AdMobAsV3::isInit());
    EXPECT_FALSE(bench.service->isSupported());
    EXPECT_EQ(bench.sdk.asked, 0);
    EXPECT_TRUE(bench.traced("AdMob is not supported on this platform."));
}

TEST(AdvertService, TheOverlayRunsThreeSecondsThenTheCoverHoldsUntilTheCloseFadesItAway) {
    AdvertBench bench;
    bench.ready();
    bench.service->showInterstitialAd(true);
    auto* overlay = dynamic_cast<Loading*>(bench.overlay());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->child<TextField>("loading").text(), "LOADING");
    EXPECT_EQ(overlay->child<TextField>("wait").text(), "Please wait");

    // One frame short of the end the bar is not yet full and nothing has been shown; the next tick
    // makes the difference.
    bench.run.tick(AdvertBench::OVERLAY_FRAMES - 1);
    EXPECT_EQ(bench.interstitial().shows, 0);
    EXPECT_LT(overlay->bar().scaleX(), 1);
    bench.run.tick();
    EXPECT_EQ(bench.interstitial().shows, 1);
    EXPECT_EQ(AdMobAsV3::interstialShowedUp(), 1);

    // The show was asked for on the frame before; the presented event and the cover are checked
    // one tick later.
    bench.run.tick();
    EXPECT_THAT(bench.heard, ElementsAre(AdMobAsV3::DESTROY_BANNER, AdMobAsV3::SCREEN_PRESENTED));
    ASSERT_TRUE(bench.coverShown());
    // The cover is the last of the stage's children, after the overlay, whose text and bar are
    // hidden by now.
    EXPECT_EQ(bench.run.runtime.stage().children().back().get(),
              bench.service->interstitials().transitionRec());
    EXPECT_FALSE(overlay->child("loading").visible());
    EXPECT_FALSE(overlay->child("progress_bar").visible());

    bench.interstitial().close();
    bench.run.tick();
    EXPECT_EQ(bench.heard.back(), AdMobAsV3::SCREEN_DISMISSED);
    EXPECT_EQ(bench.interstitial().requests.size(), 2u) << "the next one is preloaded at once";

    // With the tick after the close this makes 26 frames, just under 900 ms, and the overlay is
    // still there.
    bench.run.tick(FADE_START_FRAMES - 2);
    EXPECT_NE(bench.overlay(), nullptr);
    // Now 32 frames after the close: the overlay has gone and the cover has not.
    bench.run.tick(FRAME_AFTER_FADE + 3);
    EXPECT_EQ(bench.overlay(), nullptr);
    EXPECT_TRUE(bench.coverShown());
    // 55 frames after the close, about 1.83 s, the cover still holds; seven frames later, at about
    // 2.07 s, it must be gone.
    bench.run.tick(FADE_START_FRAMES - 4);
    EXPECT_TRUE(bench.coverShown()) << "the cover stays about 1.9 s after the close";
    bench.run.tick(FRAME_AFTER_FADE + 4);
    EXPECT_FALSE(bench.coverShown());
}

// One way for an advert to end. An empty function means that nothing is done at that point.
struct Ending {
    std::string name;
    // Runs before the bench is made ready, so a load failure set here already meets the preload.
    std::function<void(AdvertBench&)> before;
    // Runs halfway through the overlay.
    std::function<void(AdvertBench&)> midOverlay;
    // Runs two frames after the overlay's time is up, when an advert that could be shown is on the
    // screen.
    std::function<void(AdvertBench&)> during;
    // The one event that must close the request.
    std::string_view end;
};

const std::function<void(AdvertBench&)> toTheBackgroundAndBack = [](AdvertBench& bench) {
    bench.run.runtime.setActive(false);
    // A whole second passes while the game is inactive.
    bench.run.tick(Stage::FRAME_RATE);
    bench.run.runtime.setActive(true);
};

TEST(AdvertService, HoweverAnAdvertEndsOneEndComesAndNothingStaysOverTheGame) {
    const auto closes = [](AdvertBench& bench) { bench.interstitial().close(); };
    const std::vector<Ending> endings{
        {"closed", {}, {}, closes, AdMobAsV3::SCREEN_DISMISSED},
        {"failed to show",
         [](AdvertBench& bench) { bench.sdk.behaviour.showsFail = true; },
         {},
         {},
         AdMobAsV3::FAILED_LOAD},
        {"never loaded",
         [](AdvertBench& bench) { bench.sdk.behaviour.loadsFail = true; },
         {},
         {},
         AdMobAsV3::FAILED_LOAD},
        {"load refused",
         [](AdvertBench& bench) { bench.sdk.behaviour.refuseLoads = true; },
         {},
         {},
         AdMobAsV3::FAILED_LOAD},
        {"sent to the background during the overlay", {}, toTheBackgroundAndBack, {}, AdMobAsV3::FAILED_LOAD},
        {"sent to the background during the advert",
         {},
         {},
         [&](AdvertBench& bench) {
             // The return must not count as an ending; only the close that follows it does.
             toTheBackgroundAndBack(bench);
             closes(bench);
         },
         AdMobAsV3::SCREEN_DISMISSED},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        // A new bench for each ending, so that failure switches and heard events do not carry
        // over.
        AdvertBench bench;
        if (ending.before)
            ending.before(bench);
        bench.ready();
        bench.service->showInterstitialAd(true);
        bench.run.tick(AdvertBench::OVERLAY_FRAMES / 2);
        if (ending.midOverlay)
            ending.midOverlay(bench);
        bench.run.tick(AdvertBench::OVERLAY_FRAMES / 2 + 2);
        if (ending.during)
            ending.during(bench);
        // Four seconds cover the roughly two that the overlay and cover take to go after a close.
        bench.run.tick(4 * Stage::FRAME_RATE);
        // Both counts are needed: one ending in total, and that one of the expected kind.
        EXPECT_EQ(bench.endings(), 1);
        EXPECT_EQ(bench.heardCount(ending.end), 1);
        EXPECT_EQ(bench.overlay(), nullptr);
        EXPECT_FALSE(bench.coverShown());
    }
}

TEST(AdvertService, TheBarWaitsInTheBackgroundAndTheReturnForbidsTheShow) {
    AdvertBench bench;
    bench.ready();
    bench.service->showInterstitialAd(true);
    // One of the overlay's three seconds passes before the game goes to the background.
    bench.run.tick(Stage::FRAME_RATE);
    bench.run.runtime.setActive(false);
    const double stopped = dynamic_cast<Loading*>(bench.overlay())->bar().scaleX();
    // Two seconds in the background would have filled the bar if it had kept running.
    bench.run.tick(2 * Stage::FRAME_RATE);
    EXPECT_DOUBLE_EQ(dynamic_cast<Loading*>(bench.overlay())->bar().scaleX(), stopped);

    bench.run.runtime.setActive(true);
    // The remaining two seconds of the overlay and one frame, so the overlay ends about two
    // seconds after the return.
    bench.run.tick(2 * Stage::FRAME_RATE + 1);
    EXPECT_EQ(bench.interstitial().shows, 0) << "the return was under 7 s ago";
    EXPECT_EQ(bench.heardCount(AdMobAsV3::FAILED_LOAD), 1);
    EXPECT_EQ(bench.heardCount(AdMobAsV3::TIMER_ENDED), 1);

    // Once the delay since the return is over, a new request shows its advert as usual, so the ban
    // is not lasting.
    bench.run.tick(AdvertBench::PAST_ACTIVATION_DELAY);
    bench.service->showInterstitialAd(true);
    bench.run.tick(AdvertBench::OVERLAY_FRAMES);
    EXPECT_EQ(bench.interstitial().shows, 1);
}

TEST(AdvertService, ShowsEightInterstitialsARunAtMostAndANewRunCountsAfresh) {
    {
        // The block ends the first run before the next bench is made; the count read below is
        // static and would otherwise belong to two runs.
        AdvertBench bench;
        bench.ready();
        for (int show = 0; show < AdvertRunState::INTERSTITIALS_PER_RUN; ++show) {
            bench.service->showInterstitialAd(true);
            bench.run.tick(AdvertBench::OVERLAY_FRAMES + 1);
            bench.interstitial().close();
            // Lets the cover fade and the next advert load before another is asked for.
            bench.run.tick(4 * Stage::FRAME_RATE);
        }
        EXPECT_EQ(bench.interstitial().shows, 8);
        EXPECT_TRUE(bench.traced("reached Maximum Interstitial Limit"));
        // Leaves only the events of the ninth request to compare.
        bench.heard.clear();

        bench.service->showInterstitialAd(true);
        bench.run.tick(AdvertBench::OVERLAY_FRAMES + 1);
        EXPECT_EQ(bench.interstitial().shows, 8);
        // Past the limit the overlay still runs and the caller still hears a failure, but no
        // presented event comes.
        EXPECT_THAT(bench.heard,
                    ElementsAre(AdMobAsV3::DESTROY_BANNER, AdMobAsV3::FAILED_LOAD, AdMobAsV3::TIMER_ENDED));
    }
    AdvertBench next;
    next.ready();
    EXPECT_EQ(AdMobAsV3::interstialShowedUp(), 0);
    EXPECT_TRUE(next.interstitial().isLoaded());
}

TEST(AdvertService, InTheBackgroundAShowAsksNothingAndFailsAtOnce) {
    AdvertBench bench;
    bench.ready();
    bench.run.runtime.setActive(false);
    bench.service->showInterstitialAd(true);
    // No tick comes between the call and these checks, so the failure has to be sent within the
    // call itself.
    EXPECT_EQ(bench.overlay(), nullptr);
    EXPECT_EQ(bench.interstitial().shows, 0);
    EXPECT_THAT(bench.heard, ElementsAre(AdMobAsV3::FAILED_LOAD)) << "the caller has to hear that none comes";
}

TEST(AdvertService, AReturnEndsAWaitModeLoadWithFailure) {
    AdvertBench bench;
    // The preload fails too, so no advert is at hand when the wait begins.
    bench.sdk.behaviour.loadsFail = true;
    bench.ready();
    bench.service->loadInterstitialAd(false, 5, false);
    bench.run.tick(Stage::FRAME_RATE * 2);
    bench.activateAgain();
    bench.run.tick();
    // The failure and the end of the wait are heard before the activation, so a listener to the
    // last finds the wait already over.
    EXPECT_THAT(bench.heard,
                ElementsAre(AdMobAsV3::FAILED_LOAD, AdMobAsV3::TIMER_ENDED, AdMobAsV3::ACTIVATE_ON));
    bench.run.tick(Stage::FRAME_RATE * 5);
    EXPECT_EQ(bench.heard.size(), 3u) << "the stopped wait never ends a second time";
}

TEST(AdvertService, ACallersOwnTimerShowsTheAdvertOnceItMayOrEndsTheWaitWithTheOverlay) {
    for (const bool loads : {true, false}) {
        SCOPED_TRACE(loads ? "an advert at hand" : "none comes");
        AdvertBench bench;
        // Set before the service is ready, because the preload must meet it.
        bench.sdk.behaviour.loadsFail = !loads;
        AdMobAsV3& service = bench.ready();
        service.showInterstitialAd(true);
        // Four ticks of 500 ms take two seconds, so the caller's timer is done before the
        // three-second overlay.
        Timer timer(Milliseconds(500), 4);
        timer.addListener(Timer::TICK,
                          {&bench.listener, [&] { service.timerHandlerEndShowInterstitialMc(timer); }});
        timer.addListener(Event::COMPLETE, {&bench.listener, [&] {
                                                service.timerHandlerEndShowInterstitialStoppedMc(timer);
                                            }});
        timer.start();
        // By now the timer and the overlay have both had time to ask for the advert, yet it may be
        // shown only once.
        bench.run.tick(Stage::FRAME_RATE * 3);
        if (loads) {
            EXPECT_EQ(bench.interstitial().shows, 1);
            // The service stops the caller's timer and takes off its tick listener, so no later
            // tick can ask again.
            EXPECT_FALSE(timer.running());
            EXPECT_FALSE(timer.hasListener(Timer::TICK));
        } else {
            // Two more seconds would bring out a second failure if the timer and the overlay each
            // reported one.
            bench.run.tick(Stage::FRAME_RATE * 2);
            EXPECT_THAT(bench.heard, ElementsAre(AdMobAsV3::DESTROY_BANNER, AdMobAsV3::FAILED_LOAD,
                                                 AdMobAsV3::TIMER_ENDED));
            EXPECT_EQ(bench.overlay(), nullptr);
        }
    }
}

} // namespace
} // namespace brimlo
