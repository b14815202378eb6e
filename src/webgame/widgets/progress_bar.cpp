#include "webgame/widgets/progress_bar.h"

#include "runtime/runtime.h"
#include "runtime/time/tweens.h"

#include <cmath>
#include <utility>

namespace brimlo {

namespace {

constexpr double PERCENT = 100;
/// In percent of the fill, a small part of a pixel on any screen.
constexpr double AT_REST = 0.01;

} // namespace

ProgressBar::ProgressBar() {
    addListener(Event::ENTER_FRAME, {this, &ProgressBar::spring});
}

void ProgressBar::onCreate() {
    if (DisplayObject* bar = fill())
        bar->setScaleX(0);
}

void ProgressBar::setTotal(int total) {
    m_currentValue = 0;
    m_total = total;
}

void ProgressBar::setValue(int value) {
    m_currentValue = value;
    if (DisplayObject* bar = fill(); bar && value == 0)
        bar->setScaleX(0);
}

void ProgressBar::show() {
    if (std::exchange(m_shown, true))
        return;
    setVisible(true);
    setScaleX(0);
    runtime().tweens().to(*this, GROW_TIME, {{Property::ScaleX, 1}}).eased(Ease::ElasticOut);
}

void ProgressBar::hide() {
    setVisible(true);
    setScaleX(1);
    runtime().tweens().to(*this, GROW_TIME, {{Property::ScaleX, 0}});
}

double ProgressBar::fillScale() const {
    const DisplayObject* bar = fill();
    return bar ? bar->scaleX() : 0;
}

void ProgressBar::spring() {
    DisplayObject* bar = fill();
    if (!bar)
        return;
    const double goal = std::max(LEAST_TARGET, target());
    m_xs = m_xs * m_accel + (goal - bar->scaleX() * PERCENT) * m_convert;
    // Within a hundredth of a percent and hardly moving, the spring comes to rest: it would otherwise creep
    // on by ever smaller steps, repainting the bar on every frame for seconds.
    if (std::abs(m_xs) < AT_REST && std::abs(goal - bar->scaleX() * PERCENT) < AT_REST) {
        m_xs = 0;
        return bar->setScaleX(goal / PERCENT);
    }
    bar->setScaleX(bar->scaleX() + m_xs / PERCENT);
}

double ProgressBar::target() const {
    return m_total > 0 ? PERCENT * m_currentValue / m_total : 0;
}

} // namespace brimlo
