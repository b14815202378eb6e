/*
 * Runs the race choice and the race. GameStep9 stores the chosen level in DataVo, where GameStep10
 * picks it up. A ride goes from startRide() through the countdown to onCountdownEnd(), which
 * starts the frame listener; onFrame() then moves bicycle and road until finish() or crash(), and
 * a crash leads back to startRide(). Controls do not move the bicycle themselves: they set key
 * states that onFrame() reads. Callbacks outside the EventMap check that the step still lives
 * before they touch it.
 */
#include "steps/race_steps.h"

#include "runtime/runtime.h"
#include "runtime/time/tweens.h"
#include "runtime/timeline/library.h"
#include "runtime/timeline/movie_clip.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/effects/fade_screen_help.h"
#include "webgame/pointer/key_utils.h"
#include "webgame/state/data_vo.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <string>

namespace brimlo {

namespace {

constexpr std::array LEVELS{
    GameStep10::Level{"road1", -1981, -515, 2502, -150, 180, 166, 20},
    GameStep10::Level{"road2", -3102, -532, 3632, -107, 223, 237, 25},
    GameStep10::Level{"road3", -4694, -540, 5233, -81, 186, 304, 30},
};
/// The bicycle's origin rides on to the finish once it is left of this, with the road still.
constexpr double RIDE_ON_X = 768;
constexpr double GAUGE_WIDTH = 480;
constexpr int GAUGE_FRAMES = 100;
constexpr double CONTROL_RESTING_ALPHA = 0.8;
constexpr std::string_view OBSTACLE_PREFIX = "a_";
constexpr std::string_view WHEEL_CLIP = "RaceWheel";
/// Where the wheels turn in the bicycle's own coordinates, and how far the bicycle rolls in one turn of them.
constexpr std::array HUBS{Point{85, 295}, Point{575, 295}};
constexpr double ROLLING_RADIUS = 158 * 0.42;

// Names that are not on the current frame are passed over.
void hideAll(MovieClip& main, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        if (auto* shown = main.find(name))
            shown->setVisible(false);
}

} // namespace

void GameStep9::play(MovieClip& main) {
    GoldEffectGameStep::play(main);
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        auto* card = main.find<Sprite>("mc" + std::to_string(level));
        if (!card)
            continue;
        card->setHandCursor(true);
        // The card's parts take no pointer input of their own, so the card acts as one button.
        card->setPointerChildren(false);
        // `level` is captured by value, so each card keeps its own number after the loop has moved
        // on.
        m_eventMap.addListener(*card, PointerEvent::CLICK, {this, [this, level] { choose(level); }});
    }
    // Every level is open: the locks over the harder two go.
    hideAll(main, {"lock_1", "txt_1", "bg_1", "lock_2", "txt_2", "bg_2"});
    for (std::string_view card : {"mc1", "mc2"})
        if (auto* shown = main.find(card))
            shown->setFilters({});
}

void GameStep9::choose(int level) {
    // Stored before the event goes out, as the race reads it as soon as it plays.
    DataVo::instance().selectRace = level;
    API::eventListener().send(GameType::MID_LOADING, {}, {}, std::string(GameType::NEXT_GAME));
}

// 0 and 1 pick their own entries; everything else, such as 2, 7 or -1, gets the last level, so no
// index can fall outside the array.
const GameStep10::Level& GameStep10::level(int selectRace) {
    return selectRace >= 0 && selectRace < int(LEVELS.size()) - 1 ? LEVELS[std::size_t(selectRace)]
                                                                  : LEVELS.back();
}

// m_level is null until play() has run, and the first level's time stands in until then.
int GameStep10::standardTime() const {
    return m_level ? m_level->standardTime : LEVELS.front().standardTime;
}

void GameStep10::play(MovieClip& main) {
    GoldEffectGameStep::play(main);
    // Has to be set before startRide(), which takes the road's starting place from it.
    m_level = &level(DataVo::instance().selectRace);
    hideAll(main, {"road1", "road2", "road3"});
    if ((m_road = main.find<MovieClip>(m_level->road)))
        m_road->setVisible(true);
    m_showMC = main.find<MovieClip>("showMC");
    m_runProgress = main.find<MovieClip>("runProgress");
    m_up_ctrl = main.find<Sprite>("up_ctrl");
    m_down_ctrl = main.find<Sprite>("down_ctrl");
    winFx = main.find<MovieClip>("winFx");
    putTurningWheels();
    startRide();
    // The flag's place on the road is scaled to the gauge: a flag a quarter of the way along the
    // level's width stands at 120 of 480.
    if (auto* flag = m_runProgress ? m_runProgress->find("flag") : nullptr)
        flag->setX(GAUGE_WIDTH * m_level->flag / m_level->width);
}

// Swaps the drawn pair of wheels for two separate clips that can turn. If the bicycle, the pair or
// the library clip is missing, the drawn pair stays and m_wheels is empty, so turnWheels() does
// nothing.
void GameStep10::putTurningWheels() {
    auto* bike = m_pet ? m_pet->find<Sprite>("rider.pet") : nullptr;
    auto* pair = bike ? bike->find("bikeWheel") : nullptr;
    if (!pair || !runtime().library().has(WHEEL_CLIP))
        return;
    pair->setVisible(false);
    for (Point hub : HUBS) {
        auto wheel = runtime().library().make(WHEEL_CLIP);
        wheel->setPosition(hub);
        m_wheels.push_back(wheel.get());
        // Placed directly above the hidden pair, so the wheels keep its depth among the bicycle's
        // other parts.
        bike->addChildAt(wheel, bike->childIndex(*pair) + 1);
    }
}

// Rolling one radius, 66.36 units, turns a wheel by one radian, about 57.3 degrees. The angle
// falls because the bicycle rides to the left, and fmod keeps it from growing without end.
void GameStep10::turnWheels(double distance) {
    const double degrees = distance / ROLLING_RADIUS * 180 / std::numbers::pi;
    for (Sprite* wheel : m_wheels)
        wheel->setRotation(std::fmod(wheel->rotation() - degrees, 360));
}

// Used for the first ride and again after each crash, so whatever a ride changes must be put back
// here.
void GameStep10::startRide() {
    m_riding = false;
    if (m_runProgress)
        m_runProgress->gotoAndStop(1);
    // Every ride begins with both controls let go, whatever the fingers did before.
    m_heldBy.clear();
    hold(UP_KEY, false);
    hold(DOWN_KEY, false);
    if (m_pet)
        m_pet->setPosition(START);
    if (m_road)
        m_road->setX(m_level->startX);
    m_speedNum = 0;
    // Without the countdown clip the controls are still wired, but no ride starts, as that clip
    // also supplies the frame events.
    if (!m_showMC)
        return onCountdownEnd();
    m_showMC->setVisible(true);
    // The script stays on the clip and holds a bare `this`, so the lifetime token guards against a
    // step that is already destroyed.
    m_showMC->addFrameScript(m_showMC->totalFrames(), [this, alive = lifetime()] {
        if (!alive.expired())
            onCountdownEnd();
    });
    m_showMC->gotoAndPlay(1);
}

void GameStep10::onCountdownEnd() {
    if (m_showMC) {
        m_showMC->stop();
        m_showMC->setVisible(false);
    }
    // A crash leaves the control listeners in place, so they are taken off before being added
    // again below; otherwise a press could be handled twice after a restart.
    listenToControls(false);
    if (m_showMC && m_pet && m_road) {
        m_riding = true;
        // The countdown clip is hidden by now and serves as the source of the frame events.
        m_eventMap.addListener(*m_showMC, Event::ENTER_FRAME, {this, &GameStep10::onFrame});
    }
    runtime().pointer().setTouchMode(TouchMode::TouchPoint);
    listenToControls(true);
}

void GameStep10::listenToControls(bool listening) {
    Stage& stage = runtime().stage();
    for (Sprite* control : {m_up_ctrl, m_down_ctrl}) {
        if (!control)
            continue;
        for (std::string_view press : {PointerEvent::PRESS, PointerEvent::TOUCH_BEGIN}) {
            if (listening)
                m_eventMap.addListener(*control, press, {this, &GameStep10::onControlPress});
            else
                m_eventMap.removeListener(*control, press, {this, &GameStep10::onControlPress});
        }
    }
    // Release is heard on the stage, because a finger may slide off its control before it lifts.
    for (std::string_view release : {PointerEvent::RELEASE, PointerEvent::TOUCH_END}) {
        if (listening)
            m_eventMap.addListener(stage, release, {this, &GameStep10::onFingerUp});
        else
            m_eventMap.removeListener(stage, release, {this, &GameStep10::onFingerUp});
    }
}

void GameStep10::onControlPress(PointerEvent& event) {
    const int key = event.currentTarget() == m_up_ctrl ? UP_KEY : DOWN_KEY;
    // Keyed by touch, so that two fingers can hold the two controls independently.
    m_heldBy[event.touchId()] = key;
    hold(key, true);
}

void GameStep10::onFingerUp(PointerEvent& event) {
    // The finger lets its control go wherever it is lifted, on the control or beside it.
    const auto held = m_heldBy.find(event.touchId());
    // This finger pressed no control, so its release changes nothing.
    if (held == m_heldBy.end())
        return;
    const int key = held->second;
    m_heldBy.erase(held);
    // With two fingers on the same control, lifting one leaves the key held until the other lifts
    // too.
    if (std::ranges::none_of(m_heldBy, [key](const auto& finger) { return finger.second == key; }))
        hold(key, false);
}

// Keeps the key state and the control's look in step: full opacity while held, 0.8 at rest.
void GameStep10::hold(int key, bool held) {
    KeyUtils::setKeyType(key, held ? HELD : RELEASED);
    if (Sprite* control = key == UP_KEY ? m_up_ctrl : m_down_ctrl)
        control->setAlpha(held ? 1 : CONTROL_RESTING_ALPHA);
}

void GameStep10::onFrame() {
    if (!m_riding)
        return;
    // Speed grows on every frame of the ride, and startRide() sets it back to 0.
    m_speedNum += SPEED_UP;
    const double step = GAP + m_speedNum;
    // While its origin is right of RIDE_ON_X and the road is at or left of 0, the bicycle itself
    // moves left. After that the road slides right beneath it until stopX, and then the bicycle
    // moves again.
    if ((m_pet->localToGlobal().x > RIDE_ON_X && m_road->x() <= 0) || m_road->x() >= m_level->stopX)
        m_pet->setX(m_pet->x() - step);
    else
        m_road->setX(std::min(m_level->stopX, m_road->x() + step));
    turnWheels(step);

    // Measured in the coordinates of the bicycle's parent.
    const Rect bike = m_pet->bounds(m_pet->matrix());
    const double onRoad = m_road->globalToLocal(m_pet->localToGlobal()).x;
    // Position on the road falls as the ride goes left. With a width of 2000, a bicycle 400 wide
    // and its origin at 1200 on the road, 2000 - (1200 - 200) gives 1000 ridden, which is gauge
    // frame 50.
    const double ridden = m_level->width - (onRoad - bike.width / 2);
    if (m_runProgress)
        m_runProgress->gotoAndStop(std::clamp(int(ridden / m_level->width * GAUGE_FRAMES), 1, GAUGE_FRAMES));

    // The finish is tested before the obstacles, so touching both in one frame counts as a win.
    // Either way the method returns before any steering.
    if (const auto* end = m_road->find("endMC"); end && m_pet->stageBounds().intersects(end->stageBounds()))
        return finish();
    if (hitsObstacle())
        return crash();

    // With both keys held the two moves cancel out, unless the first one meets the limit.
    if (KeyUtils::getType(DOWN_KEY) == HELD)
        m_pet->setY(std::min<double>(m_level->bottom, m_pet->y() + UP_DOWN_GAP));
    if (KeyUtils::getType(UP_KEY) == HELD)
        m_pet->setY(std::max<double>(m_level->top, m_pet->y() - UP_DOWN_GAP));
}

// Works in two stages: a cheap distance test drops far objects, then the bicycle's check points
// a1, a2 and so on are tested against the obstacle's shape. Only direct children of the road whose
// names start with "a_" count.
bool GameStep10::hitsObstacle() const {
    const Point bike = m_pet->localToGlobal();
    const Rect box = m_pet->stageBounds();
    for (const auto& child : m_road->children()) {
        const Rect own = child->stageBounds();
        // An obstacle of 100 by 80 and a bicycle of 300 by 200 give a reach of 600; origins that
        // far apart or farther skip the point test.
        const double reach = 2 * std::max({own.width, own.height, box.width, box.height});
        if (distance(child->localToGlobal(), bike) >= reach || !child->name().starts_with(OBSTACLE_PREFIX))
            continue;
        for (int point = 1; point <= CHECK_POINTS; ++point)
            if (const auto* check = m_pet->find("a" + std::to_string(point));
                check && child->covers(check->localToGlobal()))
                return true;
    }
    return false;
}

void GameStep10::crash() {
    m_riding = false;
    // onCountdownEnd() adds this listener anew for the next ride, so it must be gone by then, or
    // each crash would add to it.
    m_eventMap.removeListener(*m_showMC, Event::ENTER_FRAME, {this, &GameStep10::onFrame});
    // Two guards are needed: the token covers a destroyed step, and m_disposed one that was left
    // but still exists.
    m_glow.glow(*m_pet, 1, [this, alive = lifetime()] {
        // A glow that ends after the ride was left starts nothing.
        if (alive.expired() || m_disposed)
            return;
        startRide();
        FadeScreenHelp().start();
    });
}

// Frame events and controls stop before Next appears, so the bicycle stands still behind it.
void GameStep10::finish() {
    m_riding = false;
    m_eventMap.removeListener(*m_showMC, Event::ENTER_FRAME, {this, &GameStep10::onFrame});
    listenToControls(false);
    // The controls steer no more, and the lower one stands where Next comes: both go.
    for (Sprite* control : {m_up_ctrl, m_down_ctrl})
        if (control)
            control->setVisible(false);
    if (winFx)
        winFx->gotoAndPlay(1);
    showNext();
}

void GameStep10::dispose() {
    // Set first, so that a crash glow still running cannot start another ride.
    m_disposed = true;
    m_riding = false;
    GoldEffectGameStep::dispose();
    // The countdown's end script is not in the EventMap, so the clip is parked on frame 1 to keep
    // it from running on to that script.
    if (m_showMC)
        m_showMC->gotoAndStop(1);
    // Undoes the touch mode that onCountdownEnd() set for the race, since it is held by the shared
    // pointer.
    runtime().pointer().setTouchMode(TouchMode::Gesture);
}

} // namespace brimlo
