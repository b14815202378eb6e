/*
 * Plays the sample scene with the pointer: pressing the sponge picks it up, moving it over the
 * bicycle makes bubbles, and letting go sends it home. Any logged error fails the test when the
 * fixture is destroyed.
 */
#include "runtime/timeline/movie_clip.h"
#include "shell/start_game.h"
#include "support/test_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

// A point off the bicycle, where the sponge must leave no foam. CHAIN_GUARD is a point on it.
constexpr Point SKY{300, 60};
constexpr Point CHAIN_GUARD{760, 550};

struct SampleSceneTest : testing::Test, TestRun {
    SampleSceneTest() { startGame(runtime); }
    ~SampleSceneTest() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    Sprite& sponge() { return runtime.stage().child<Sprite>("root.sponge"); }
    int bubbles() { return runtime.stage().child<Sprite>("root.foam").numChildren(); }
};

TEST_F(SampleSceneTest, TheHeldSpongeLathersOnlyTheBicycleAndSpringsBack) {
    const Point home = sponge().position();
    // Passing over the bicycle with empty hands comes first. The zero bubbles below show that it
    // made none.
    move(CHAIN_GUARD);
    down(home);
    EXPECT_THAT(audio.takePlayed(), testing::ElementsAre("pop"));
    move(SKY);
    EXPECT_EQ(sponge().position(), SKY);
    EXPECT_EQ(bubbles(), 0);

    move(CHAIN_GUARD);
    EXPECT_GT(bubbles(), 0);

    up(CHAIN_GUARD);
    // Three seconds are enough for the sponge to get home and for the bubbles to vanish.
    tick(3 * Stage::FRAME_RATE);
    EXPECT_EQ(sponge().position(), home);
    EXPECT_EQ(bubbles(), 0);
}

TEST_F(SampleSceneTest, TheSpongeCanBeCaughtOnItsWayHome) {
    down(sponge().position());
    up(SKY);
    tick(2);
    const Point caught = sponge().position();
    down(caught);
    tick(Stage::FRAME_RATE);
    // A sponge still on its way home would have moved on during this second.
    EXPECT_LT(distance(sponge().position(), caught), 1);
}

TEST_F(SampleSceneTest, BackExits) {
    runtime.keyInput(Key::Back);
    EXPECT_TRUE(runtime.exited());
}

} // namespace
} // namespace brimlo
