/*
 * Keeps a list of filled figures, each a rectangle with elliptic corners, and answers bounds, hits
 * and painting from that one list. Figures enter through a single step that drops empty areas and
 * reports the change; later ones paint over earlier ones.
 */
#include "runtime/display/shape.h"

#include <cairo.h>

namespace brimlo {

namespace {

void addOutline(cairo_t* context, const Rect& area, Point corner) {
    if (corner.x <= 0 || corner.y <= 0)
        return cairo_rectangle(context, area.x, area.y, area.width, area.height);

    // The corners of this inner area are the centres of the arcs: 100 x 60 with corners of 10
    // leaves 80 x 40, and an ellipse leaves a single point.
    const Rect inner = area.inflated(-corner.x, -corner.y);
    constexpr double QUARTER = std::numbers::pi / 2;
    double angle = 0;
    for (const Point centre : {Point{inner.right(), inner.bottom()}, Point{inner.x, inner.bottom()},
                               Point{inner.x, inner.y}, Point{inner.right(), inner.y}}) {
        cairo_save(context);
        cairo_translate(context, centre.x, centre.y);
        cairo_scale(context, corner.x, corner.y);
        // Cairo joins each arc to the last with a straight line, which draws the sides, so the
        // centres have to follow the angle round from the bottom right.
        cairo_arc(context, 0, 0, 1, angle, angle + QUARTER);
        cairo_restore(context);
        angle += QUARTER;
    }
}

} // namespace

void Shape::fillRect(const Rect& area, Rgb color, double alpha, double cornerRadius) {
    // Half the shorter side is the limit: a 40 x 20 area asked for a radius of 15 gets 10.
    const double radius = std::min({cornerRadius, area.width / 2, area.height / 2});
    add({area, {radius, radius}, color, alpha});
}

void Shape::fillEllipse(const Rect& area, Rgb color, double alpha) {
    add({area, {area.width / 2, area.height / 2}, color, alpha});
}

void Shape::add(const Figure& figure) {
    if (figure.area.empty())
        return;
    m_figures.push_back(figure);
    contentChanged();
}

void Shape::clear() {
    m_figures.clear();
    contentChanged();
}

Rect Shape::contentBounds() const {
    Rect all;
    for (const Figure& figure : m_figures)
        all = all.united(figure.area);
    return all;
}

bool Shape::contentCovers(Point local) const {
    return std::ranges::any_of(m_figures, [&](const Figure& figure) {
        // Inside the area, only a point beyond an arc's centre in both directions can miss. For
        // 100 x 60 with corners of 10, an offset of 47, 27 lies 7, 7 into the corner and is hit
        // (0.99), while 48, 28 is not (1.13).
        const Point offset = local - figure.area.centre();
        const double intoCornerX = std::abs(offset.x) - (figure.area.width / 2 - figure.corner.x);
        const double intoCornerY = std::abs(offset.y) - (figure.area.height / 2 - figure.corner.y);
        return figure.area.contains(local) &&
               (intoCornerX <= 0 || intoCornerY <= 0 ||
                std::hypot(intoCornerX / figure.corner.x, intoCornerY / figure.corner.y) <= 1);
    });
}

bool Shape::rectangular() const {
    return m_figures.size() == 1 && m_figures.front().corner.x <= 0;
}

void Shape::paint(const Painting& painting) const {
    for (const Figure& figure : m_figures) {
        const auto channel = [&](int shift) { return (figure.color >> shift & 0xFF) / 255.0; };
        cairo_set_source_rgba(painting.context, channel(16), channel(8), channel(0),
                              figure.alpha * painting.alpha);
        addOutline(painting.context, figure.area, figure.corner);
        cairo_fill(painting.context);
    }
}

} // namespace brimlo
