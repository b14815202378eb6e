#include "webgame/pointer/shake_help.h"

#include "runtime/runtime.h"
#include "webgame/pointer/math_utils.h"

#include <cmath>

namespace brimlo {

namespace {

constexpr double UPRIGHT = 270;
constexpr double FULL_TURN = 360;
/// In stage units: a tilt of a thousandth of a degree or so.
constexpr double AT_REST = 1e-3;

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
    // Hardly swinging and all but under the clip, the weight comes to rest: it would otherwise sway by
    // ever smaller amounts, repainting the clip on every frame while the child's hand is still.
    if (std::abs(m_swxs) < AT_REST && std::abs(clip->x() - m_swrotx) < AT_REST) {
        m_swxs = 0;
        m_swrotx = clip->x();
    }
    // Read as a tilt from upright: 0 at rest, clockwise for a move to the right.
    const double rotation = UPRIGHT + MathUtils::deg(std::atan2(ARM, -m_swxs));
    clip->setRotation(std::remainder(rotation, FULL_TURN));
}

} // namespace brimlo
