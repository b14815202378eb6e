#include "steps/tyre_pump_step.h"

#include "runtime/display/shape.h"
#include "runtime/timeline/movie_clip.h"
#include "webgame/bus/param_event.h"
#include "webgame/props/bicycle_pump.h"
#include "webgame/sound/music_controller.h"
#include "webgame/widgets/i_progress_bar.h"

#include <algorithm>
#include <any>
#include <utility>

namespace brimlo {

namespace {

constexpr std::string_view PUMP_SOUND = "pump";
constexpr int TYRE_FRAMES = 100;
/// The front half of the bicycle, in its own coordinates: the chosen tyres show there alone.
constexpr Rect FRONT_HALF{-300, -400, 630, 1000};

} // namespace

void GameStep7::play(MovieClip& main) {
    GoldEffectGameStep::play(main);
    if (m_pet) {
        m_tire = m_pet->find<MovieClip>("mc.tire");
        showFlatTyre();
    }
    // A hand shows the push on the handle until the first one.
    if ((m_hint = main.find<Sprite>("pumpHint")))
        m_hint->setPointerInput(false);
    if ((m_pump = main.find<BicyclePump>("pumpContainer.pump")))
        m_eventMap.addListener(*m_pump, ParamEvent::PARAM_EVENT, {this, &GameStep7::onPush});
    if (m_progressBar)
        m_progressBar->setTotal(m_totalLen);
}

void GameStep7::showFlatTyre() {
    if (auto* holder = m_pet->find("mc"))
        holder->setVisible(true);
    auto* tyres = m_pet->find("p6");
    if (!tyres)
        return;
    auto front = std::make_shared<Shape>();
    front->fillRect(FRONT_HALF, 0);
    m_pet->addChild(front);
    tyres->setMask(front);
}

void GameStep7::onPush(Event& event) {
    const auto* push = std::any_cast<double>(&dynamic_cast<ParamEvent&>(event).data());
    if (!push)
        return;
    if (m_hint)
        m_hint->setVisible(false);
    m_currentLen = int(m_currentLen + *push);
    const double fill = std::min(1.0, double(m_currentLen) / m_totalLen);
    if (m_tire)
        m_tire->gotoAndStop(int(fill * TYRE_FRAMES));
    showProgessBar();
    if (m_progressBar)
        m_progressBar->setValue(int(m_progressBar->value() + *push));
    if (m_sounds % FRAMES_A_SOUND == 0)
        MusicController::getInstance().playSound(PUMP_SOUND, 1);
    ++m_sounds;
    if (m_currentLen >= m_totalLen) {
        raiseNext();
        showNext();
    }
}

void GameStep7::raiseNext() {
    // The pump's foot stands over the place of Next: Next comes in front of the pump while this screen shows.
    auto* container = m_main ? m_main->find("pumpContainer") : nullptr;
    if (m_nextRaised || !container || !m_nextBtn || m_nextBtn->parent() != m_main ||
        m_main->childIndex(*m_nextBtn) > m_main->childIndex(*container))
        return;
    m_nextIndex = m_main->childIndex(*m_nextBtn);
    m_main->setChildIndex(*m_nextBtn, m_main->childIndex(*container));
    m_nextRaised = true;
}

void GameStep7::dispose() {
    GoldEffectGameStep::dispose();
    if (m_pump)
        m_pump->dispose();
    // Next goes back to its own layer, for the screens it stands on after this one.
    if (std::exchange(m_nextRaised, false) && m_nextBtn && m_nextBtn->parent() == m_main)
        m_main->setChildIndex(*m_nextBtn, m_nextIndex);
}

} // namespace brimlo
