/*
 * Drives the tween engine through a test runtime, one frame at a time, and checks values,
 * takeovers and completions on sprites. The fixture ties the pieces together: a test starts tweens
 * on its sprite, ticks frames, then reads the sprite and the string `completed`. The frame counts
 * rest on thirty ticks to a second, so tick(15) is half of a 1s tween. Letters x and y go to
 * completions that must not run.
 */
#include "runtime/time/tweens.h"

#include "runtime/display/sprite.h"
#include "support/test_run.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

using namespace std::chrono_literals;
using enum Property;

struct TweensTest : testing::Test {
    // Each completion appends its letter, so `completed` shows the order of completions and how
    // often each ran.
    std::function<void()> note(char letter) {
        return [this, letter] { completed += letter; };
    }

    // Declared before `tweens`, because members are initialised in this order and runtime() is
    // asked for its tweens right after.
    TestRun run;
    Tweens& tweens = runtime().tweens();
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
    Owner owner;
    std::string completed;
};

TEST_F(TweensTest, EasesOutByDefaultAndLandsExactlyOnTime) {
    tweens.to(*sprite, 1s, {{X, 100}, {Alpha, 0.3}}).then(&owner, note('a'));
    run.tick(15);
    // Halfway in time is already three quarters of the way: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(sprite->x(), 75, 1e-9);
    run.tick(14);
    EXPECT_EQ(completed, "");
    run.tick();
    EXPECT_EQ(sprite->x(), 100);
    EXPECT_EQ(sprite->alpha(), 0.3);
    EXPECT_FALSE(tweens.isTweening(*sprite));
    run.tick(5);
    EXPECT_EQ(completed, "a");
}

TEST_F(TweensTest, ANewTweenTakesOverOnlyItsOwnPropertiesOfItsOwnObject) {
    const auto other = std::make_shared<Sprite>();
    tweens.to(*other, 1s, {{X, 7}});
    tweens.to(*sprite, 1s, {{X, 300}, {Y, 300}}).eased(Ease::Linear).then(&owner, note('a'));
    tweens.to(*sprite, 1s, {{Alpha, 0}}).then(&owner, note('x'));
    run.tick(10);
    // Ten linear frames have brought x to 100. The new tween lasts three frames from there, so its
    // first frame gives 100 - 30 / 3 = 90.
    tweens.to(*sprite, 0.1s, {{X, 70}, {Alpha, 1}}).eased(Ease::Linear).then(&owner, note('b'));
    run.tick();
    EXPECT_NEAR(sprite->x(), 90, 1e-9);
    run.tick(30);
    EXPECT_EQ(sprite->position(), (Point{70, 300}));
    EXPECT_EQ(other->x(), 7);
    // The first tween keeps Y and completes later. The alpha tween lost its only property and ends
    // without noting x.
    EXPECT_EQ(completed, "ba");
}

TEST_F(TweensTest, ADelayedTweenFollowsOnFromOneThatLastsAsLongAsItsDelay) {
    tweens.to(*sprite, 1s, {{X, 100}}).then(&owner, note('a'));
    tweens.to(*sprite, 1s, {{X, 200}}).delayed(1s).eased(Ease::Linear).then(&owner, note('b'));
    run.tick(45);
    // Half of the way from 100 to 200: the start value is read when the delay ends, not when the
    // tween is made.
    EXPECT_NEAR(sprite->x(), 150, 1e-9);
    run.tick(15);
    EXPECT_EQ(completed, "ab");
}

TEST_F(TweensTest, EndsWithoutCompletingWhenKilledDiscardedOrDestroyed) {
    const auto discarded = std::make_shared<Sprite>();
    auto destroyed = std::make_shared<Sprite>();
    for (Sprite* target : {sprite.get(), discarded.get(), destroyed.get()}) {
        tweens.to(*target, 1s, {{X, 100}}).then(&owner, note('x'));
        tweens.to(*target, 1s, {{Y, 100}}).delayed(1s).then(&owner, note('y'));
    }
    run.tick(15);
    tweens.kill(*sprite);
    discarded->discard();
    destroyed.reset();
    run.tick(60);
    EXPECT_NEAR(sprite->x(), 75, 1e-9);
    EXPECT_EQ(discarded->position(), sprite->position());
    EXPECT_EQ(completed, "");
}

TEST_F(TweensTest, OutlivesTheOwnerOfItsCompletion) {
    tweens.to(*sprite, 1s, {{X, 100}}).then(&owner, note('x'));
    owner.releaseCallbacks();
    run.tick(30);
    EXPECT_EQ(sprite->x(), 100);
    EXPECT_EQ(completed, "");
}

TEST_F(TweensTest, ACompletionMayKillAndStartTweensAndThrow) {
    tweens.to(*sprite, 0s, {{X, 1}}).then(&owner, [this] {
        tweens.kill(*sprite);
        tweens.to(*sprite, 0s, {{X, 2}}).then(&owner, note('a'));
        throw std::runtime_error("flat tyre");
    });
    tweens.to(*sprite, 0s, {{Y, 1}}).then(&owner, note('x'));
    run.tick();
    // Both values are written before the first completion runs, so its kill can only stop the
    // second completion. The tween it starts waits for the next tick, so x is still 1.
    EXPECT_EQ(sprite->position(), (Point{1, 1}));
    run.tick();
    EXPECT_EQ(completed, "a");
    EXPECT_EQ(run.log.errors.size(), 1);
}

TEST_F(TweensTest, AGlowGrowsIsTakenOverAndFadesBesideOtherFilters) {
    const std::vector<Filter> others{BlurFilter{}};
    const auto glow = [this] { return std::get<GlowFilter>(sprite->filters().at(1)); };
    sprite->setFilters(others);
    tweens.glow(*sprite, 1s, {.color = 0x00FF00, .blurX = 10}).eased(Ease::Linear).then(&owner, note('x'));
    run.tick(15);
    EXPECT_NEAR(glow().blurX, 5, 1e-9);
    EXPECT_NEAR(glow().alpha, 0.5, 1e-9);
    EXPECT_EQ(glow().color, 0x00FF00);

    tweens.fadeGlow(*sprite, 0.2s).eased(Ease::Linear).then(&owner, note('a'));
    run.tick(3);
    // The fade starts from the blur of 5 reached so far, and three of its six frames halve it.
    EXPECT_NEAR(glow().blurX, 2.5, 1e-9);
    run.tick(30);
    EXPECT_EQ(sprite->filters(), others);
    EXPECT_EQ(completed, "a");
}

} // namespace
} // namespace brimlo
