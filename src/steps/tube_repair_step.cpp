/*
 * Runs the scenes one after another, making each anew and passing its reports on to the progress
 * bar and to the change of scene. The current frame of m_stepMC is the scene number, so onComplete
 * reads from it what comes next.
 */
#include "steps/tube_repair_step.h"

#include "runtime/core/event_loop.h"
#include "runtime/timeline/movie_clip.h"
#include "steps/tube_repair_scenes.h"
#include "webgame/pointer/cursor_manager.h"
#include "webgame/widgets/i_progress_bar.h"

#include <utility>

namespace brimlo {

namespace {

template <class Scene>
std::shared_ptr<RepairScene> make() {
    return std::make_shared<Scene>();
}

} // namespace

GameStep6::GameStep6()
    : m_clzList{make<GameStep6_1>, make<GameStep6_2>, make<GameStep6_3>, make<GameStep6_4>,
                make<GameStep6_5>} {}

GameStep6::~GameStep6() = default;

void GameStep6::play(MovieClip& main) {
    GoldEffectGameStep::play(main);
    if (!(m_stepMC = main.find<MovieClip>("stepMC")))
        return;
    m_stepMC->gotoAndStop(1);
    // The total must match the units of the scenes: 1 + 4 + 4 + 3 + 2 = 14.
    if (m_progressBar)
        m_progressBar->setTotal(BAR_TOTAL);
    startScene(1);
}

int GameStep6::scene() const {
    return m_stepMC ? m_stepMC->currentFrame() : 0;
}

// Numbers start at 1. The clip changes frame before play, which looks up the new scene's pieces
// there.
void GameStep6::startScene(int number) {
    endScene();
    m_stepMC->gotoAndStop(number);
    m_currentStep = m_clzList.at(std::size_t(number - 1))();
    m_currentStep->report({[this] { onChange(); }, [this] { onComplete(); }});
    m_currentStep->play(*m_stepMC);
}

void GameStep6::endScene() {
    if (!m_currentStep)
        return;
    m_currentStep->dispose();
    // With its reports emptied, an ended scene can no longer move the bar or start another.
    m_currentStep->report({});
    // The scene may be ending from inside its own handler: it goes once that handler is over.
    retire(std::exchange(m_currentStep, nullptr));
}

void GameStep6::onChange() {
    showProgessBar();
    if (m_progressBar)
        m_progressBar->setValue(m_progressBar->value() + 1);
}

void GameStep6::onComplete() {
    CursorManager::getInstance().setHandsItem(nullptr);
    if (m_stepMC->currentFrame() == m_stepMC->totalFrames())
        showNext();
    else
        startScene(m_stepMC->currentFrame() + 1);
}

void GameStep6::dispose() {
    GoldEffectGameStep::dispose();
    endScene();
}

} // namespace brimlo
