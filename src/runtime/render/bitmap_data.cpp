/*
 * Holds premultiplied pixels in a Cairo surface and numbers the changes made to them. Each kind of
 * write ends in one marking step, which tells Cairo, raises the revision, adds the changed area to
 * a short history and reports a display change. A reader that remembers a revision can ask later
 * where the pixels have changed since. Scaled copies are made on demand and last for one revision.
 */
#include "runtime/render/bitmap_data.h"

#include "runtime/render/pixel_filters.h"
#include "runtime/render/pixels.h"
#include "runtime/render/renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace brimlo {
namespace {

constexpr std::int64_t MAX_SIDE = 8192;
constexpr std::int64_t MAX_PIXELS = std::int64_t{4096} * 4096;
/// Enough to repaint what a brush paints on every frame for a few frames before the screen catches up.
constexpr std::size_t REMEMBERED_CHANGES = 16;

Surface makeCheckedImage(int width, int height) {
    if (!BitmapData::allowsSize(width, height))
        throw std::invalid_argument("a bitmap cannot be " + std::to_string(width) + " x " +
                                    std::to_string(height) + " pixels");
    return makeImage(width, height);
}

// Setting the alpha alone would leave the colour darkened by the premultiplication: red 64 at
// alpha 128 has to become about 128 at full alpha.
void makeOpaque(const PixelRows& rows) {
    for (int y = 0; y < rows.height(); ++y)
        for (Pixel& pixel : rows[y])
            pixel = unpremultiplied(pixel) | OPAQUE;
}

} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, Argb fill)
    : m_width(width),
      m_height(height),
      m_transparent(transparent),
      m_surface(makeCheckedImage(width, height)) {
    // A new image is already clear, so a fill that is stored as 0 can be skipped. An opaque bitmap
    // stores even 0 as opaque black and is filled.
    if (stored(fill) != 0)
        fillRect(rect(), fill);
}

bool BitmapData::allowsSize(std::int64_t width, std::int64_t height) {
    // The product is taken only once both sides are in range, so it cannot overflow. 8192 x 2048
    // just fits, while 5000 x 5000 has too many pixels.
    return std::min(width, height) >= 1 && std::max(width, height) <= MAX_SIDE &&
           width * height <= MAX_PIXELS;
}

Argb BitmapData::pixel(int x, int y) const {
    return rect().contains({double(x), double(y)}) ? unpremultiplied(PixelRows(surface())[y][x]) : 0;
}

void BitmapData::setPixel(int x, int y, Argb color) {
    fillRect({double(x), double(y), 1, 1}, color);
}

void BitmapData::fillRect(const Rect& area, Argb color) {
    // Partly covered pixels are filled whole: x from 1.5 to 3.2 fills columns 1 to 3. The bitmap's
    // own edges are whole numbers, so rounding out after the cut stays inside.
    const Rect inside = area.intersection(rect()).roundedOut();
    if (inside.empty())
        return;
    const PixelRows rows(surface());
    for (int y = int(inside.y); y < int(inside.bottom()); ++y)
        std::ranges::fill(rows[y].subspan(std::size_t(inside.x), std::size_t(inside.width)), stored(color));
    markChanged(inside);
}

void BitmapData::applyFilter(const Filter& filter) {
    brimlo::applyFilter(surface(), filter, {1, 1});
    if (!m_transparent)
        makeOpaque(PixelRows(surface()));
    markChanged();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto copy = std::make_shared<BitmapData>(m_width, m_height, m_transparent);
    const PixelRows from(surface());
    const PixelRows to(copy->surface());
    for (int y = 0; y < m_height; ++y)
        std::ranges::copy(from[y], to[y].begin());
    // The pixels were written straight to the surface, so the copy has to be marked. It counts its
    // own revisions and takes over neither the history nor the scaled copies.
    copy->markChanged();
    return copy;
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const ColorTransform& color) {
    markChanged(drawObject(surface(), source, matrix, color));
}

void BitmapData::markChanged(std::optional<Rect> area) {
    // Cairo refuses to mark a surface while a copy that it keeps of it is still attached.
    cairo_surface_flush(surface());
    cairo_surface_mark_dirty(surface());
    ++m_revision;
    m_changes.push_back(area);
    if (m_changes.size() > REMEMBERED_CHANGES)
        m_changes.pop_front();
    noteDisplayChange();
}

std::optional<Rect> BitmapData::changedSince(std::uint64_t revision) const {
    // Each revision adds one entry, so this many at the end of the history are wanted. At revision
    // 20, asking since 17 unites the last three, while since 3 needs 17, more than the 16 kept.
    // The minimum keeps a revision ahead of this one from wrapping round to a huge count.
    const std::uint64_t count = m_revision - std::min(revision, m_revision);
    if (count > m_changes.size())
        return std::nullopt;
    Rect changed;
    for (auto change = m_changes.end() - std::ptrdiff_t(count); change != m_changes.end(); ++change) {
        // One change of unknown area makes the whole answer unknown.
        if (!*change)
            return std::nullopt;
        changed = changed.united(**change);
    }
    return changed;
}

std::uint32_t BitmapData::stored(Argb color) const {
    return m_transparent ? premultiplied(color) : color | OPAQUE;
}

} // namespace brimlo

namespace brimlo {

cairo_surface_t* BitmapData::scaledCopy(double scaleX, double scaleY) const {
    if (m_scaledRevision != m_revision) {
        m_scaledCopies.clear();
        m_scaledRevision = m_revision;
    }
    // If making the image throws, an empty handle stays in the map, and the next call tries again.
    // The map owns the copy, so the returned pointer must not be kept past a change of the pixels.
    Surface& copy = m_scaledCopies[{scaleX, scaleY}];
    if (!copy) {
        // Rounds up and keeps at least one pixel: 101 at a scale of 0.5 gives 51, and a scale of 0
        // gives 1.
        copy = makeImageFor(std::max(1.0, std::ceil(m_width * scaleX)),
                            std::max(1.0, std::ceil(m_height * scaleY)));
        const Context context(cairo_create(copy.get()));
        cairo_scale(context.get(), scaleX, scaleY);
        cairo_set_source_surface(context.get(), m_surface.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_GOOD);
        cairo_paint(context.get());
    }
    return copy.get();
}

} // namespace brimlo
