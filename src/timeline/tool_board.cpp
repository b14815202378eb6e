/*
 * Runs a board of tools as a chain of callbacks, from its first frame to the Next button. After
 * level2 has reset the clips, each step goes through tweenfun, startFun, itemfun1 and carryAgain:
 * the panel slides in, one button is armed, and its tool follows the pointer. A hit in itemfuns1
 * or enough rubbing in itemmovefuns ends the carrying. Then visiblefun, called from here or by the
 * target's animation, leads through comFun to the next step or to finalfun. m_nxtVar counts the
 * steps, m_str holds the number of the tool in hand and dummy_mc its clip.
 */
#include "timeline/tool_board.h"

#include "platform/log.h"
#include "runtime/runtime.h"
#include "runtime/time/scheduler.h"
#include "runtime/time/tweens.h"
#include "runtime/timeline/library.h"
#include "timeline/board_targets.h"
#include "webgame/pointer/drag_manager.h"
#include "webgame/sound/music_controller.h"
#include "webgame/state/data_vo.h"

#include <array>
#include <charconv>

namespace brimlo {

namespace {

constexpr Milliseconds SLIDE{1000};
constexpr Milliseconds SETTLE{100};
constexpr Milliseconds AFTER_SWAP{1000};
// Measured from 0, where tweenfun brings the panel to rest.
constexpr double PANEL_AWAY_X = 300;
/// The panel's hand stands this far left of the button it points at.
constexpr double HAND_BEFORE_BUTTON = 100;
constexpr double DUSTBIN_IN_X = 1142;
constexpr double DUSTBIN_OUT_X = 1942;
constexpr int REMOVED_PART = 5;
/// Board 1's rubbing: an action every fifth move, and the spots' last frames while each tool works.
constexpr int MOVES_AN_ACTION = 5;
// The loader starts on frame 1, so it is full after 85 steps. The brush can give 3 spots times 29
// steps, 87, and the cloth 3 times 30, 90. A value above 88 would be out of the brush's reach.
constexpr int LOADER_FULL = 86;
/// The brush takes a rust spot from rusty, on frame 1, to bare on 30; the cloth takes it on to polished
/// on 60.
constexpr int BRUSH = 2;
constexpr int BARE = 30;
constexpr int POLISHED = 60;
/// A product place waits on this frame until it is sprayed.
constexpr int UNSPRAYED = 1;
constexpr double FADE_A_RUB = 0.1;
constexpr int PLACES = 3;
constexpr int NEW_PIECE = 2;
constexpr int LAST_ZOOM_TOOL = 4;

void playSound(std::string_view sound) {
    if (!sound.empty())
        MusicController::getInstance().playSound(sound, 1);
}

using Drop = ToolBoard::Drop;

// The rows fill Kind's fields by position. In the page map, {3, 2} means that step 3 begins with
// the panel on its page 2.
const std::array<ToolBoard::Kind, 3>& kinds() {
    static const std::array<ToolBoard::Kind, 3> all{
        ToolBoard::Kind{1,
                        {{Drop::Places, 1, "places1", "spray"},
                         {Drop::Rub, 2, "dust", ""},
                         {Drop::Places, 3, "places3", "spray1"},
                         {Drop::Rub, 4, "dust", ""}},
                        {{3, 2}},
                        Milliseconds{1000},
                        "pop"},
        ToolBoard::Kind{2,
                        {{Drop::ZoomWrench, 0, "zoom", ""},
                         {Drop::ZoomPart, 0, "zoom", ""},
                         {Drop::ZoomWrench, 0, "zoom", ""}},
                        {{3, 2}},
                        Milliseconds{2000},
                        "click",
                        true,
                        true},
        ToolBoard::Kind{3,
                        {{Drop::OpenZoom, 0, "bike", ""},
                         {Drop::ZoomPlay, 9, "zoom", ""},
                         {Drop::ZoomSwap, 0, "zoom", ""},
                         {Drop::ZoomPlay, 10, "zoom", ""},
                         {Drop::BikePlace, 11, "place51", ""}},
                        {{3, 2}, {5, 3}},
                        Milliseconds{1000},
                        "click",
                        true},
    };
    return all;
}

// Gives 3 for "item3", and 0 for another prefix or for no digits, as from_chars leaves the number
// untouched when it fails.
int numberAfter(std::string_view name, std::string_view prefix) {
    int number = 0;
    if (!name.starts_with(prefix))
        return 0;
    const std::string_view digits = name.substr(prefix.size());
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

void show(DisplayObject* object, bool shown) {
    if (object)
        object->setVisible(shown);
}

/// The last frame on which a rust spot still has work for rubbing tool `tool`.
int rubbedUpTo(int tool) {
    return (tool == BRUSH ? BARE : POLISHED) - 1;
}

} // namespace

const ToolBoard::Kind& ToolBoard::kind(int number) {
    // at throws for a number outside 1 to 3, and for 0 too, which wraps round to a huge index.
    return kinds().at(std::size_t(number - 1));
}

// The board keeps only a reference to its kind, so the argument must outlive it; the static table
// behind kind() does.
ToolBoard::ToolBoard(const Kind& kind) : m_kind(kind) {
    addFrameScript(1, [this] { level2(); });
}

ToolBoard::~ToolBoard() = default;

Sprite* ToolBoard::child(std::string_view path) const {
    return find<Sprite>(path);
}

MovieClip* ToolBoard::clip(std::string_view path) const {
    return find<MovieClip>(path);
}

// discarded is asked when the time comes, not when the delay is set, because the board may leave
// the screen in between.
void ToolBoard::later(Milliseconds delay, std::function<void()> action) {
    runtime().scheduler().after(this, delay, [this, action = std::move(action)] {
        if (!discarded())
            action();
    });
}

// With an empty `then` the move simply runs by itself while the caller goes on at once.
void ToolBoard::tween(DisplayObject& target, const std::vector<std::pair<int, double>>& goals,
                      std::function<void()> then) {
    std::vector<Tween::Goal> moves;
    moves.reserve(goals.size());
    for (const auto& [property, value] : goals)
        moves.push_back({Property(property), value});
    Tween& moving = runtime().tweens().to(target, SLIDE, moves);
    if (then)
        moving.then(this, [this, then = std::move(then)] {
            if (!discarded())
                then();
        });
}

void ToolBoard::level2() {
    stop();
    // The bicycle picture, and the hardware that stands on the board itself, follow the chosen model.
    const int model = DataVo::instance().petNo;
    // A clip with fewer frames than the model number is left as it is: with 3 frames and model 4,
    // nothing changes.
    for (std::string_view pictures : {"bike", "hardwareBack", "hardwareFront"})
        if (MovieClip* perModel = clip(pictures); perModel && perModel->totalFrames() >= model)
            perModel->gotoAndStop(model);
    m_nxtVar = 1;
    dummy_mc = nullptr;
    m_movecnt = 1;
    if (m_kind.hasZoom) {
        if (Sprite* zoom = child("panel1")) {
            // The full size must be read before the scale becomes 0, since onBikeTap and itemfuns1
            // grow the close-up back to these values.
            m_psx = zoom->scaleX();
            m_psy = zoom->scaleY();
            zoom->setScaleX(0);
            zoom->setScaleY(0);
        }
        show(find("bike.hand_mc"), false);
        // The close-up's hand waits until a tool is taken that belongs there.
        show(find("panel1.hand_mc"), false);
    }
    show(find("dreenbubble"), false);
    show(find("loader"), false);
    // The board's own hand stays hidden: it stands over the middle of the bicycle and points at none of the
    // tools, while the panel's hand points at the right one and, on the second board, the bicycle's hand asks
    // for the first tap. Neither it nor the decorations take presses from the targets.
    show(find("hand_mc"), false);
    for (std::string_view decoration : {"hand_mc", "angle", "loader", "dreenbubble"})
        if (Sprite* shown = child(decoration))
            shown->setPointerInput(false);
    show(find("panel.hand_mc"), false);
    show(find("obj"), false);
    if (MovieClip* loader = clip("loader"))
        loader->gotoAndStop(1);
    if (MovieClip* panel = clip("panel"))
        panel->gotoAndStop(1);
    // Boards 1 and 3 bring the panel in after the delay. Board 2 first waits for a tap on the
    // bicycle, and onBikeTap then opens the close-up and calls for the panel.
    if (!m_kind.tapToOpen)
        return later(m_kind.startDelay, [this] { tweenfun(); });
    later(m_kind.startDelay, [this] {
        show(find("bike.hand_mc"), true);
        if (Sprite* bike = child("bike")) {
            bike->setHandCursor(true);
            bike->addListener(PointerEvent::PRESS, {this, &ToolBoard::onBikeTap});
        }
    });
}

void ToolBoard::onBikeTap() {
    show(find("bike.hand_mc"), false);
    if (Sprite* bike = child("bike")) {
        // Taken off at the first tap, so that a second one cannot start the opening again.
        bike->removeListener(PointerEvent::PRESS, {this, &ToolBoard::onBikeTap});
        bike->setHandCursor(false);
    }
    playSound("click");
    if (Sprite* zoom = child("panel1")) {
        zoom->setVisible(true);
        tween(*zoom, {{int(Property::ScaleX), m_psx}, {int(Property::ScaleY), m_psy}},
              [this] { tweenfun(); });
    }
}

// The button is armed only when the slide ends, so a press during the slide takes no tool.
void ToolBoard::tweenfun() {
    if (Sprite* panel = child("panel"))
        tween(*panel, {{int(Property::X), 0}, {int(Property::Y), 0}}, [this] { startFun(); });
}

// Arms just the button of step m_nxtVar, which is what keeps the tools in order. The panel must
// already show the page that holds this button; comFun sees to that.
void ToolBoard::startFun() {
    Sprite* panel = child("panel");
    Sprite* button = panel ? panel->find<Sprite>("item" + std::to_string(m_nxtVar)) : nullptr;
    if (!button)
        return;
    if (auto* hand = panel->find<Sprite>("hand_mc")) {
        hand->setVisible(true);
        // The hand and its children must let presses through to whatever lies beneath them.
        hand->setPointerInput(false);
        hand->setPointerChildren(false);
        hand->setPosition({button->x() - HAND_BEFORE_BUTTON, button->y()});
    }
    if (Sprite* hand = child("hand_mc"))
        setChildIndex(*hand, numChildren() - 1);
    button->setHandCursor(true);
    button->addListener(PointerEvent::PRESS, {this, &ToolBoard::itemfun1});
}

void ToolBoard::itemfun1(PointerEvent& event) {
    auto* button = dynamic_cast<Sprite*>(event.currentTarget());
    if (!button)
        return;
    show(find("panel.hand_mc"), false);
    show(find("hand_mc"), false);
    playSound(m_kind.takeSound);
    // The number comes from the button's name, so the buttons must be named item1, item2 and so on
    // in the order of the kind's tools. It then selects the row in tool() and the frame of obj.
    m_str = numberAfter(button->name(), "item");
    // This check must come before tool() is used, whose at would throw for a number that has no
    // row.
    if (m_str < 1 || m_str > int(m_kind.tools.size()))
        return;
    if (Sprite* panel = child("panel"))
        tween(*panel, {{int(Property::X), PANEL_AWAY_X}, {int(Property::Y), 0}}, {});
    button->removeListener(PointerEvent::PRESS, {this, &ToolBoard::itemfun1});
    button->setHandCursor(false);
    carryAgain();
    showMarks(tool().marks, true);
    if (tool().hint)
        hint(tool().hint);
}

// The frames of obj follow the tool numbers, with 5 for the part taken off on board 2. Through
// dummy_mc, obj is also the shape that the overlap tests measure.
bool ToolBoard::pickUp(int frame) {
    auto* obj = clip("obj");
    if (!obj)
        return false;
    // The tool comes to the finger with its working point under it, so that a tap on the target will do.
    dummy_mc = obj;
    obj->setVisible(true);
    obj->gotoAndStop(frame);
    // The pointer's position is global, while a clip's position counts in its parent's space.
    obj->setPosition(obj->parent()->globalToLocal(runtime().pointer().position()));
    setChildIndex(*obj, numChildren() - 1);
    DragManager::startDrag(*obj, true);
    return true;
}

// Rubbing tools listen to moves, the others to releases. The release that ends the press on the
// button already counts as a try, and a miss keeps the tool in hand, so the child may drag it in
// one go or tap the target afterwards.
void ToolBoard::carryAgain() {
    if (!pickUp(m_str))
        return;
    Stage& stage = runtime().stage();
    if (m_str <= int(m_kind.tools.size()) && tool().drop == Drop::Rub)
        stage.addListener(PointerEvent::MOVE, {this, &ToolBoard::itemmovefuns});
    else
        stage.addListener(PointerEvent::RELEASE, {this, &ToolBoard::itemfuns1});
}

// Takes off all three stage listeners, so a caller need not know which one was on. dummy_mc stays
// set until comFun clears it.
void ToolBoard::letGo() {
    DragManager::stopDrag();
    Stage& stage = runtime().stage();
    stage.removeListener(PointerEvent::RELEASE, {this, &ToolBoard::itemfuns1});
    stage.removeListener(PointerEvent::RELEASE, {this, &ToolBoard::partIntoBin});
    stage.removeListener(PointerEvent::MOVE, {this, &ToolBoard::itemmovefuns});
    show(dummy_mc, false);
}

// Hiding skips the frame test, so it also clears markers on places worked in the meantime. For
// "dust", m_str must already hold the tool, as it sets the limit: 29 for the brush, 59 for the
// cloth.
void ToolBoard::showMarks(const std::string& marks, bool shown) {
    // A marker shows where the tool still has work: on a place not yet sprayed, and on a rust spot that the
    // tool has not yet taken as far as it goes, which for the cloth is every spot the brush left bare.
    const auto eachOf = [this, shown](const std::string& stem, int workUpTo) {
        for (int k = 1; k <= PLACES; ++k)
            if (auto* target = clip("bike." + stem + std::to_string(k));
                target && (!shown || target->currentFrame() <= workUpTo))
                show(target->find("target1"), shown);
    };
    if (marks == "places1")
        eachOf("place1", UNSPRAYED);
    else if (marks == "places3")
        eachOf("place3", UNSPRAYED);
    else if (marks == "dust")
        eachOf("dust", rubbedUpTo(m_str));
    else if (marks == "zoom")
        show(find("panel1.hand_mc"), shown);
    else if (marks == "bike")
        show(find("bike.hand_mc"), shown);
    else if (marks == "place51")
        show(find("bike.place51.hand_mc"), shown);
}

// A miss returns without letGo, so the drag and the listener stay and the next release tries
// again.
void ToolBoard::itemfuns1() {
    if (!dummy_mc || m_str < 1 || m_str > int(m_kind.tools.size()))
        return;
    MovieClip* zoomTarget = clip("panel1.place11");
    const auto over = [this](const DisplayObject* target) { return target && dummy_mc->overlaps(*target); };
    switch (tool().drop) {
    case Drop::Places:
        return placeDrop(m_str);
    case Drop::ZoomWrench:
    case Drop::ZoomPart:
        if (!over(zoomTarget))
            return;
        show(find("panel1.hand_mc"), false);
        letGo();
        // panel1br_mcfun left this clip on frame 2 when the old part was taken; dropping the new
        // part moves it on to 3.
        if (tool().drop == Drop::ZoomPart)
            if (MovieClip* part = clip("panel1.br_mc"))
                part->gotoAndStop(3);
        // Nothing here ends the step. The target's animation does so when it calls back.
        zoomTarget->play();
        return;
    case Drop::OpenZoom:
        if (!over(child("bike")))
            return;
        show(find("bike.hand_mc"), false);
        letGo();
        if (Sprite* zoom = child("panel1")) {
            zoom->setVisible(true);
            // No target animation is started for this tool, so the end of the tween calls
            // visiblefun itself.
            tween(*zoom, {{int(Property::ScaleX), m_psx}, {int(Property::ScaleY), m_psy}},
                  [this] { visiblefun(); });
        }
        return;
    case Drop::ZoomPlay:
    case Drop::ZoomSwap:
        if (!over(zoomTarget))
            return;
        show(find("panel1.hand_mc"), false);
        letGo();
        if (tool().drop == Drop::ZoomSwap) {
            zoomTarget->gotoAndStop(NEW_PIECE);
            // The target is stopped on the new piece rather than played, so a timer ends the step.
            later(AFTER_SWAP, [this] { visiblefun(); });
        } else if (auto* inner = zoomTarget->find<MovieClip>("mc")) {
            inner->play();
        }
        return;
    case Drop::BikePlace:
        if (MovieClip* place = clip("bike.place51"); over(place)) {
            show(place->find("hand_mc"), false);
            letGo();
            place->play();
        }
        return;
    case Drop::Rub:
        return;
    }
}

void ToolBoard::placeDrop(int tool) {
    // The name joins tool and place: tool 3 looks for place31 to place33.
    const std::string stem = "bike.place" + std::to_string(tool);
    for (int k = 1; k <= PLACES; ++k) {
        MovieClip* place = clip(stem + std::to_string(k));
        // A place off frame 1 has had its spray. Skipping it lets the drop go to a free place that
        // the tool also overlaps.
        if (!place || place->currentFrame() != UNSPRAYED || !dummy_mc->overlaps(*place))
            continue;
        playSound(this->tool().sound);
        show(place->find("target1"), false);
        // Leaving frame 1 is what marks the place as used, for placeDrop, placeDone and showMarks
        // alike.
        place->gotoAndPlay(2);
        letGo();
        showMarks(this->tool().marks, false);
        return;
    }
}

// Comes when a sprayed place reports back. If places 1 and 3 are done and 2 is still on frame 1,
// the same tool returns to the pointer without a trip to the panel; with none left, the step ends.
// A report for a tool other than the one in m_str is dropped.
void ToolBoard::placeDone(int tool) {
    if (m_ended || m_str != tool)
        return;
    bool anyLeft = false;
    for (int k = 1; k <= PLACES; ++k)
        if (MovieClip* place = clip("bike.place" + std::to_string(tool) + std::to_string(k));
            place && place->currentFrame() == UNSPRAYED)
            anyLeft = true;
    if (!anyLeft)
        return visiblefun();
    showMarks(this->tool().marks, true);
    carryAgain();
}

void ToolBoard::visiblefun1() {
    placeDone(1);
}

void ToolBoard::visiblefun3() {
    placeDone(3);
}

void ToolBoard::itemmovefuns() {
    // The count starts at 1, so the very first action comes on the fourth move; after the reset to
    // 0 each one takes five.
    if (++m_movecnt < MOVES_AN_ACTION)
        return;
    m_movecnt = 0;
    // Started only from frame 1, so that an action does not cut short a motion still playing.
    if (auto* motion = dummy_mc ? dummy_mc->find<MovieClip>("ob") : nullptr;
        motion && motion->currentFrame() == 1)
        motion->gotoAndPlay(2);
    const bool first = m_str == BRUSH;
    const int limit = rubbedUpTo(m_str);
    MovieClip* loader = clip("loader");
    for (int k = 1; k <= PLACES; ++k) {
        MovieClip* spot = clip("bike.dust" + std::to_string(k));
        if (!spot || spot->currentFrame() > limit || !dummy_mc->overlaps(*spot))
            continue;
        // The loader steps once for each spot under the tool, so rubbing two spots together fills
        // it twice as fast.
        if (loader) {
            loader->setVisible(true);
            loader->nextFrame();
        }
        spot->nextFrame();
        // The brush fades place11 to place13, the cloth place31 to place33. At 0.1 a rub, a fully
        // opaque one is gone after about ten, and max holds it at 0 while the rubbing goes on.
        if (auto* place = find("bike.place" + std::to_string(first ? 1 : 3) + std::to_string(k)))
            place->setAlpha(std::max(0.0, place->alpha() - FADE_A_RUB));
    }
    if (!loader || loader->currentFrame() < LOADER_FULL)
        return;
    // The loader can fill while spots still have steps left, as the brush needs only 85 of its 87.
    // They are brought to the end frame here, so that the cloth finds each spot on 30.
    for (int k = 1; k <= PLACES; ++k)
        if (MovieClip* spot = clip("bike.dust" + std::to_string(k)))
            spot->gotoAndStop(limit + 1);
    loader->setVisible(false);
    loader->gotoAndStop(1);
    DragManager::stopDrag();
    // Without this, moves during the pause before comFun would go on rubbing.
    runtime().stage().removeListener(PointerEvent::MOVE, {this, &ToolBoard::itemmovefuns});
    visiblefun();
}

// Adds a detour within the step: the child presses the old part, carries it to the dustbin, and
// dusbinclose ends the step.
void ToolBoard::removebrfun() {
    if (Sprite* part = child("panel1.br_mc")) {
        show(part->find("hand_mc"), true);
        part->setHandCursor(true);
        part->addListener(PointerEvent::PRESS, {this, &ToolBoard::panel1br_mcfun});
    }
}

void ToolBoard::panel1br_mcfun() {
    // This number lies beyond board 2's three tools, so tool() must not be called until the next
    // button sets m_str again. m_nxtVar is left alone, as the dustbin belongs to the step in
    // progress.
    m_str = REMOVED_PART;
    auto* part = clip("panel1.br_mc");
    if (part) {
        show(part->find("hand_mc"), false);
        part->gotoAndStop(2);
        part->removeListener(PointerEvent::PRESS, {this, &ToolBoard::panel1br_mcfun});
        part->setHandCursor(false);
    }
    pickUp(REMOVED_PART);
    if (Sprite* bin = child("dusbin"))
        tween(*bin, {{int(Property::X), DUSTBIN_IN_X}}, [this] { dusupFun(); });
}

void ToolBoard::dusupFun() {
    show(find("dusbin.hand_mc"), true);
    // Added only when the bin has arrived, so a release during its slide leaves the part in hand.
    runtime().stage().addListener(PointerEvent::RELEASE, {this, &ToolBoard::partIntoBin});
}

void ToolBoard::partIntoBin() {
    MovieClip* bin = clip("dusbin");
    // A bin off frame 1 is already at work and takes nothing more.
    if (!bin || !dummy_mc || bin->currentFrame() != 1 || !bin->overlaps(*dummy_mc))
        return;
    bin->gotoAndPlay(2);
    letGo();
}

void ToolBoard::dusbinclose() {
    if (Sprite* bin = child("dusbin"))
        tween(*bin, {{int(Property::X), DUSTBIN_OUT_X}}, [this] { visiblefun(); });
}

// The one way into comFun. Once m_ended is set, late reports stop here and cannot raise m_nxtVar
// again.
void ToolBoard::visiblefun() {
    if (m_ended)
        return;
    if (m_kind.number != 2)
        hideHint();
    show(find("angle.dreenbubble"), false);
    show(dummy_mc, false);
    // Tool 5 of board 3 drops on the bicycle, so the close-up goes after tool 4. Its closing runs
    // alongside the pause and the panel's next slide.
    if (m_kind.number == 3 && m_str == LAST_ZOOM_TOOL)
        closeZoom({});
    later(SETTLE, [this] { comFun(); });
}

void ToolBoard::closeZoom(std::function<void()> then) {
    Sprite* zoom = child("panel1");
    // With no close-up to shrink, `then` runs at once, so that the chain does not stall.
    if (!zoom)
        return then ? then() : void();
    tween(*zoom, {{int(Property::ScaleX), 0}, {int(Property::ScaleY), 0}}, [this, then = std::move(then)] {
        show(find("panel1"), false);
        if (then)
            then();
    });
}

void ToolBoard::comFun() {
    dummy_mc = nullptr;
    show(find("obj"), false);
    ++m_nxtVar;
    // The page turns while the panel is away. On board 1, ending step 2 makes m_nxtVar 3, which
    // the map sends to page 2; ending step 4 makes it 5, one past the four tools, and the board
    // finishes.
    if (const auto page = m_kind.pageOf.find(m_nxtVar); page != m_kind.pageOf.end())
        if (MovieClip* panel = clip("panel")) {
            panel->setX(PANEL_AWAY_X);
            panel->gotoAndStop(page->second);
        }
    if (m_nxtVar == int(m_kind.tools.size()) + 1)
        return finalfun();
    tweenfun();
}

void ToolBoard::finalfun() {
    m_ended = true;
    const auto next = [this] {
        runtime().platform().log.trace("[ToolBoard] success");
        if (Sprite* main = parent())
            show(main->find("btnNext" + std::to_string(m_kind.number)), true);
    };
    // Board 2 shrinks its close-up before Next appears; board 3 has closed its own by now.
    if (m_kind.number == 2)
        return closeZoom(next);
    next();
}

void ToolBoard::hideHint() {
    Sprite* main = parent();
    auto* hintClip = main ? main->find<MovieClip>("hint_mc_new") : nullptr;
    if (!hintClip)
        return;
    hintClip->setVisible(false);
    if (auto* animation = hintClip->find<MovieClip>("mc"))
        animation->stop();
}

void ToolBoard::hint(int frame) {
    Sprite* main = parent();
    auto* hintClip = main ? main->find<MovieClip>("hint_mc_new") : nullptr;
    if (!hintClip)
        return;
    hintClip->setVisible(true);
    hintClip->gotoAndStop(frame);
    // Looked up after the jump, so that it is the animation on the chosen hint frame.
    if (auto* animation = hintClip->find<MovieClip>("mc"))
        animation->gotoAndPlay(2);
}

} // namespace brimlo

namespace brimlo {

void bindToolBoards() {
    Library& library = runtime().library();
    // The lambda copies the number, because the loop variable is gone by the time the library
    // makes a board.
    for (const auto& [name, number] :
         {std::pair{"Symbol59_642", 1}, {"Symbol66_736", 2}, {"Symbol71_756", 3}})
        library.bind(name,
                     [number = number] { return std::make_shared<ToolBoard>(ToolBoard::kind(number)); });
    bindBoardTargets();
}

} // namespace brimlo
