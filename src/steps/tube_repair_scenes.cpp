/*
 * Each scene's play looks up its clips and, if one is missing, returns before it listens to
 * anything, so such a scene reports nothing. Otherwise a press starts the work, which moves an
 * animation frame or a rubbed distance on. progressTo turns the share done into whole units, and
 * finish sends what is left and then the end. Listeners go through m_eventMap, so that one call
 * can take them all off.
 */
#include "steps/tube_repair_scenes.h"

#include "runtime/runtime.h"
#include "runtime/timeline/movie_clip.h"
#include "webgame/pointer/cursor_manager.h"
#include "webgame/pointer/drag_manager.h"
#include "webgame/pointer/shake_help.h"

#include <algorithm>
#include <cmath>

namespace brimlo {

namespace {

/// A frame further on, but no further than the last.
void advance(MovieClip& clip, int frames) {
    // From frame 8 of 10, a step of 4 lands on 10, so the end checks against totalFrames are met
    // exactly.
    clip.gotoAndStop(std::min(clip.totalFrames(), clip.currentFrame() + frames));
}

// Frame 1 counts as 0 and the last frame as 1: frame 3 of 5 gives 2 / 4 = 0.5. A clip of one frame
// counts as done, which also avoids dividing by zero.
double shareDone(const MovieClip& clip) {
    const int frames = clip.totalFrames();
    return frames > 1 ? double(clip.currentFrame() - 1) / (frames - 1) : 1;
}

} // namespace

void RepairScene::dispose() {
    m_eventMap.removeAllListener();
}

void RepairScene::progressTo(double share) {
    // Only whole units count: with 4 units, a share of 0.4 gives 1.6 and so 1. Since m_sent
    // remembers what has gone out, a repeated or smaller share sends nothing.
    const int earned = std::min(m_units, int(std::floor(share * m_units)));
    for (; m_sent < earned; ++m_sent)
        if (m_reports.change)
            m_reports.change();
}

void RepairScene::finish() {
    // The units go first: the complete handler may dispose of this scene and start the next.
    progressTo(1);
    if (m_reports.complete)
        m_reports.complete();
}

void RepairScene::workWhileHeld(EventDispatcher& clock, const Handler& work, const Handler& done) {
    m_eventMap.addListener(clock, Event::ENTER_FRAME, work);
    // The release is heard on the stage, so lifting the finger away from the spot ends the work
    // too. stopWorking needs the same clock and handlers to take both listeners off.
    m_eventMap.addListener(runtime().stage(), PointerEvent::RELEASE, done);
}

void RepairScene::stopWorking(EventDispatcher& clock, const Handler& work, const Handler& done) {
    m_eventMap.removeListener(clock, Event::ENTER_FRAME, work);
    m_eventMap.removeListener(runtime().stage(), PointerEvent::RELEASE, done);
}

void RepairScene::carry(Sprite& tool, bool centred) {
    DragManager::startDrag(tool, centred);
    ShakeHelp::getInstance().setShakeData(tool);
    CursorManager::getInstance().setHandsItem(&tool);
}

// Ends the drag and the swing but leaves the hands item set by carry; GameStep6::onComplete clears
// that.
void RepairScene::putDown() {
    DragManager::stopDrag();
    ShakeHelp::getInstance().stop();
}

Point RepairScene::origin(const Sprite& clip) {
    return clip.localToGlobal();
}

void GameStep6_1::play(MovieClip& stepMC) {
    m_scene = &stepMC;
    m_indexMC = stepMC.find<MovieClip>("indexMC");
    m_pliers = stepMC.find<MovieClip>("pliers");
    if (!m_indexMC || !m_pliers)
        return;
    m_indexMC->gotoAndStop(1);
    carry(*m_pliers);
    // The nail's last frame ends the scene. The clip can outlive the scene, so the script checks
    // the lifetime before it touches this.
    m_indexMC->addFrameScript(m_indexMC->totalFrames(), [this, alive = lifetime()] {
        if (!alive.expired())
            onNailOut();
    });
    runtime().pointer().hideCursor();
    m_eventMap.addListener(runtime().stage(), PointerEvent::PRESS, {this, &GameStep6_1::onPress});
    m_pliers->stop();
}

void GameStep6_1::onPress() {
    // The pliers snap at every press, hit or miss; the nail moves only if their tip covers its
    // origin.
    m_pliers->gotoAndPlay(1);
    const auto* tip = m_pliers->find("mc");
    if (!tip || !tip->covers(origin(*m_indexMC)))
        return;
    m_indexMC->gotoAndPlay(1);
    // Further presses would start the nail's animation over.
    m_eventMap.removeListener(runtime().stage(), PointerEvent::PRESS, {this, &GameStep6_1::onPress});
    putDown();
    // The scene's single unit is sent at the grip, so finish later adds only the end.
    progressTo(1);
    m_pliers->setVisible(false);
    runtime().pointer().showCursor();
}

void GameStep6_1::onNailOut() {
    m_indexMC->stop();
    finish();
}

void GameStep6_2::play(MovieClip& stepMC) {
    m_scene = &stepMC;
    m_bowl = stepMC.find<MovieClip>("bowl");
    m_handsTool = stepMC.find<Sprite>("handsTool");
    if (!m_bowl || !m_handsTool)
        return;
    m_bowl->gotoAndStop(1);
    m_bowl->setPointerChildren(false);
    m_bowl->setHandCursor(true);
    carry(*m_handsTool);
    // The press may land anywhere on the stage; onFrame checks whether the tool is over the spot.
    m_eventMap.addListener(runtime().stage(), PointerEvent::PRESS, {this, &GameStep6_2::onPress});
}

void GameStep6_2::onPress() {
    workWhileHeld(*m_bowl, {this, &GameStep6_2::onFrame}, {this, &GameStep6_2::onRelease});
    // Without this, the way travelled between two presses would count as a rub on the first frame.
    m_last = m_handsTool->position();
}

void GameStep6_2::onFrame() {
    const Point at = m_handsTool->position();
    if (distance(at, m_last) > LEAST_RUB && m_bowl->covers(origin(*m_handsTool))) {
        // In a clip of 21 frames the first rub reaches frame 5, a share of 0.2 and no unit yet;
        // the second reaches frame 9, a share of 0.4 and the first of 4 units.
        advance(*m_bowl, FRAMES_A_RUB);
        progressTo(shareDone(*m_bowl));
    }
    // Updated on idle frames too, so the distance is that of one frame and slow moves never add up
    // to a rub.
    m_last = at;
    if (m_bowl->currentFrame() < m_bowl->totalFrames())
        return;
    putDown();
    m_handsTool->setVisible(false);
    m_eventMap.removeAllListener();
    finish();
}

void GameStep6_2::onRelease() {
    stopWorking(*m_bowl, {this, &GameStep6_2::onFrame}, {this, &GameStep6_2::onRelease});
}

bool ToolOnSpotScene::takeTool(MovieClip& stepMC) {
    m_scene = &stepMC;
    m_bowl = stepMC.find<Sprite>("bowl");
    m_hands = stepMC.find<Sprite>("hands");
    m_toolMovie = stepMC.find<MovieClip>("toolMovie");
    if (!m_bowl || !m_hands || !m_toolMovie)
        return false;
    carry(*m_hands);
    m_bowl->setHandCursor(true);
    m_toolMovie->gotoAndStop(1);
    // The animation lies at the spot and must not take the presses meant for what is under it.
    m_toolMovie->setPointerInput(false);
    return true;
}

void GameStep6_3::play(MovieClip& stepMC) {
    if (!takeTool(stepMC))
        return;
    m_eventMap.addListener(*m_bowl, PointerEvent::PRESS, {this, &GameStep6_3::onPress});
    m_toolMovie->setVisible(false);
}

void GameStep6_3::onPress() {
    workWhileHeld(*m_bowl, {this, &GameStep6_3::onFrame}, {this, &GameStep6_3::onRelease});
    // The squeeze starts over, but units already sent stay sent: after a release at half way, the
    // next squeeze adds none until it passes that point.
    m_toolMovie->gotoAndStop(1);
    m_toolMovie->setVisible(true);
    m_hands->setVisible(false);
}

void GameStep6_3::onRelease() {
    stopWorking(*m_bowl, {this, &GameStep6_3::onFrame}, {this, &GameStep6_3::onRelease});
    m_toolMovie->setVisible(false);
    m_hands->setVisible(true);
}

void GameStep6_3::onFrame() {
    // The hidden hand still rides under the finger: off the spot, the glue waits.
    if (!m_bowl->covers(origin(*m_hands)))
        return;
    // The last frame sends the last unit and stays up for a frame; the next call ends the scene.
    if (m_toolMovie->currentFrame() < m_toolMovie->totalFrames()) {
        m_toolMovie->nextFrame();
        progressTo(shareDone(*m_toolMovie));
        return;
    }
    // The finger is still down here. With onRelease still listening, lifting it would show the
    // hand again.
    m_eventMap.removeAllListener();
    m_toolMovie->setVisible(false);
    putDown();
    m_hands->setVisible(false);
    finish();
}

void GameStep6_4::play(MovieClip& stepMC) {
    if (takeTool(stepMC))
        m_eventMap.addListener(runtime().stage(), PointerEvent::PRESS, {this, &GameStep6_4::onPress});
}

void GameStep6_4::onPress() {
    workWhileHeld(*m_bowl, {this, &GameStep6_4::onFrame}, {this, &GameStep6_4::onRelease});
}

void GameStep6_4::onRelease() {
    stopWorking(*m_bowl, {this, &GameStep6_4::onFrame}, {this, &GameStep6_4::onRelease});
}

void GameStep6_4::onFrame() {
    if (m_toolMovie->currentFrame() >= m_toolMovie->totalFrames()) {
        m_eventMap.removeAllListener();
        putDown();
        m_hands->setVisible(false);
        finish();
        return;
    }
    // No speed is asked for, unlike in sanding: a tool held still over the glue spreads it as
    // well.
    if (m_toolMovie->covers(origin(*m_hands))) {
        advance(*m_toolMovie, FRAMES_A_STROKE);
        progressTo(shareDone(*m_toolMovie));
    }
}

void GameStep6_5::play(MovieClip& stepMC) {
    m_scene = &stepMC;
    m_patch = stepMC.find<Sprite>("a");
    m_placed = stepMC.find<Sprite>("A");
    m_bowl = stepMC.find<Sprite>("bowl");
    m_hands = stepMC.find<Sprite>("hands");
    if (!m_patch || !m_placed || !m_bowl || !m_hands)
        return;
    m_placed->setVisible(false);
    m_hands->setVisible(false);
    // Kept from before the first drag, for a patch dropped too far away.
    m_start = m_patch->position();
    m_patch->setHandCursor(true);
    m_eventMap.addListener(*m_patch, PointerEvent::PRESS, {this, &GameStep6_5::onPickUp});
}

void GameStep6_5::onPickUp() {
    carry(*m_patch, false);
    m_eventMap.addListener(runtime().stage(), PointerEvent::RELEASE, {this, &GameStep6_5::onDrop});
}

void GameStep6_5::onDrop() {
    putDown();
    m_eventMap.removeListener(runtime().stage(), PointerEvent::RELEASE, {this, &GameStep6_5::onDrop});
    // Measured from the pointer, because the patch is not carried by its centre. At 39 it is
    // placed, at 40 it goes back.
    if (distance(runtime().pointer().position(), origin(*m_bowl)) >= PLACING_DISTANCE) {
        m_patch->setPosition(m_start);
        // Undoes any turn left over from the swing while it was carried.
        m_patch->setRotation(0);
        return;
    }
    m_eventMap.removeListener(*m_patch, PointerEvent::PRESS, {this, &GameStep6_5::onPickUp});
    m_patch->setVisible(false);
    m_placed->setVisible(true);
    // The rubbing hand comes to the patch, under the finger that laid it.
    m_hands->setPosition(m_placed->position());
    m_hands->setVisible(true);
    carry(*m_hands, false);
    // Laying the patch earns half of the 2 units; the other comes from finish, so rubbing itself
    // does not move the bar.
    progressTo(0.5);
    m_eventMap.addListener(*m_placed, PointerEvent::PRESS, {this, &GameStep6_5::onRubStart});
}

void GameStep6_5::onRubStart() {
    workWhileHeld(*m_placed, {this, &GameStep6_5::onRub}, {this, &GameStep6_5::onRubEnd});
    m_last = m_hands->position();
}

void GameStep6_5::onRubEnd() {
    stopWorking(*m_placed, {this, &GameStep6_5::onRub}, {this, &GameStep6_5::onRubEnd});
}

void GameStep6_5::onRub() {
    const Point at = m_hands->position();
    // The fraction is dropped each frame: moves of 10.9 add 10, so 50 frames give 500, which is
    // not yet enough, and the next one ends it. Where the hand is does not matter once the press
    // has begun on the patch.
    if (const double moved = distance(at, m_last); moved > LEAST_RUB)
        m_rubbed = int(m_rubbed + moved);
    m_last = at;
    if (m_rubbed <= RUBBED_ENOUGH)
        return;
    m_eventMap.removeAllListener();
    putDown();
    m_hands->setVisible(false);
    finish();
}

} // namespace brimlo
