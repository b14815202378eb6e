// The whole game on a virtual clock, with ways to reach its screens as a player would.
#pragma once

#include "app/drive/inspection.h"
#include "runtime/timeline/movie_clip.h"
#include "shell/game_main.h"
#include "shell/start_game.h"
#include "support/test_run.h"

#include <gtest/gtest.h>

namespace brimlo {

struct GameRun : TestRun {
    static constexpr int LONGEST_WAIT = 20 * Stage::FRAME_RATE;

    GameRun() { startGame(runtime); }
    /// A game on a phone whose advertising SDK is `adverts`.
    explicit GameRun(AdvertSdk& adverts, const DeviceOptions& device = {.language = "en"})
        : TestRun(adverts, device) {
        startGame(runtime);
    }
    explicit GameRun(const std::filesystem::path& dataFolder) : TestRun(assetsFolder(), dataFolder) {
        startGame(runtime);
    }

    GameMain& root() { return runtime.stage().child<GameMain>("root"); }
    MovieClip& main() { return root().child<MovieClip>("main"); }
    int screen() { return main().currentFrame(); }

    /// Ticks until `done` holds, for at most `LONGEST_WAIT` frames; false when it never did.
    template <class Condition>
    bool tickUntil(Condition done) {
        for (int frame = 0; frame < LONGEST_WAIT; ++frame) {
            if (done())
                return true;
            tick();
        }
        return done();
    }

    /// Through the preloader to the title screen, its intro played.
    void reachTitle() {
        ASSERT_TRUE(tickUntil([this] { return root().currentFrame() == GameMain::GAME_FRAME; }));
        auto& intro = main().child<MovieClip>("stepMC");
        ASSERT_TRUE(tickUntil([&] { return intro.currentFrame() == intro.totalFrames(); }));
        tick();
    }

    /// Taps the object at `path` below the stage where a finger would reach it.
    void tapOn(const std::string& path) {
        const auto point = pressPoint(runtime.stage(), runtime.stage().child(path));
        ASSERT_TRUE(point) << path << " cannot be reached";
        tap(*point);
    }
};

} // namespace brimlo
