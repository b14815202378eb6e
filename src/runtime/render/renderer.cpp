/*
 * Each frame flattens the stage into a draw list, compares it with the list shown last, and
 * repaints only the areas that differ. A revision counter shared by the whole program tells
 * whether anything may have changed, so that a still screen costs almost nothing. `drawObject`
 * uses the same flattening and painting for a single object, but keeps nothing between calls.
 */
#include "runtime/render/renderer.h"

#include "runtime/core/event_loop.h"
#include "runtime/render/damage.h"
#include "runtime/render/picture_cache.h"
#include "runtime/runtime.h"

#include <cairo.h>

#include <string>

namespace brimlo {

namespace {

std::uint64_t displayRevision = 0;
/// Less than this change of scale between frames is no zoom.
constexpr double LEAST_ZOOM = 1e-6;

Rect areaOf(cairo_surface_t* image) {
    return {0, 0, double(cairo_image_surface_get_width(image)),
            double(cairo_image_surface_get_height(image))};
}

void repaint(cairo_surface_t* screen, const DrawList& list, const Viewport& viewport) {
    const Context context = makeContext(screen);
    const Rect& area = viewport.area;
    cairo_rectangle(context.get(), area.x, area.y, area.width, area.height);
    cairo_clip(context.get());
    // White goes under the list because the old picture is still there, and would show through
    // whatever is not opaque.
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    cairo_paint(context.get());
    paint(context.get(), list, viewport);
}

} // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

std::vector<Rect> Renderer::render(const Stage& stage, cairo_surface_t* screen) {
    const Rect whole = areaOf(screen);
    // `invalidate` empties `m_screen`, which makes this comparison fail and so forces a full
    // repaint.
    if (whole.empty() || (whole == m_screen && m_revision == displayRevision && m_settled))
        return {};

    // Comes after the early return, so frames on which nothing happens do not age the kept
    // rasters.
    runtime().pictures().startFrame();
    Damage damage(runtime().platform().clock.now());
    if (whole != m_screen) {
        runtime().pictures().fitToScreen(whole);
        m_shown.clear();
        damage.add(whole);
    }
    const Point scale{whole.width / Stage::WIDTH, whole.height / Stage::HEIGHT};
    std::vector<NearbyLeaf> nearby;
    DrawList list = flatten(stage, Matrix::scaling(scale.x, scale.y), {}, {whole, scale, &nearby});
    damage.compare(m_shown, list);
    startPaintPass();
    for (const Rect& area : damage.areas())
        repaint(screen, list, {area, scale});
    cairo_surface_flush(screen);
    prepare(nearby);

    m_shown = std::move(list);
    m_screen = whole;
    m_revision = displayRevision;
    // While the damage is not settled, the next call goes on even if the revision is the same.
    m_settled = damage.settled();
    return damage.areas();
}

// What slides into view next is made ready now, as the screen is entered, rather than in the frames
// it arrives in. What is being zoomed is left until it shows, since each frame would want it at
// another scale.
void Renderer::prepare(const std::vector<NearbyLeaf>& nearby) {
    std::unordered_map<std::uint64_t, Point> stretches;
    for (const NearbyLeaf& item : nearby) {
        const Point stretch = item.matrix.stretch();
        // A leaf not listed on the last frame is prepared at once. One going from 1.00 to 1.01 is
        // passed over, and is prepared on a later frame that finds its stretch unchanged.
        const auto before = m_nearbyStretches.find(item.id);
        if (before == m_nearbyStretches.end() || distance(before->second, stretch) < LEAST_ZOOM)
            item.leaf->prepare(item.matrix);
        stretches.emplace(item.id, stretch);
    }
    // Replacing the whole map forgets the leaves no longer nearby, so one that comes back counts
    // as new.
    m_nearbyStretches = std::move(stretches);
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

void traceLeftOut(std::string_view what) {
    // Shared by all callers, and remembers one line only: A, A, B, A is traced as A, B, A.
    static std::string lastTraced;
    if (what == lastTraced)
        return;
    lastTraced = what;
    trace("left out of the picture: " + lastTraced);
}

void noteDisplayChange() {
    ++displayRevision;
}

std::uint64_t displayRevisionNow() {
    return displayRevision;
}

} // namespace brimlo
