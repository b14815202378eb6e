/*
 * Moves a simulated pointer over coloured pads to test cursor swapping, listener bookkeeping,
 * dragging, the swing of a carried clip and key types. The tools work through singletons or static
 * functions, apart from the event map and the drag helper, which are created per test. The last
 * tests join the parts: a press on the wheel starts a drag with a swing, and the release reports a
 * hit or a miss on the bowl. Coordinates matter throughout, since pads are hit by their drawn
 * shapes.
 */
#include "runtime/display/shape.h"
#include "support/test_run.h"
#include "webgame/pointer/cursor_manager.h"
#include "webgame/pointer/drag_help.h"
#include "webgame/pointer/drag_manager.h"
#include "webgame/pointer/event_map.h"
#include "webgame/pointer/key_utils.h"
#include "webgame/pointer/shake_help.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

/// A sprite that the pointer can hit over the given area of its parent.
Sprite& addPad(Sprite& parent, const Rect& area, std::string name = {}) {
    // The parent owns the pad, and the returned reference lasts as long as the pad does.
    auto& pad = parent.addChild(std::make_shared<Sprite>());
    pad.setName(std::move(name));
    pad.addChild(std::make_shared<Shape>()).fillRect({0, 0, area.width, area.height}, 0x27C8C0);
    pad.setPosition({area.x, area.y});
    return pad;
}

// Being an Owner lets the fixture stand as the owner of the handlers that its tests create.
struct PointerToolsTest : testing::Test, TestRun, Owner {
    Stage& stage = runtime.stage();
};

// AWAY lies outside both pads of the cursor test, and ON_NEXT is the centre of the second.
constexpr Point AWAY{100, 100};
constexpr Point ON_NEXT{1150, 650};

TEST_F(PointerToolsTest, TheToolClipGivesWayToThePointerOverARegisteredControl) {
    Sprite& sponge = addPad(stage, {600, 300, 60, 40});
    Sprite& next = addPad(stage, {1100, 600, 100, 100});
    CursorManager& cursors = CursorManager::getInstance();
    cursors.addDynamic(next);
    move(AWAY);

    // Without a tool clip the control changes nothing.
    move(ON_NEXT);
    EXPECT_TRUE(sponge.visible());
    move(AWAY);

    cursors.setHandsItem(&sponge);
    // The system cursor is hidden while the tool clip stands in for it. Over the registered
    // control the two swap, and on leaving they must swap back.
    runtime.pointer().hideCursor();
    move(ON_NEXT);
    EXPECT_FALSE(sponge.visible());
    EXPECT_NE(runtime.pointer().cursor(), Cursor::Hidden);
    move(AWAY);
    EXPECT_TRUE(sponge.visible());
    EXPECT_EQ(runtime.pointer().cursor(), Cursor::Hidden);

    cursors.clearAllDynamic();
    move(ON_NEXT);
    EXPECT_TRUE(sponge.visible());

    // The pointer is still over the control here; giving up the tool clip alone has to bring the
    // cursor back.
    cursors.setHandsItem(nullptr);
    EXPECT_NE(runtime.pointer().cursor(), Cursor::Hidden);
}

TEST_F(PointerToolsTest, AControlLeavesTheCursorManagerWithTheStage) {
    Sprite& panel = addPad(stage, {0, 0, 200, 200});
    Sprite& button = addPad(panel, {10, 10, 50, 50});
    CursorManager& cursors = CursorManager::getInstance();
    cursors.addStatic(button);
    cursors.addDynamic(button);
    cursors.addStatic(panel);

    // Only the panel is removed directly, yet the button inside it must leave both registries and
    // lose its roll-over listener too.
    stage.removeChild(panel);
    EXPECT_FALSE(cursors.hasStatic(button));
    EXPECT_FALSE(cursors.hasDynamic(button));
    EXPECT_FALSE(cursors.hasStatic(panel));
    EXPECT_FALSE(button.hasListener(PointerEvent::ROLL_OVER));
}

TEST_F(PointerToolsTest, AnEventMapRecordsEachListenerOnceAndRemovesThemAll) {
    Sprite& a = addPad(stage, {0, 0, 10, 10});
    Sprite& b = addPad(stage, {20, 0, 10, 10});
    int presses = 0;
    const Handler count{this, [&presses] { ++presses; }};
    EventMap map;
    map.addListener(a, PointerEvent::PRESS, count);
    map.addListener(a, PointerEvent::PRESS, count);
    map.addListener(a, PointerEvent::PRESS, count, {.capture = true});
    map.addListener(b, PointerEvent::CLICK, count);
    // Four calls leave three records: the repeated press is dropped, while the same handler with
    // capture counts as a different listener.
    EXPECT_EQ(map.size(), 3);

    map.removeListener(a, PointerEvent::PRESS, count, true);
    EXPECT_EQ(map.size(), 2);
    tap({5, 5});
    // One call shows that removing the capture listener left the plain one in place, and that the
    // repeated add did not register it twice.
    EXPECT_EQ(presses, 1);

    map.removeAllListener();
    EXPECT_EQ(map.size(), 0);
    EXPECT_FALSE(a.hasListener(PointerEvent::PRESS));
    EXPECT_FALSE(b.hasListener(PointerEvent::CLICK));
}

TEST_F(PointerToolsTest, TheDragManagerRestoresThePointerFlagsOfTheClip) {
    Sprite& clip = addPad(stage, {100, 100, 40, 40});
    // A flag that is already off before the drag shows that stopping restores the saved value and
    // does not simply switch both flags on.
    clip.setPointerChildren(false);
    move({300, 300});
    DragManager::startDrag(clip, true);
    // Saving the flags anew here would record the disabled state set by the first start, and
    // stopping would then leave the clip deaf to the pointer.
    DragManager::startDrag(clip, true); // taking over its own drag keeps the flags it had before
    EXPECT_TRUE(DragManager::isDraging());
    EXPECT_FALSE(clip.pointerEnabled());
    move({320, 310});
    EXPECT_EQ(clip.position(), (Point{320, 310}));

    DragManager::stopDrag();
    EXPECT_FALSE(DragManager::isDraging());
    EXPECT_TRUE(clip.pointerEnabled());
    EXPECT_FALSE(clip.pointerChildren());
    // The manager still names the last clip after the drag has ended, so isDraging is the test for
    // a drag in progress.
    EXPECT_EQ(DragManager::getDragMC(), &clip);
    move({400, 400});
    EXPECT_EQ(clip.position(), (Point{320, 310}));
}

TEST_F(PointerToolsTest, ADragTakenOverGivesTheFirstClipItsPointerBack) {
    Sprite& first = addPad(stage, {100, 100, 40, 40});
    Sprite& second = addPad(stage, {300, 100, 40, 40});
    DragManager::startDrag(first);
    DragManager::startDrag(second);
    // The first clip is released by the second start itself, without a call to stopDrag.
    EXPECT_TRUE(first.pointerEnabled());
    EXPECT_EQ(DragManager::getDragMC(), &second);
    EXPECT_EQ(runtime.pointer().dragged(), &second);
}

TEST_F(PointerToolsTest, TheSwingLeansIntoAMoveAndSwingsBack) {
    Sprite& tool = addPad(stage, {100, 300, 20, 20});
    ShakeHelp& shake = ShakeHelp::getInstance();
    shake.setShakeData(tool);
    tool.setX(110);
    // The values fit a follower chasing the clip: a speed is 0.4 of the last plus 0.8 of the
    // remaining gap. The gap of 10 gives 8; the follower is then 2 short, so 3.2 + 1.6 = 4.8; now
    // it is 2.8 past, so 1.92 - 2.24 = -0.32. The tilt is the arc tangent of speed / 35, in
    // degrees: 8 gives 12.875.
    const double speeds[] = {8, 4.8, -0.32, -2.112};
    const double tilts[] = {12.875, 7.809, -0.524, -3.453};
    for (int frame = 0; frame < 4; ++frame) {
        tick();
        EXPECT_NEAR(shake.speed(), speeds[frame], 1e-9);
        EXPECT_NEAR(tool.rotation(), tilts[frame], 1e-3);
    }

    // It comes to rest upright, and stays so.
    tick(60);
    const double atRest = tool.rotation();
    EXPECT_NEAR(atRest, 0, 1e-5);
    tick(30);
    EXPECT_EQ(shake.speed(), 0);
    EXPECT_EQ(tool.rotation(), atRest);
    // A swing that has come to rest must wake when its clip moves again.
    tool.setX(120);
    tick();
    const double kept = tool.rotation();
    EXPECT_GT(kept, 0);
    // Stopping freezes the clip at its present tilt and does not set it upright.
    shake.stop();
    tick(3);
    EXPECT_EQ(tool.rotation(), kept);
    shake.setShakeData(tool);
    // Holding a share keeps the clip alive after its removal, so its rotation can still be read.
    const auto held = share(tool);
    stage.removeChild(tool);
    tick();
    EXPECT_EQ(tool.rotation(), kept);
}

TEST_F(PointerToolsTest, AKeyNeverSetHasNoType) {
    // The unset key has to be read before any type is stored, because the types are kept
    // statically.
    EXPECT_EQ(KeyUtils::getType(38), KeyUtils::UNSET);
    KeyUtils::setKeyType(38, 1);
    KeyUtils::setKeyType(40, 2);
    EXPECT_EQ(KeyUtils::getType(38), 1);
    EXPECT_EQ(KeyUtils::getType(40), 2);
}

struct DragHelpTest : PointerToolsTest {
    // The body runs after the member initialisers, so the clips and the helper already exist when
    // they are joined.
    DragHelpTest() {
        helper->setData(wheel, bowl,
                        [this](bool hit, const std::string& name) { ends.emplace_back(hit, name); });
    }

    // The helper is never handed the shadow; besides the common parent, the name, which is the
    // clip's name plus _shadow, is what ties the two together. The wheel is added later and so
    // lies on top and takes the press at 120, 520, which falls inside both.
    Sprite& shadow = addPad(stage, {90, 490, 100, 100}, "wheel_shadow");
    Sprite& wheel = addPad(stage, {100, 500, 80, 80}, "wheel");
    Sprite& bowl = addPad(stage, {800, 400, 200, 200}, "bowl2");
    std::shared_ptr<DragHelp> helper = std::make_shared<DragHelp>();
    std::vector<std::pair<bool, std::string>> ends;
};

TEST_F(DragHelpTest, AMissShowsTheShadowAgainAndLeavesTheClipDraggable) {
    down({120, 520});
    EXPECT_FALSE(shadow.visible());
    move({400, 300});
    tick();
    // The clip's origin jumps to the pointer: the 20 pixels between it and the point of the press
    // are not kept.
    EXPECT_EQ(wheel.position(), (Point{400, 300}));
    EXPECT_NE(wheel.rotation(), 0);
    up({400, 300});

    // The name reported is that of the dragged clip, not of the target.
    EXPECT_THAT(ends, testing::ElementsAre(std::pair{false, std::string("wheel")}));
    EXPECT_TRUE(shadow.visible());
    EXPECT_EQ(wheel.position(), (Point{100, 500}));
    EXPECT_EQ(wheel.rotation(), 0);
    EXPECT_TRUE(wheel.pointerEnabled());
    EXPECT_FALSE(wheel.pointerChildren());

    down({120, 520});
    // Letting go without a move counts as a miss as well, and the second report proves that the
    // clip could be picked up again.
    up({120, 520});
    EXPECT_EQ(ends.size(), 2);
}

TEST_F(DragHelpTest, AHitOnTheTargetsShapeEndsTheHelper) {
    // The corner of the target's box that its shape leaves empty is a miss.
    bowl.removeChildren();
    // The release at 805, 405 is 95 pixels from the centre on both axes, about 134 in all, and so
    // outside the radius of 100.
    bowl.addChild(std::make_shared<Shape>()).fillEllipse({0, 0, 200, 200}, 0x9D6BFF);
    down({120, 520});
    up({805, 405});
    down({120, 520});
    up({900, 500});

    EXPECT_THAT(ends, testing::ElementsAre(std::pair{false, std::string("wheel")},
                                           std::pair{true, std::string("wheel")}));
    // The clip goes back to its start after a hit too; what differs is that the shadow stays
    // hidden and the helper stops listening.
    EXPECT_EQ(wheel.position(), (Point{100, 500}));
    EXPECT_FALSE(shadow.visible());
    down({120, 520});
    up({900, 500});
    EXPECT_EQ(ends.size(), 2);
    EXPECT_FALSE(stage.hasListener(PointerEvent::RELEASE));
}

} // namespace
} // namespace brimlo
