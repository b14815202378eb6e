/*
 * Exercises the display tree through simulated input: how events travel and listeners end, how
 * nested transforms give bounds and points, and which object a pointer reaches. The tests build
 * small trees of boxes on the stage, send taps, moves and frames through the run, and let
 * listeners write labels into one shared list. The order of that list is what most checks compare,
 * so it proves both that an event came and when.
 */
#include "runtime/display/picture.h"
#include "runtime/display/shape.h"
#include "support/test_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Being a TestRun, the fixture offers tap, move and tick directly. Being an Owner, it can register
// its own handlers and end them all with releaseCallbacks().
class DisplayTest : public testing::Test, public TestRun, public Owner {
public:
    // The shape is drawn from the box's own origin and the box is moved to the area's corner, so
    // setting x later places its left edge. The area is in the parent's coordinates.
    static Sprite& addBox(Sprite& parent, std::string name, const Rect& area) {
        auto& box = parent.addChild(std::make_shared<Sprite>());
        box.setName(std::move(name));
        box.setPosition({area.x, area.y});
        box.addChild(std::make_shared<Shape>()).fillRect({0, 0, area.width, area.height}, 0);
        return box;
    }

    void record(DisplayObject& object, std::string_view type, const std::string& label,
                ListenerOptions options = {}) {
        // Each recorder has an owner of its own, kept until the test ends, so releaseCallbacks()
        // on the fixture leaves the recorders listening.
        const Owner* listener = listeners.emplace_back(std::make_unique<Owner>()).get();
        object.addListener(type, {listener, [this, label] { heard.push_back(label); }}, options);
    }

    void first() { heard.emplace_back("first"); }
    void second(PointerEvent& event) {
        heard.emplace_back("second");
        event.stopPropagation();
    }

    Stage& stage = runtime.stage();
    std::vector<std::string> heard;
    std::vector<std::unique_ptr<Owner>> listeners;
};

// "capture" comes first although it was added last, since the way down to the target precedes the
// target itself. On the target, priority 5 beats the earlier registration, and the stage hears the
// event last, as it bubbles.
TEST_F(DisplayTest, EventsAreCapturedThenBubbleInOrderOfPriority) {
    auto& outer = addBox(stage, "outer", {0, 0, 100, 100});
    auto& inner = addBox(outer, "inner", {0, 0, 50, 50});
    record(stage, PointerEvent::PRESS, "stage");
    record(inner, PointerEvent::PRESS, "low");
    record(inner, PointerEvent::PRESS, "high", {.priority = 5});
    record(outer, PointerEvent::PRESS, "capture", {.capture = true});
    tap({10, 10});
    EXPECT_THAT(heard, ElementsAre("capture", "high", "low", "stage"));
}

// The first tap gives "second" and a single "first", though that was added twice: stopping
// propagation spares the other listeners of the same box but keeps the event from the stage. The
// second tap gives "first" and "stage", and the third, after the fixture's handlers have ended,
// only "stage".
TEST_F(DisplayTest, HandlersListenOnceStopPropagationAndEndWithTheirOwner) {
    auto& box = addBox(stage, "box", {0, 0, 50, 50});
    record(stage, PointerEvent::PRESS, "stage");
    box.addListener(PointerEvent::PRESS, {this, &DisplayTest::second});
    box.addListener(PointerEvent::PRESS, {this, &DisplayTest::first});
    box.addListener(PointerEvent::PRESS, {this, &DisplayTest::first});
    tap({10, 10});
    box.removeListener(PointerEvent::PRESS, {this, &DisplayTest::second});
    tap({10, 10});
    releaseCallbacks();
    tap({10, 10});
    EXPECT_THAT(heard, ElementsAre("second", "first", "first", "stage", "stage"));
}

TEST_F(DisplayTest, AHandlerMayRemoveItsOwnClipOrThrow) {
    auto& box = addBox(stage, "box", {0, 0, 50, 50});
    // A weak pointer does not keep the box alive, so it can show at the end that nothing still
    // holds the box after its own handlers removed it.
    const std::weak_ptr<Sprite> watch = share(box);
    box.addListener(Event::REMOVED_FROM_STAGE,
                    {&box, [&] {
                         // The box is still on the stage while it is being told. Removing it again
                         // from here must not send the event a second time.
                         heard.emplace_back(box.stage() ? "leaving" : "already gone");
                         box.removeFromParent();
                     }});
    box.addListener(PointerEvent::PRESS, {&box, [&] {
                                              box.removeFromParent();
                                              // The exception ends up in the log, and the press
                                              // still bubbles to the stage although its target has
                                              // gone.
                                              throw std::runtime_error("fault in " + box.name());
                                          }});
    record(stage, PointerEvent::PRESS, "stage");
    tap({10, 10});
    EXPECT_THAT(heard, ElementsAre("leaving", "stage"));
    EXPECT_THAT(log.errors, ElementsAre("fault in box"));
    EXPECT_TRUE(watch.expired());
}

TEST_F(DisplayTest, FrameAndStageEventsReachDescendantsUntilTheyAreDiscarded) {
    // The box is in the holder before the holder joins the stage, so addedToStage has to reach it
    // as a descendant. After discard() the second tick adds nothing to the list.
    const auto holder = std::make_shared<Sprite>();
    auto& box = addBox(*holder, "box", {0, 0, 5, 5});
    for (const auto type : {Event::EXIT_FRAME, Event::ENTER_FRAME, Event::ADDED_TO_STAGE})
        record(box, type, std::string(type));
    stage.addChild(holder);
    tick();
    holder->discard();
    tick();
    EXPECT_THAT(heard, ElementsAre("addedToStage", "enterFrame", "exitFrame"));
}

TEST_F(DisplayTest, BoundsAndPointsFollowNestedTransforms) {
    auto& outer = stage.addChild(std::make_shared<Sprite>());
    auto& box = addBox(outer, "box", {10, 0, 40, 20});
    outer.setPosition({100, 100});
    outer.setScale(2);
    outer.setRotation(90);
    // Traced outwards: (5, 5) in the box is (15, 5) in outer, doubled (30, 10), turned by 90
    // degrees (-10, 30), and moved by 100 each way (90, 130).
    EXPECT_LT(distance(box.localToGlobal({5, 5}), {90, 130}), 1e-9);
    EXPECT_LT(distance(box.globalToLocal({90, 130}), {5, 5}), 1e-9);
    // The 40 x 20 box is doubled to 80 x 40, and the quarter turn swaps the sides.
    EXPECT_NEAR(outer.width(), 40, 1e-9);
    EXPECT_NEAR(outer.height(), 80, 1e-9);
    // A width is reached by scaling: 10 of the natural 40 gives 0.25.
    box.setWidth(10);
    EXPECT_DOUBLE_EQ(box.scaleX(), 0.25);
    // An ancestor cannot become a child of its own descendant, as that would close a loop in the
    // tree.
    EXPECT_THROW(box.addChild(share(outer)), std::invalid_argument);
}

TEST_F(DisplayTest, APictureIsHitOnItsInkEvenWhenTransparent) {
    dataDir.write("ring.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">
        <circle r="40" fill="none" stroke="red" stroke-width="20"/></svg>)");
    auto& ring = stage.addChild(std::make_shared<Sprite>());
    ring.addChild(std::make_shared<Picture>(dataDir.path() / "ring.svg"));
    ring.setPosition({200, 200});
    ring.setAlpha(0);
    // The stroke of 20 around radius 40 inks the distances 30 to 50 from the centre, so 40 to the
    // right is a hit even at alpha 0. The centre is a hole, and (247, 247) lies about 66 away.
    EXPECT_EQ(&stage.targetAt({240, 200}), &ring);
    EXPECT_FALSE(ring.covers({200, 200}));
    EXPECT_FALSE(ring.covers({247, 247}));
    // overlaps() compares rectangles: the corner box starts about 64 from the centre, beyond the
    // ink, but inside the ring's bounds, which reach 250.
    EXPECT_TRUE(ring.overlaps(addBox(stage, "corner", {245, 245, 20, 20})));
}

TEST_F(DisplayTest, FlagsVisibilityAndMasksDecideWhatAPressReaches) {
    addBox(stage, "under", {0, 0, 100, 100});
    auto& outer = addBox(stage, "outer", {0, 0, 100, 100});
    auto& inner = addBox(outer, "inner", {0, 0, 50, 50});
    const auto target = [&] { return stage.targetAt({10, 10}).name(); };
    // Switching off a container's own pointer leaves its children reachable. Switching off its
    // children alone, as further down, makes the container the target wherever a child is pressed.
    outer.setPointerEnabled(false);
    EXPECT_EQ(target(), "inner");
    outer.setPointerChildren(false);
    EXPECT_EQ(target(), "under");
    outer.setPointerEnabled(true);
    EXPECT_EQ(target(), "outer");
    outer.setPointerChildren(true);
    inner.setVisible(false);
    EXPECT_EQ(target(), "outer");
    // The mask covers 50 to 100 each way, so outer is no longer reached at (10, 10). The mask
    // itself, though added last, is not the target at (60, 60).
    outer.setMask(share(addBox(stage, "window", {50, 50, 50, 50})));
    EXPECT_EQ(target(), "under");
    EXPECT_EQ(stage.targetAt({60, 60}).name(), "outer");
}

TEST_F(DisplayTest, MovingBetweenChildrenIsNoRollAndStillAClick) {
    auto& button = addBox(stage, "button", {0, 0, 100, 100});
    addBox(button, "caption", {0, 0, 50, 50});
    button.setHandCursor(true);
    for (const auto type : {PointerEvent::OVER, PointerEvent::OUT, PointerEvent::ROLL_OVER,
                            PointerEvent::ROLL_OUT, PointerEvent::CLICK})
        record(button, type, std::string(type));
    // Pressing the caption and releasing on the bare button gives out and over as the target
    // changes, but no rollOut, and still a click. The second release, at (300, 300), is outside,
    // so it gives out and rollOut without a click.
    down({10, 10});
    up({80, 80});
    EXPECT_EQ(runtime.pointer().cursor(), Cursor::Hand);
    down({80, 80});
    up({300, 300});
    EXPECT_EQ(runtime.pointer().cursor(), Cursor::Arrow);
    EXPECT_THAT(heard, ElementsAre("rollOver", "over", "out", "over", "click", "out", "rollOut"));
}

TEST_F(DisplayTest, APointerAtRestFollowsWhatComesAndGoesUnderIt) {
    auto& box = addBox(stage, "box", {300, 0, 100, 100});
    for (const auto type : {PointerEvent::ROLL_OVER, PointerEvent::ROLL_OUT})
        record(box, type, std::string(type));
    move({50, 50});
    tick(3);
    // The pointer stays at (50, 50) from here on: each change under it is noticed on a frame, and
    // frames without a change add no event.
    box.setX(0);
    tick();
    box.setPointerEnabled(false);
    tick();
    box.setPointerEnabled(true);
    tick();
    box.setVisible(false);
    tick(3);
    EXPECT_THAT(heard, ElementsAre("rollOver", "rollOut", "rollOver", "rollOut"));
}

TEST_F(DisplayTest, ADragKeepsItsGripOrLocksAndStaysInBounds) {
    auto& box = addBox(stage, "box", {100, 100, 50, 50});
    down({110, 120});
    // The pointer holds the box 10 right of and 20 below its corner, and that offset is kept.
    // Bounds of width 0 pin x to 100, while y follows: 140 - 20 = 120, and 600 - 20 is cut to 150.
    box.startDrag(false, Rect{100, 0, 0, 150});
    move({500, 140});
    EXPECT_EQ(box.position(), (Point{100, 120}));
    move({500, 600});
    EXPECT_EQ(box.position(), (Point{100, 150}));
    // Locking moves the box's origin to the pointer at once, and this new drag no longer has the
    // earlier bounds.
    box.startDrag(true);
    EXPECT_EQ(box.position(), (Point{500, 600}));
    box.stopDrag();
    move({0, 0});
    EXPECT_EQ(box.position(), (Point{500, 600}));
}

TEST_F(DisplayTest, ASecondFingerCountsOnlyInTouchPointMode) {
    auto& other = addBox(stage, "other", {200, 0, 50, 50});
    for (const auto type : {PointerEvent::PRESS, PointerEvent::TOUCH_BEGIN, PointerEvent::TOUCH_END})
        record(other, type, std::string(type));
    // The finger with id 1 goes down first, away from the box, and the finger with id 2 lands on
    // it. Even in touch point mode the second finger gives touch events but no press, and the
    // pointer stays with the first.
    const auto pressWithBoth = [&] {
        runtime.pointerInput(PointerAction::Down, {10, 10}, 1);
        runtime.pointerInput(PointerAction::Down, {210, 10}, 2);
        runtime.pointerInput(PointerAction::Up, {10, 10}, 1);
        runtime.pointerInput(PointerAction::Up, {210, 10}, 2);
    };
    pressWithBoth();
    EXPECT_THAT(heard, IsEmpty());
    runtime.pointer().setTouchMode(TouchMode::TouchPoint);
    pressWithBoth();
    EXPECT_THAT(heard, ElementsAre("touchBegin", "touchEnd"));
    EXPECT_EQ(runtime.pointer().position(), (Point{10, 10}));
}

TEST_F(DisplayTest, BackEndsTheRunUnlessItIsCancelled) {
    runtime.application().addListener(KeyEvent::KEY_DOWN,
                                      {this, [](Event& event) { event.preventDefault(); }});
    runtime.keyInput(Key::Back);
    EXPECT_FALSE(runtime.exited());
    // With the cancelling handler gone, the same key has its default effect and ends the run.
    releaseCallbacks();
    runtime.keyInput(Key::Back);
    EXPECT_TRUE(runtime.exited());
}

TEST(RuntimeTest, SinglesEndWithTheRunYoungestFirst) {
    struct Older {
        std::vector<std::string>* ended = nullptr;
        ~Older() { ended->emplace_back("older"); }
    };
    struct Younger {
        // Asking for the older single while the younger is being built makes the older one
        // complete first. Ending in reverse order therefore lets the younger's destructor still
        // use it.
        Older& older = runtime().single<Older>();
        ~Younger() { runtime().single<Older>().ended->emplace_back("younger"); }
    };
    std::vector<std::string> ended;
    // The run is a temporary that dies at the end of this statement, after the pointer has been
    // set, so both destructors have written to the list before it is checked.
    TestRun().runtime.single<Younger>().older.ended = &ended;
    EXPECT_THAT(ended, ElementsAre("younger", "older"));
}

} // namespace
} // namespace brimlo
