/*
 * Leads through the change by having each step set up the next: holding the hub runs onTurn on
 * every frame, its end offers the old wheel for dragging, a hit on the rack plays the drop, and
 * the end of the drop brings in the panel. Pieces missing from the main clip are skipped.
 */
#include "steps/wheel_change_step.h"

#include "runtime/runtime.h"
#include "runtime/time/tweens.h"
#include "runtime/timeline/movie_clip.h"
#include "webgame/pointer/drag_help.h"
#include "webgame/sound/music_controller.h"
#include "webgame/widgets/i_progress_bar.h"
#include "webgame/widgets/step_buttons.h"

namespace brimlo {

namespace {

constexpr std::string_view WRENCH_SOUND = "wrench";
constexpr std::string_view DRAG_HINT = "h12";
constexpr std::string_view PICK_HINT = "h13";
/// Where each hint points: from the old wheels towards the rack, and at the panel of new wheels.
constexpr Point DRAG_HINT_AT{800, 470};
constexpr Point PICK_HINT_AT{1165, 400};

// Accepts null, so the result of a find can be passed straight in.
void hide(DisplayObject* object) {
    if (object)
        object->setVisible(false);
}

} // namespace

GameStep8::GameStep8() = default;
GameStep8::~GameStep8() = default;

void GameStep8::play(MovieClip& main) {
    GoldEffectGameStep::play(main);
    // The hub's own hint shows the hold; the hint box waits for the steps after it.
    if ((m_hint = main.find<HintBox>("h11")))
        m_hint->setVisible(false);
    m_bowl1 = main.find<Sprite>("bowl1");
    m_wheelTool = main.find<MovieClip>("wheelTool");
    m_showIndexMC = main.find<Sprite>("showIndexMC");
    m_oldWheel = main.find<Sprite>("oldWheel");
    m_bowl2 = main.find<Sprite>("bowl2");
    m_tip1 = main.find<Sprite>("step8_tip1");
    m_tip2 = main.find<Sprite>("step8_tip2");
    m_wheelDropMC = main.find<MovieClip>("wheelDropMC");
    m_wheelPanel = main.find<Sprite>("wheelPanel");
    // The tips trace the way from the wheels to the rack over the wheels themselves: presses go through them.
    for (Sprite* tip : {m_tip1, m_tip2})
        if (tip) {
            tip->setVisible(false);
            tip->setPointerInput(false);
        }
    hide(m_wheelDropMC);
    hide(main.find("newWheel"));
    if (m_wheelTool)
        m_wheelTool->gotoAndStop(1);
    // The loose old wheels stand where the bicycle's own were, so that they can be taken away.
    if (auto* wheels = m_pet ? m_pet->find("bikeWheel") : nullptr)
        wheels->setVisible(false);
    if (m_bowl1)
        m_eventMap.addListener(*m_bowl1, PointerEvent::PRESS, {this, &GameStep8::onPress});
    if (m_progressBar)
        m_progressBar->setTotal(BAR_TOTAL);
}

void GameStep8::onPress() {
    // The wrench turns only between press and release; its clip keeps its frame, so a new hold
    // goes on from where the last one stopped.
    m_eventMap.addListener(*m_main, Event::ENTER_FRAME, {this, &GameStep8::onTurn});
    m_eventMap.addListener(runtime().stage(), PointerEvent::RELEASE, {this, &GameStep8::onRelease});
    hide(m_showIndexMC);
}

void GameStep8::onRelease() {
    stopTurning();
    if (m_showIndexMC)
        m_showIndexMC->setVisible(true);
}

void GameStep8::stopTurning() {
    m_eventMap.removeListener(*m_main, Event::ENTER_FRAME, {this, &GameStep8::onTurn});
    m_eventMap.removeListener(runtime().stage(), PointerEvent::RELEASE, {this, &GameStep8::onRelease});
}

void GameStep8::onTurn() {
    if (!m_wheelTool)
        return;
    if (m_wheelTool->currentFrame() < m_wheelTool->totalFrames()) {
        // Sounds at counts 0, 16, 32 and so on. The count runs on across holds, so quick taps do
        // not each start the sound.
        if (m_sounds % FRAMES_A_SOUND == 0)
            MusicController::getInstance().playSound(WRENCH_SOUND, 1);
        ++m_sounds;
        m_wheelTool->nextFrame();
        return;
    }
    // Reached on the frame after the wrench clip has shown its last one.
    hide(m_showIndexMC);
    hide(m_wheelTool);
    if (m_bowl1) {
        m_eventMap.removeListener(*m_bowl1, PointerEvent::PRESS, {this, &GameStep8::onPress});
        // The hub's spot would otherwise keep the finger from the wheels it lies on.
        m_bowl1->setVisible(false);
    }
    // Takes the release listener off as well; otherwise lifting the finger would show
    // m_showIndexMC again.
    stopTurning();
    offerOldWheel();
    advanceBar();
}

void GameStep8::offerOldWheel() {
    if (m_hint) {
        m_hint->setPosition(DRAG_HINT_AT);
        m_hint->showHintLabel(DRAG_HINT);
    }
    // The drag can start only now, once the wheel is loose, and needs both the wheel and its
    // target.
    if (m_oldWheel && m_bowl2) {
        m_drag = std::make_unique<DragHelp>();
        m_drag->setData(*m_oldWheel, *m_bowl2, [this](bool hit, const std::string&) { onDrop(hit); });
    }
    for (Sprite* tip : {m_tip1, m_tip2})
        if (tip)
            tip->setVisible(true);
}

void GameStep8::onDrop(bool hit) {
    // A miss changes nothing here, and the drag stays set up for another try.
    if (!hit)
        return;
    if (m_hint) {
        m_hint->setPosition(PICK_HINT_AT);
        m_hint->showHintLabel(PICK_HINT);
    }
    advanceBar();
    // Disposed of but not freed, because this call comes from the drag's own callback. dispose may
    // call it a second time.
    if (m_drag)
        m_drag->dispose();
    hide(m_oldWheel);
    hide(m_tip1);
    hide(m_tip2);
    // Without a drop animation the panel comes at once.
    if (!m_wheelDropMC)
        return onWheelGone();
    m_wheelDropMC->setVisible(true);
    // The clip may reach its last frame after this step has gone, hence the lifetime check.
    m_wheelDropMC->addFrameScript(m_wheelDropMC->totalFrames(), [this, alive = lifetime()] {
        if (!alive.expired())
            onWheelGone();
    });
    m_wheelDropMC->gotoAndPlay(1);
}

void GameStep8::onWheelGone() {
    if (m_wheelDropMC) {
        m_wheelDropMC->stop();
        m_wheelDropMC->setVisible(false);
    }
    if (m_wheelPanel)
        runtime()
            .tweens()
            .to(*m_wheelPanel, PANEL_SLIDE, {{Property::X, PANEL_SHOWN_X}})
            .eased(Ease::BackOut);
}

// Called once when the hub is loose and once when the wheel hits the rack, which adds 2 to a bar
// of 3.
void GameStep8::advanceBar() {
    showProgessBar();
    if (m_progressBar)
        m_progressBar->setValue(m_progressBar->value() + 1);
}

void GameStep8::dispose() {
    GoldEffectGameStep::dispose();
    if (m_drag)
        m_drag->dispose();
}

} // namespace brimlo
