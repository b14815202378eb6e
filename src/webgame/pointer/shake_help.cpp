#include "webgame/pointer/shake_help.h"

#include "runtime/runtime.h"
#include "webgame/pointer/math_utils.h"

#include <cmath>

namespace brimlo {

namespace {

constexpr double UPRIGHT = 270;
constexpr double FULL_TURN = 360;

} // namespace

ShakeHelp& ShakeHelp::getInstance() {
    return runtime().single<ShakeHelp>();
}

void ShakeHelp::setShakeData(DisplayObject& clip) {
    stop();
    m_clip = share(clip);
    clip.addListener(Event::ENTER_FRAME, {this, &ShakeHelp::swing});
    m_swrotx = clip.x();
}

void ShakeHelp::stop() {
    if (const auto clip = m_clip.lock())
        clip->removeListener(Event::ENTER_FRAME, {this, &ShakeHelp::swing});
    m_clip.reset();
}

void ShakeHelp::swing() {
    const auto clip = m_clip.lock();
    if (!clip || !clip->stage())
        return;
    m_swxs = (clip->x() - m_swrotx) * PULL + m_swxs * CARRY;
    m_swrotx += m_swxs;
    // Read as a tilt from upright: 0 at rest, clockwise for a move to the right.
    const double rotation = UPRIGHT + MathUtils::deg(std::atan2(ARM, -m_swxs));
    clip->setRotation(std::remainder(rotation, FULL_TURN));
}

} // namespace brimlo
