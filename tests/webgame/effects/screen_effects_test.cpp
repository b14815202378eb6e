/*
 * Steps the runtime frame by frame to check timed effects on display objects: flashes, glows,
 * hover growth, hiding and rising scores. Several helpers are temporaries that die at the end of
 * their statement, so these tests also require that a started effect runs on without its helper.
 * Waits often include a frame or two beyond the nominal time, so that a tween has finished when
 * its result is read.
 */
#include "runtime/display/shape.h"
#include "runtime/text/text_field.h"
#include "support/test_run.h"
#include "webgame/effects/dis_visible_change_help.h"
#include "webgame/effects/elastic_btn_helps.h"
#include "webgame/effects/fade_screen_help.h"
#include "webgame/effects/glow_help.h"
#include "webgame/effects/text_up_utis.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

constexpr int HALF_SECOND = Stage::FRAME_RATE / 2;

struct ScreenEffectsTest : testing::Test, TestRun {
    Sprite& root = runtime.stage().addChild(std::make_shared<Sprite>());

    // The shape is drawn from the sprite's own origin and the sprite is then moved, so `area` is
    // in the root's coordinates. The root owns the sprite; the reference is valid while it stays
    // there.
    Sprite& addButton(Rect area) {
        auto& button = root.addChild(std::make_shared<Sprite>());
        button.addChild(std::make_shared<Shape>()).fillRect({0, 0, area.width, area.height}, 0x5CD65C);
        button.setPosition({area.x, area.y});
        return button;
    }
};

TEST_F(ScreenEffectsTest, EachFlashFadesOnItsOwnAndTakesItselfAway) {
    FadeScreenHelp().start(); // no target yet
    EXPECT_EQ(root.numChildren(), 0);

    FadeScreenHelp::setStage(root);
    FadeScreenHelp().start();
    // Starting the second flash a quarter of a second later lets the first end while the second is
    // still fading.
    tick(HALF_SECOND / 2);
    FadeScreenHelp().start();
    ASSERT_EQ(root.numChildren(), 2);
    // Shared ownership keeps the first flash alive after its removal, so the comparison below
    // cannot meet a new object at the same address.
    const auto first = share(*root.children()[0]);
    EXPECT_TRUE(first->covers({-4000, 4000}));
    EXPECT_LT(first->alpha(), 1);

    tick(HALF_SECOND / 2 + 2);
    EXPECT_EQ(root.numChildren(), 1);
    EXPECT_NE(root.children()[0], first);
    tick(HALF_SECOND);
    EXPECT_EQ(root.numChildren(), 0);
}

// A pulse is two tweens, so two pulses make four. The first has ended by the third frame; after
// that, each wait of a second and one frame sees exactly one more end.
TEST_F(ScreenEffectsTest, AGlowOfTwoPulsesRunsFourTweensThenClearsAndCallsBack) {
    Sprite& bike = addButton({300, 300, 100, 60});
    int calls = 0;
    GlowHelp glow;
    glow.glow(bike, 2, [&calls] { ++calls; });
    tick(3);
    ASSERT_EQ(bike.filters().size(), 1);
    EXPECT_EQ(std::get<GlowFilter>(bike.filters()[0]).color, GlowHelp::RED);
    EXPECT_EQ(std::get<GlowFilter>(bike.filters()[0]).strength, GlowHelp::CRASH_STRENGTH);
    EXPECT_EQ(glow.finishedTweens(), 1);

    const int finishedAfter[] = {2, 3, 4};
    for (const int finished : finishedAfter) {
        tick(Stage::FRAME_RATE + 1);
        EXPECT_EQ(glow.finishedTweens(), finished);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(bike.filters(), testing::IsEmpty());
    // Three further seconds would reveal a pulse that starts again or a second call.
    tick(3 * Stage::FRAME_RATE);
    EXPECT_EQ(calls, 1);
}

// Clearing the filters goes with the callback: given null, the last glow stays in the list, with
// its blur down to 0.
TEST_F(ScreenEffectsTest, AGlowWithoutCallbackKeepsItsLastGlow) {
    Sprite& bike = addButton({300, 300, 100, 60});
    GlowHelp().glow(bike, 1, nullptr);
    tick(2 * Stage::FRAME_RATE);
    ASSERT_EQ(bike.filters().size(), 1);
    EXPECT_EQ(std::get<GlowFilter>(bike.filters()[0]).blurX, 0);
}

TEST_F(ScreenEffectsTest, AHoveredButtonGrowsATenthAndComesBack) {
    Sprite& button = addButton({500, 300, 100, 100});
    // Unequal scales show that growth is relative to each axis: 0.8 × 1.1 = 0.88 and 0.6 × 1.1 =
    // 0.66.
    button.setScaleX(0.8);
    button.setScaleY(0.6);
    ElasticBtnHelps helper;
    helper.setData(button);
    EXPECT_TRUE(button.handCursor());
    // The pointer starts outside the button, so that the next move enters it.
    move({10, 10});
    move({520, 320});
    tick(Stage::FRAME_RATE + 1);
    EXPECT_NEAR(button.scaleX(), 0.88, 1e-9);
    EXPECT_NEAR(button.scaleY(), 0.66, 1e-9);
    move({10, 10});
    tick(Stage::FRAME_RATE + 1);
    EXPECT_NEAR(button.scaleX(), 0.8, 1e-9);
    EXPECT_NEAR(button.scaleY(), 0.6, 1e-9);

    helper.dispose();
    move({520, 320});
    tick(Stage::FRAME_RATE + 1);
    EXPECT_NEAR(button.scaleX(), 0.8, 1e-9);
    // Disposing of a helper that was never given a button must do no harm.
    ElasticBtnHelps().dispose();
}

TEST_F(ScreenEffectsTest, AHiddenPanelEndsHalfSizedAndInvisibleAndRunsItsHandlerOnce) {
    Sprite& panel = addButton({0, 0, 300, 200});
    int runs = 0;
    DisVisibleChangeHelp(panel, false, std::make_shared<HandlerAction>([&runs] { ++runs; }));
    tick(HALF_SECOND);
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(runs, 0);
    tick(HALF_SECOND);
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(panel.scaleX(), DisVisibleChangeHelp::HIDDEN_SCALE);
    EXPECT_EQ(panel.scaleY(), DisVisibleChangeHelp::HIDDEN_SCALE);
    // The handler's count is read a second later, so it covers both that the handler ran and that
    // it did not repeat.
    tick(Stage::FRAME_RATE);
    EXPECT_EQ(runs, 1);
}

TEST_F(ScreenEffectsTest, AScoreRisesFromItsPlaceAndGoes) {
    TextUpUtis::initContainer(root);
    TextUpUtis::addText(100);
    ASSERT_EQ(root.numChildren(), 1);
    const auto& field = dynamic_cast<const TextField&>(*root.children()[0]);
    EXPECT_EQ(field.text(), "100");
    EXPECT_EQ(field.htmlText(), "<font font-family='Microsoft YaHei'>100</font>");
    EXPECT_EQ(field.format().color, TextUpUtis::COLOR);
    EXPECT_EQ(field.format().size, TextUpUtis::FONT_SIZE);
    EXPECT_FALSE(field.pointerEnabled());
    EXPECT_EQ(field.position(), TextUpUtis::DEFAULT_PLACE);
    // The place is the middle of the text and not its left edge, so a longer score spreads evenly
    // to both sides.
    EXPECT_NEAR(field.stageBounds().centre().x, TextUpUtis::DEFAULT_PLACE.x, 1);

    // Two frames before the end the field still exists and is close to its final height and alpha.
    // Three more frames remove it, after which `field` must not be read.
    tick(2 * Stage::FRAME_RATE - 2);
    EXPECT_NEAR(field.y(), 90, 1);
    EXPECT_NEAR(field.alpha(), 0.3, 0.01);
    tick(3);
    EXPECT_EQ(root.numChildren(), 0);
}

} // namespace
} // namespace brimlo
