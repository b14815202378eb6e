/*
 * Scrubs by polling the pointer once a frame, with no press needed. onFrame() does two separate
 * things: over the gr shape it makes sound and foam, and inside a hit box it takes that box off
 * the list and raises the count. testEnd() compares the count with the goal set in play(), then
 * stops the frame handler and shows Next. traceAllBubble() stands apart and writes box origins out
 * as text.
 */
#include "steps/sponge_scrub_step.h"

#include "platform/log.h"
#include "runtime/runtime.h"
#include "runtime/timeline/library.h"
#include "timeline/hit_box.h"
#include "webgame/pointer/cursor_manager.h"
#include "webgame/pointer/drag_manager.h"
#include "webgame/pointer/shake_help.h"
#include "webgame/props/foam_pieces.h"
#include "webgame/props/washing_props.h"
#include "webgame/sound/music_controller.h"
#include "webgame/sound/music_name_defined.h"
#include "webgame/widgets/i_progress_bar.h"

#include <charconv>

namespace brimlo {

namespace {

constexpr double LEAST_BUBBLE_SCALE = 0.5;

/// The shortest text that reads back as the same number.
std::string shortest(double value) {
    // The shortest form of a double takes at most 24 characters, so 32 are enough. to_chars writes
    // no terminating null, hence the string is built from the range.
    std::array<char, 32> text{};
    auto* const end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return {text.data(), end};
}

/// Whether the pointer lies inside the box as it is displayed, its origin being its top left corner.
bool pointerInside(const DisplayObject& box) {
    // The local position is before scaling while width() is the displayed size, so it is scaled
    // first: 30 at scale 0.5 is compared as 15. Points on the edge count as outside.
    const Point local = box.pointerPosition();
    const double x = local.x * box.scaleX();
    const double y = local.y * box.scaleY();
    return x > 0 && x < box.width() && y > 0 && y < box.height();
}

} // namespace

void GameStep2::play(MovieClip& main) {
    GoldEffectGameStep::play(main);
    if ((m_sponge = main.find<Sponge>("sponge"))) {
        DragManager::startDrag(*m_sponge, true);
        runtime().pointer().hideCursor();
    }
    if ((m_blankMC = main.find<Sprite>("blankMC")))
        m_blankMC->setPointerInput(false);
    if (!m_pet)
        return;
    if ((m_gr = m_pet->find("gr")))
        m_gr->setAlpha(0);
    for (const auto& child : m_pet->children()) {
        if (dynamic_cast<IBox*>(child.get())) {
            m_boxList.push_back(child);
            child->setAlpha(0);
        }
    }
    // With 50 boxes the goal is 40, and as each box adds 2, entering 20 of them is enough. The
    // fraction is dropped, so a single box gives a goal of zero.
    m_boxLen = int(double(m_boxList.size()) * GOAL_SHARE);
    if (m_progressBar)
        m_progressBar->setTotal(m_boxLen);
    if (m_sponge) {
        CursorManager::getInstance().setHandsItem(m_sponge);
        ShakeHelp::getInstance().setShakeData(*m_sponge);
    }
    m_eventMap.addListener(*m_pet, Event::ENTER_FRAME, {this, &GameStep2::onFrame});
}

void GameStep2::onFrame() {
    const Point pointer = runtime().pointer().position();
    if (m_gr && m_gr->covers(pointer)) {
        if (m_progressBar)
            m_progressBar->show();
        // The first sound comes on the 30th frame over the shape. The count is kept when the
        // pointer leaves, so broken strokes add up.
        if (++_sfxDelay % FRAMES_A_SCRUB_SOUND == 0) {
            _sfxDelay = 0;
            MusicController::getInstance().playSound(MusicNameDefined::Spongesound, 1);
        }
        addBubble(pointer);
        // Matters when the goal is zero: the first scrub then ends the step without a box being
        // entered.
        testEnd();
        if (m_done)
            return;
    }
    // The boxes stay where they are, so a pointer that found none where it rests finds none there again.
    if (m_noBoxAt == pointer)
        return;
    // Takes one box a frame. Where boxes overlap, a resting pointer collects them on successive
    // frames, because m_noBoxAt is set only after a search that finds none.
    const auto entered = std::ranges::find_if(m_boxList, [](const auto& box) { return pointerInside(*box); });
    if (entered == m_boxList.end()) {
        m_noBoxAt = pointer;
        return;
    }
    m_noBoxAt.reset();
    m_boxList.erase(entered);
    m_boxIndex += BOX_WORTH;
    if (m_progressBar)
        m_progressBar->setValue(m_boxIndex);
    testEnd();
}

void GameStep2::addBubble(Point stagePoint) {
    if (!m_blankMC || m_lastBubble == stagePoint)
        return;
    m_lastBubble = stagePoint;
    const auto bubble = runtime().library().make<Bubble>(Bubble::LIBRARY_NAME);
    bubble->setPosition(m_blankMC->globalToLocal(stagePoint));
    bubble->setShowNum(1 + int(runtime().random() * Bubble::STYLES));
    bubble->setScale(LEAST_BUBBLE_SCALE + runtime().random());
    m_blankMC->addChild(bubble);
}

void GameStep2::testEnd() {
    if (m_boxIndex < m_boxLen || m_done)
        return;
    // Set before Next is shown, so the step ends once; onFrame() also reads it to leave before
    // counting another box.
    m_done = true;
    if (m_pet)
        m_eventMap.removeListener(*m_pet, Event::ENTER_FRAME, {this, &GameStep2::onFrame});
    showNext();
}

// Groups follow the frames, split by "|", with boxes split by ";": two boxes on frame 1 and one on
// frame 2 read "1,2;3,4|5,6". A frame without boxes keeps its empty group, so a group's place
// still tells its frame. The clip is left stopped on its last frame.
std::string GameStep2::traceAllBubble() {
    std::string text;
    auto* pet = m_main ? m_main->find<MovieClip>("pet") : nullptr;
    if (!pet || !m_blankMC)
        return text;
    for (int frame = 1; frame <= pet->totalFrames(); ++frame) {
        pet->gotoAndStop(frame);
        std::string group;
        for (const auto& child : pet->children()) {
            if (!dynamic_cast<IBox*>(child.get()))
                continue;
            const Point point = m_blankMC->globalToLocal(child->localToGlobal());
            group += (group.empty() ? "" : ";") + shortest(point.x) + "," + shortest(point.y);
        }
        text += (frame == 1 ? "" : "|") + group;
    }
    runtime().platform().log.trace(text);
    return text;
}

void GameStep2::dispose() {
    GoldEffectGameStep::dispose();
    // The cursor manager and the shake helper are shared instances that were given the sponge in
    // play(), so both are told to let go of it here.
    CursorManager::getInstance().setHandsItem(nullptr);
    m_eventMap.removeAllListener();
    ShakeHelp::getInstance().stop();
}

} // namespace brimlo
