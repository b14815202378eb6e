// The advert service on a real run with the fake SDK, and a start gate that a test opens by hand.
#pragma once

#include "ads/ad_mob.h"
#include "ads/advert_run_state.h"
#include "boot/boot_up.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "support/fake_advert_sdk.h"
#include "support/test_run.h"

namespace brimlo {

struct AdvertBench {
    static constexpr int OVERLAY_FRAMES = 3 * Stage::FRAME_RATE;
    /// The frames after which the 7000 ms after a return (or the start) are surely over.
    static constexpr int PAST_ACTIVATION_DELAY = 7 * Stage::FRAME_RATE + 2;

    static inline const AdvertUnits UNITS{.androidInterstitial = "interstitial-unit",
                                          .androidReward = "reward-unit"};

    explicit AdvertBench(const DeviceOptions& device = {.language = "en"}) : run(sdk, device) {}

    /// The service as the shell makes it: overwrite on, preloading.
    AdMobAsV3& make(const AdvertUnits& units = UNITS, bool overwrite = true) {
        AdMobAsV3::setRewardOverwriteByInterstitial(overwrite);
        service = std::make_shared<AdMobAsV3>(run.runtime.stage(), units, Stage::WIDTH, Stage::HEIGHT, false,
                                              false, true);
        for (const std::string_view type : EVENTS)
            service->addListener(type, {&listener, [this](Event& event) { heard.push_back(event.type()); }});
        return *service;
    }
    void consent() {
        gate.dispatch(Event(BootUp::CONSENT_ACQUIRE));
        run.tick(2); // the SDK's initialisation, then the first loads' answers
    }
    /// Made, consented, loaded and past the first seven seconds.
    AdMobAsV3& ready(const AdvertUnits& units = UNITS) {
        make(units);
        consent();
        run.tick(PAST_ACTIVATION_DELAY);
        heard.clear();
        return *service;
    }
    void activateAgain() {
        run.runtime.setActive(false);
        run.runtime.setActive(true);
    }

    FakeAdvertSdk::FullScreen& interstitial() { return *sdk.unit(AdKind::Interstitial); }
    FakeAdvertSdk::FullScreen& rewarded() { return *sdk.unit(AdKind::RewardedInterstitial); }
    DisplayObject* overlay() { return run.runtime.stage().find("loadingMessageAd"); }
    bool coverShown() {
        const Shape* cover = service->interstitials().transitionRec();
        return cover && cover->parent();
    }
    int heardCount(std::string_view type) const { return int(std::ranges::count(heard, std::string(type))); }
    int endings() const {
        return heardCount(AdMobAsV3::SCREEN_DISMISSED) + heardCount(AdMobAsV3::FAILED_LOAD);
    }
    bool traced(std::string_view line) const {
        return std::ranges::find(run.log.traces, "[AdMob] " + std::string(line)) != run.log.traces.end();
    }

    static constexpr std::array<std::string_view, 11> EVENTS{
        AdMobAsV3::DESTROY_BANNER,   AdMobAsV3::FAILED_LOAD,
        AdMobAsV3::SCREEN_DISMISSED, AdMobAsV3::TIMER_ENDED,
        AdMobAsV3::SCREEN_PRESENTED, AdMobAsV3::REWARDED_RECEIVED,
        AdMobAsV3::REWARDED_OPENED,  AdMobAsV3::REWARDED_REWARDED,
        AdMobAsV3::REWARDED_CLOSED,  AdMobAsV3::REWARDED_INT_FAILED_LOAD,
        AdMobAsV3::ACTIVATE_ON};

    FakeAdvertSdk sdk;
    TestRun run;
    BootUp& gate = BootUp::init();
    std::shared_ptr<AdMobAsV3> service;
    Owner listener;
    std::vector<std::string> heard;
};

} // namespace brimlo
