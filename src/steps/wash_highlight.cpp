/*
 * Keeps the pose each piece had when first seen and works out every frame's pose from that, so
 * rounding never builds up. One frame counter keeps the pieces in step.
 */
#include "steps/wash_highlight.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace brimlo {

namespace {

constexpr double SWELL = 0.18;
constexpr int PULSE_FRAMES = 24;

} // namespace

// Shifts the piece against its growth to hold its middle still: at scale 1, a centre at x 50 and a
// swell of 1.18 move it 9 to the left.
void WashHighlight::pose(DisplayObject& piece, const Pulsing& entry, double swell) {
    const double grown = swell - 1;
    piece.setScaleX(entry.scaleX * swell);
    piece.setScaleY(entry.scaleY * swell);
    piece.setPosition({entry.position.x - entry.centre.x * entry.scaleX * grown,
                       entry.position.y - entry.centre.y * entry.scaleY * grown});
}

void WashHighlight::update(const std::vector<DisplayObject*>& left) {
    if (left.size() > LAST_FEW || left.empty())
        return clear();
    for (DisplayObject* piece : left) {
        const bool known = std::ranges::any_of(
            m_pulsing, [&](const Pulsing& entry) { return entry.piece.lock().get() == piece; });
        if (!known) {
            const Rect box = piece->bounds();
            m_pulsing.push_back({share(*piece),
                                 piece->position(),
                                 piece->scaleX(),
                                 piece->scaleY(),
                                 {box.x + box.width / 2, box.y + box.height / 2}});
        }
    }
    ++m_frame;
    // Runs from 1 up to 1.18 at frame 12 and back to 1 at frame 24.
    const double swell = 1 + SWELL * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * m_frame / PULSE_FRAMES));
    for (const Pulsing& entry : m_pulsing) {
        const auto piece = entry.piece.lock();
        if (piece && std::ranges::find(left, piece.get()) != left.end())
            pose(*piece, entry, swell);
    }
}

void WashHighlight::clear() {
    // The list is emptied, so a later update records the poses afresh.
    for (const Pulsing& entry : std::exchange(m_pulsing, {})) {
        if (const auto piece = entry.piece.lock())
            pose(*piece, entry, 1);
    }
    m_frame = 0;
}

} // namespace brimlo
