// Plain filled figures made in code or placed by a timeline: covers, hit areas and masks.
#pragma once

#include "runtime/display/display_object.h"

namespace brimlo {

class Shape : public DisplayObject {
public:
    /// A figure with alpha 0 is not seen, but is hit.
    void fillRect(const Rect& area, Rgb color, double alpha = 1, double cornerRadius = 0);
    void fillEllipse(const Rect& area, Rgb color, double alpha = 1);
    void clear();

    Rect contentBounds() const override;
    bool contentCovers(Point local) const override;
    void paint(const Painting& painting) const override;
    bool fadesItself() const override { return true; }
    bool rectangular() const override;

private:
    /// A rectangle with elliptic corners; an ellipse is nothing but corners.
    struct Figure {
        Rect area;
        Point corner;
        Rgb color = 0;
        double alpha = 1;
    };

    void add(const Figure& figure);

    std::vector<Figure> m_figures;
};

} // namespace brimlo
