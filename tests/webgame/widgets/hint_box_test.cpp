#include "support/face_reach.h"
#include "support/game_run.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/widgets/step_buttons.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::IsEmpty;

constexpr int DRESS_UP_STEP = 16;
/// The screen's flash has gone and the hand is on its way.
constexpr int HINT_SHOWN = Stage::FRAME_RATE / 2;
/// Long enough for the dress-up screen's panel to slide in.
constexpr int PANEL_IN = 2 * Stage::FRAME_RATE;

struct HintBoxTest : testing::Test, GameRun {
    HintBoxTest() { reachTitle(); }
    ~HintBoxTest() override { EXPECT_THAT(log.errors, IsEmpty()); }

    HintBox& jumpToHint(int step, const std::string& name) {
        API::eventListener().send(GameType::SKIP, step);
        tick(HINT_SHOWN);
        return main().child<HintBox>(name);
    }
    MovieClip& animationOf(HintBox& hint) { return dynamic_cast<MovieClip&>(*hint.children().front()); }
    /// Plays on until the hint's animation is near enough its end for a tap to replay it.
    void untilReplayable(HintBox& hint) {
        MovieClip& animation = animationOf(hint);
        ASSERT_TRUE(tickUntil(
            [&] { return animation.currentFrame() >= animation.totalFrames() - HintBox::REPLAY_WINDOW; }));
    }
};

// The hand lies on what it points at; a press anywhere on it goes on to whatever lies beneath.
TEST_F(HintBoxTest, NoHintTakesAPressOnAnyScreen) {
    const std::vector<std::pair<int, std::string>> hints{
        {3, "h2"}, {4, "h3"}, {5, "h4"}, {DRESS_UP_STEP, "h14"}};
    for (const auto& [step, name] : hints) {
        HintBox& hint = jumpToHint(step, name);
        ASSERT_TRUE(hint.shown()) << name;
        const FaceReach reach = faceReach(runtime.stage(), hint);
        EXPECT_GT(reach.onFace, 0) << name;
        EXPECT_EQ(reach.reached, 0) << name;
    }
}

TEST_F(HintBoxTest, APressOnTheHintReachesTheButtonBeneathAndOnlyOverTheBareScreenReplaysIt) {
    HintBox& hint = jumpToHint(DRESS_UP_STEP, "h14");
    MovieClip& animation = animationOf(hint);

    // The hand moves: where it lies is looked for at the moment of the tap.
    untilReplayable(hint);
    std::optional<Point> bare;
    const Rect box = hint.stageBounds();
    for (double y = box.y; !bare && y < box.bottom(); y += 2)
        for (double x = box.x; !bare && x < box.right(); x += 2)
            if (hint.covers({x, y}) && &runtime.stage().targetAt({x, y}) == &main())
                bare = Point{x, y};
    ASSERT_TRUE(bare);
    tap(*bare);
    EXPECT_EQ(animation.currentFrame(), 1) << "replayed";

    untilReplayable(hint);
    const auto onButton = pointOnBoth(hint, main().child("btn1"));
    ASSERT_TRUE(onButton) << "the fingertip lies on the first category";
    tap(*onButton);
    EXPECT_GT(animation.currentFrame(), 1) << "not replayed";
    tick(PANEL_IN);
    EXPECT_EQ(main().child<MovieClip>("panel1.pann").currentFrame(), 1) << "the category opened";
}

} // namespace
} // namespace brimlo
