#include "app/frame_pacer.h"

#include <algorithm>

namespace brimlo {

bool FramePacer::tickDue(Milliseconds now, bool active) {
    const Milliseconds step = interval(active);
    if (now < m_lastTick + step)
        return false;
    m_lastTick += step;
    // Frames lost in a stall, or while the ticks were sparse, stay lost: catching up would race through
    // the animations.
    if (m_lastTick + step < now)
        m_lastTick = now;
    m_changed = true;
    return true;
}

Milliseconds FramePacer::waitFrom(Milliseconds now, bool active) const {
    return std::max(m_lastTick + interval(active) - now, Milliseconds{0});
}

bool FramePacer::drawDue(bool active, bool visible) {
    // What changed in the background is drawn on the return.
    if (!visible || !(m_pixelsLost || (active && m_changed)))
        return false;
    m_changed = false;
    m_pixelsLost = false;
    return true;
}

} // namespace brimlo
