// Runs on a phone with a rater that the test controls, and a small document object in place of the game's,
// so that the rating prompt and its button can be tried without the whole game.
#pragma once

#include "ads/rate_box.h"
#include "host/headless_host.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/services/stores.h"
#include "support/fake_rater.h"
#include "support/temp_dir.h"
#include "webgame/game_root.h"
#include "webgame/services/advert_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace brimlo {

/// The host's services, with `rater` as the phone's rater.
struct RatingRun {
    RatingRun(const std::filesystem::path& dataFolder, Rater& rater, const DeviceOptions& device,
              const std::filesystem::path& assets)
        : host(dataFolder, device), runtime(withRater(host.platform(), rater), assets) {}

    static Platform withRater(const Platform& platform, Rater& rater) {
        const PhoneServices& phone = platform.phone;
        return {platform.clock,
                platform.log,
                platform.files,
                platform.audio,
                platform.http,
                platform.device,
                {phone.consent, phone.identifiers, phone.application, phone.appGroup, phone.adverts, rater,
                 phone.extensions},
                platform.seed};
    }

    void tick(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            host.clock.advanceFrame();
            runtime.tick();
        }
    }
    bool traced(std::string_view line) const {
        return std::ranges::find(host.log.traces, line) != host.log.traces.end();
    }

    HeadlessHost host;
    Runtime runtime;
};

class StandInAdverts : public AdvertService {
public:
    bool isSupported() const override { return supported; }
    void setVisibility(bool /*visible*/) override {}
    void showInterstitialAd(bool /*displayLoadMc*/) override {}
    void loadInterstitialAd(bool /*autoDisplay*/, int /*maxDelaySecond*/, bool /*preload*/) override {}

    bool supported = true;
};

/// What the prompt and the button ask of the document object.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): made and destroyed as itself only
class StandInRoot : public GameRoot {
public:
    StandInRoot() { publish(); }

    void activateSound(bool /*on*/) override {}
    bool preloaderActive() const override { return busy; }
    void setPreloaderActive(bool value) override { busy = value; }
    AdvertService* adMob() override { return &adverts; }
    RatingPrompt* rateBox() override { return prompt; }
    MovieClip* main() override { return nullptr; }
    DisplayObject* btnMusic() override { return nullptr; }

    bool busy = false;
    StandInAdverts adverts;
    RatingPrompt* prompt = nullptr;
};

/// One phone whose data folder and rater outlast its runs, as a real one's do.
class RatingTest : public ::testing::Test {
protected:
    static constexpr std::string_view FIRST_VERSION = "1.0.0";

    void start(std::string_view version = FIRST_VERSION) {
        run.emplace(
            data.path(), rater,
            DeviceOptions{.kind = DeviceKind::Android, .language = "en", .appVersion = std::string(version)},
            assets);
        root.emplace();
        prompt = std::make_unique<RateBoxExample>();
        root->prompt = prompt.get();
    }
    void restart(std::string_view version = FIRST_VERSION) {
        stop();
        start(version);
    }
    void stop() {
        prompt.reset();
        root.reset();
        run.reset();
    }

    /// Opens the prompt and lets the rater answer.
    void open() {
        prompt->showRatingDialog();
        run->tick();
    }
    /// Whole frames of the virtual clock.
    void waitFor(Milliseconds time) { run->tick(int(time.count() * Stage::FRAME_RATE / 1000)); }
    Store& ratingStore() { return run->runtime.stores().open(RateBoxExample::storageName()); }

    TempDir data;
    /// No art and no texts, which is quick to start: the prompt then takes its arguments as its texts.
    TempDir noAssets;
    std::filesystem::path assets = noAssets.path();
    FakeRater rater;
    std::optional<RatingRun> run;
    std::optional<StandInRoot> root;
    std::unique_ptr<RateBoxExample> prompt;
};

/// Counts what a prompt says on itself.
struct PromptEvents : Owner {
    explicit PromptEvents(RatingPrompt& prompt) {
        prompt.addListener(RatingPrompt::DID_RATE, {this, [this] { ++didRate; }});
        prompt.addListener(RatingPrompt::REVIEW_LIMIT_REACHED, {this, [this] { ++limitReached; }});
    }

    int didRate = 0;
    int limitReached = 0;
};

} // namespace brimlo
