#include "runtime/render/renderer.h"

#include "runtime/render/damage.h"
#include "runtime/render/picture_cache.h"
#include "runtime/runtime.h"

#include <cairo.h>

namespace brimlo {

namespace {

std::uint64_t displayRevision = 0;

Rect areaOf(cairo_surface_t* image) {
    return {0, 0, double(cairo_image_surface_get_width(image)),
            double(cairo_image_surface_get_height(image))};
}

void repaint(cairo_surface_t* screen, const DrawList& list, const Viewport& viewport) {
    const Context context = makeContext(screen);
    const Rect& area = viewport.area;
    cairo_rectangle(context.get(), area.x, area.y, area.width, area.height);
    cairo_clip(context.get());
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    cairo_paint(context.get());
    paint(context.get(), list, viewport);
}

} // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

std::vector<Rect> Renderer::render(const Stage& stage, cairo_surface_t* screen) {
    const Rect whole = areaOf(screen);
    if (whole.empty() || (whole == m_screen && m_revision == displayRevision && m_settled))
        return {};

    Damage damage(runtime().platform().clock.now());
    if (whole != m_screen) {
        runtime().pictures().fitToScreen(whole);
        m_shown.clear();
        damage.add(whole);
    }
    const Point scale{whole.width / Stage::WIDTH, whole.height / Stage::HEIGHT};
    DrawList list = flatten(stage, Matrix::scaling(scale.x, scale.y), {}, {whole, scale});
    damage.compare(m_shown, list);
    startPaintPass();
    for (const Rect& area : damage.areas())
        repaint(screen, list, {area, scale});
    cairo_surface_flush(screen);

    m_shown = std::move(list);
    m_screen = whole;
    m_revision = displayRevision;
    m_settled = damage.settled();
    return damage.areas();
}

Rect drawObject(cairo_surface_t* image, const DisplayObject& source, const Matrix& matrix,
                const ColorTransform& color) {
    const Viewport viewport{areaOf(image), matrix.stretch()};
    const DrawList list = flatten(source, matrix, color, viewport);
    startPaintPass();
    paint(makeContext(image).get(), list, viewport);
    cairo_surface_flush(image);
    Rect touched;
    for (const DrawItem& item : list)
        touched = touched.united(item.area);
    return touched;
}

void noteDisplayChange() {
    ++displayRevision;
}

} // namespace brimlo
