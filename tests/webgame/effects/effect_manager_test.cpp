/*
 * Drives the effect manager through the event bus, as a sender in the game would, and watches the
 * children of one root sprite. A request adds a clip and, when it can play, something that blocks
 * the pointer; both go when the clip has run its frames. The root holds just a pad at rest, so its
 * child count tells which of these are present, and presses on the pad tell whether input gets
 * through.
 */
#include "runtime/display/shape.h"
#include "runtime/timeline/movie_clip.h"
#include "support/test_files.h"
#include "support/test_run.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/effects/effect_manager.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

// The burst is centred on its own origin and lasts six frames, which the tests match with tick(6).
// The gold clip stops on its frames, so its ending depends on the inner burst: frame 1 has none,
// frame 2 has one named mc, frame 3 has an unnamed one.
constexpr const char* EFFECT_CLIPS = R"({
  "FxBurst": {"frames": 6, "layers": [{"rect": [-50, -50, 100, 100], "color": "#ffd23f"}]},
  "FxGold": {
    "stops": "all",
    "layers": [
      {"name": "mc", "clip": "FxBurst", "spans": [2]},
      {"clip": "FxBurst", "spans": [3]}
    ]
  }
})";

/// An assets folder with the effect clips and one sound.
struct EffectAssets {
    EffectAssets() {
        folder.write("art/effects.clips.json", EFFECT_CLIPS);
        // The folder must exist first, because copy_file does not create missing parent folders.
        std::filesystem::create_directories(folder.path() / "sounds");
        std::filesystem::copy_file(testFilesFolder() / "quarter_second.ogg",
                                   folder.path() / "sounds/chime.ogg");
    }
    TempDir folder;
};

// The order of the bases matters: EffectAssets writes the files before TestRun is given their
// folder, and the folder is deleted only after TestRun has been destroyed.
struct EffectManagerTest : testing::Test, EffectAssets, TestRun {
    EffectManagerTest() : TestRun(folder.path()) {
        root.setName("root");
        EffectManager::init(root);
        pad.addChild(std::make_shared<Shape>()).fillRect({0, 0, Stage::WIDTH, Stage::HEIGHT}, 0x27C8C0);
        pad.addListener(PointerEvent::PRESS, {&root, [this] { ++presses; }});
    }

    void request(EffectParamVo effect) { API::eventListener().send(GameType::EFFECT, std::move(effect)); }
    // Gives null while the pad is the root's only child.
    MovieClip* effect() const { return root.numChildren() > 1 ? root.find<MovieClip>("#1") : nullptr; }

    Sprite& root = runtime.stage().addChild(std::make_shared<Sprite>());
    Sprite& pad = root.addChild(std::make_shared<Sprite>());
    int presses = 0;
};

TEST_F(EffectManagerTest, AnEffectBlocksInputWhileItPlaysThenGoesAndCallsBack) {
    int ended = 0;
    request({.musicName = "chime", .effectName = "FxBurst", .callback = [&ended] { ++ended; }});
    ASSERT_NE(effect(), nullptr);
    EXPECT_EQ(effect()->position(), (Point{640, 384}));
    EXPECT_EQ(root.numChildren(), 3);
    EXPECT_THAT(audio.takePlayed(), testing::ElementsAre("chime"));
    // The clip covers 590 to 690 by 334 to 434, so a tap at 10, 10 misses its shape and would
    // reach the pad if nothing else stopped it.
    tap({10, 10});
    EXPECT_EQ(presses, 0);

    tick(6);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(root.numChildren(), 1);
    tap({10, 10});
    EXPECT_EQ(presses, 1);
    // Twice the clip's length again, to show that the callback does not repeat.
    tick(12);
    EXPECT_EQ(ended, 1);
}

TEST_F(EffectManagerTest, TheGoldTypePlaysTheInnerClipOfItsFrame) {
    request({.effectName = "FxGold", .goldType = 2, .goalPt = Point{100, 200}});
    ASSERT_NE(effect(), nullptr);
    EXPECT_EQ(effect()->position(), (Point{100, 200}));
    EXPECT_EQ(effect()->currentFrame(), 2);
    EXPECT_TRUE(effect()->child<MovieClip>("mc").playing());
    tick(6);
    EXPECT_EQ(root.numChildren(), 1);

    request({.effectName = "FxGold", .goldType = 3}); // the inner clip has no name here
    tick(6);
    EXPECT_EQ(root.numChildren(), 1);
}

TEST_F(EffectManagerTest, AFaultyRequestDoesNothingOrLeavesTheClipUnblocked) {
    // The payload here is a string and not an EffectParamVo, so the request must be ignored.
    API::eventListener().send(GameType::EFFECT, std::string("goldEffect"));
    request({.musicName = "chime", .effectName = "NoSuchClip"});
    EXPECT_EQ(root.numChildren(), 1);

    request({.musicName = "chime", .effectName = "FxGold", .goldType = 1});
    // Two children and not three: the clip stays on the stage, but no blocker comes with it.
    EXPECT_EQ(root.numChildren(), 2);
    EXPECT_THAT(log.traces, testing::Contains("[EffectManager] 还是没有找到"));
    EXPECT_THAT(audio.takePlayed(), testing::IsEmpty());
    tap({10, 10});
    EXPECT_EQ(presses, 1);

    request({.musicName = "silence", .effectName = "FxBurst"});
    tick(6);
    // The burst has gone even though its sound is not among the assets; the second child is the
    // gold clip left from the earlier request.
    EXPECT_EQ(root.numChildren(), 2);
}

} // namespace
} // namespace brimlo
