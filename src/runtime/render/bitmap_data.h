// A block of pixels that can be drawn into, read, filtered and shared between bitmaps on the stage.
#pragma once

#include "runtime/core/geometry.h"
#include "runtime/render/cairo_handles.h"
#include "runtime/render/filter.h"

#include <deque>
#include <map>
#include <optional>

namespace brimlo {

class DisplayObject;

class BitmapData {
public:
    /// Throws `std::invalid_argument` for a size below 1 or an absurd one.
    BitmapData(int width, int height, bool transparent = true, Argb fill = 0);

    static bool allowsSize(std::int64_t width, std::int64_t height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rect rect() const { return {0, 0, double(m_width), double(m_height)}; }
    bool transparent() const { return m_transparent; }

    /// Outside the bitmap reading gives 0 and writing does nothing.
    Argb pixel(int x, int y) const;
    void setPixel(int x, int y, Argb color);
    void fillRect(const Rect& area, Argb color);
    void applyFilter(const Filter& filter);
    std::shared_ptr<BitmapData> clone() const;

    /// Draws `source` in its own coordinates through `matrix`; its own position, colour transform and
    /// visibility do not count.
    void draw(const DisplayObject& source, const Matrix& matrix = {}, const ColorTransform& color = {});

    /// Always ARGB32. Call `markChanged` after writing to it.
    cairo_surface_t* surface() const { return m_surface.get(); }
    /// `area` is where the pixels changed, when it is known.
    void markChanged(std::optional<Rect> area = std::nullopt);
    /// Grows with every change of the pixels.
    std::uint64_t revision() const { return m_revision; }
    /// Where the pixels changed since `revision`, when that is known: the renderer repaints no more.
    std::optional<Rect> changedSince(std::uint64_t revision) const;

    /// The pixels resampled once to the size that these scales give, kept until the pixels change.
    cairo_surface_t* scaledCopy(double scaleX, double scaleY) const;

private:
    /// As the surface holds it: premultiplied, and opaque unless the bitmap is transparent.
    std::uint32_t stored(Argb color) const;

    int m_width;
    int m_height;
    bool m_transparent;
    Surface m_surface;
    std::uint64_t m_revision = 0;
    /// The areas of the latest changes, the latest last; none for a change whose area is unknown.
    std::deque<std::optional<Rect>> m_changes;
    mutable std::map<std::pair<double, double>, Surface> m_scaledCopies;
    mutable std::uint64_t m_scaledRevision = 0;
};

} // namespace brimlo
