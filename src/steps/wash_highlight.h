// Makes the last few things left to wash easy to see: they swell and shrink gently around their middle
// until they are gone.
#pragma once

#include "runtime/display/display_object.h"

#include <vector>

namespace brimlo {

class WashHighlight {
public:
    /// From this many left, the pieces pulse.
    static constexpr std::size_t LAST_FEW = 8;

    /// Call every frame with what is left; the pieces that have gone keep the size they had.
    void update(const std::vector<DisplayObject*>& left);
    /// Gives every piece still pulsing its size back.
    void clear();

private:
    struct Pulsing {
        std::weak_ptr<DisplayObject> piece;
        Point position;
        double scaleX;
        double scaleY;
        Point centre; ///< in the piece's own coordinates: the piece swells around it
    };

    static void pose(DisplayObject& piece, const Pulsing& entry, double swell);

    std::vector<Pulsing> m_pulsing;
    int m_frame = 0;
};

} // namespace brimlo
