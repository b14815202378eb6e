/*
 * Gives the small placed clips their behaviour, joining pointer input and frame scripts to bus
 * events. MidLoading keeps the event it is given, plays to its last frame, and only then lets its
 * button send that event. HintBox plays a labelled animation and watches presses on the stage to
 * decide whether to replay it.
 */
#include "webgame/widgets/step_buttons.h"

#include "runtime/runtime.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/pointer/cursor_manager.h"

namespace brimlo {

void BtnMoreGame::onCreate() {
    setHandCursor(true);
    // With its children out of pointer handling, the button itself is the target wherever it is
    // pressed.
    setPointerChildren(false);
    CursorManager::getInstance().addStatic(*this);
    addListener(PointerEvent::CLICK, {this, [] { API::eventListener().send(GameType::MORE_GAME); }});
}

void MidLoading::start(std::any data, std::optional<std::string> dataType, std::string eventType) {
    m_data = std::move(data);
    m_dataType = std::move(dataType);
    m_eventType = std::move(eventType);
    auto& loading = child<MovieClip>("loading_mc");
    loading.gotoAndPlay(1);
    // The button is wired from the last frame's script, so a click cannot send the event before
    // the animation has run.
    loading.addFrameScript(loading.totalFrames(), this, [this] { onLoaded(); });
}

void MidLoading::onLoaded() {
    auto& loading = child<MovieClip>("loading_mc");
    loading.stop();
    auto& next = loading.child<Sprite>("nextbtn");
    next.setHandCursor(true);
    next.addListener(PointerEvent::CLICK, {this, &MidLoading::onNext});
}

void MidLoading::onNext() {
    // The loader leaves the display before the event goes out, so handlers of the event no longer
    // find it there.
    removeFromParent();
    API::eventListener().send(m_eventType, m_data, m_dataType);
}

HintBox::HintBox() {
    addFrameScript(1, [this] { stop(); });
}

void HintBox::onCreate() {
    // The hand lies on what it asks the child to press, so it takes no press itself: the press goes on to
    // what lies beneath, and only one that finds nothing there but the screen plays the hint again.
    setPointerInput(false);
    // As the hint takes no pointer input, it watches from the stage, in the capture phase, before
    // the press reaches its target.
    runtime().stage().addListener(PointerEvent::PRESS, {this, &HintBox::onPress}, {.capture = true});
    if (hasLabel(name()))
        showHintLabel(name());
    CursorManager::getInstance().addStatic(*this);
}

void HintBox::showHintLabel(std::string_view label) {
    setVisible(true);
    gotoAndStop(label);
    const auto kids = children();
    // Held weakly because the display list owns the clip and a later frame may drop it; onPress
    // then finds nothing to replay.
    m_animation =
        kids.empty() ? std::weak_ptr<MovieClip>() : std::dynamic_pointer_cast<MovieClip>(kids.front());
    if (auto* osv = find<MovieClip>("osv"))
        osv->gotoAndPlay(1);
}

bool HintBox::liesOnlyOnTheScreen(const PointerEvent& press) const {
    if (!stage() || !shown() || !covers(press.stagePosition()))
        return false;
    // A target that is one of the hint's ancestors means bare screen; a sibling or any other
    // object means the press was for that object.
    for (const Sprite* below = parent(); below; below = below->parent())
        if (press.target() == below)
            return true;
    return false;
}

void HintBox::onPress(PointerEvent& press) {
    if (!liesOnlyOnTheScreen(press))
        return;
    auto animation = m_animation.lock();
    // With 40 frames and a window of 10, presses before frame 30 are ignored.
    if (!animation || animation->currentFrame() < animation->totalFrames() - REPLAY_WINDOW)
        return;
    animation->gotoAndPlay(1);
    if (auto* osv = find<MovieClip>("osv"))
        osv->gotoAndPlay(1);
}

} // namespace brimlo
