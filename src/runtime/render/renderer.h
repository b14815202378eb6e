// Keeps a screen surface up to date with the stage, repainting only what changed.
#pragma once

#include "runtime/core/color_transform.h"
#include "runtime/core/geometry.h"
#include "runtime/render/cairo_handles.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace brimlo {

class DisplayObject;
class Stage;
struct DrawItem;
struct NearbyLeaf;

class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Stretches the stage over `screen`, an RGB24 or ARGB32 image that still holds the last picture.
    /// Returns the repainted areas in pixels: none while nothing changes.
    std::vector<Rect> render(const Stage& stage, cairo_surface_t* screen);
    /// The screen's pixels were lost: the next `render` paints all of it.
    void invalidate() { m_screen = {}; }

private:
    void prepare(const std::vector<NearbyLeaf>& nearby);

    std::vector<DrawItem> m_shown;
    /// How the leaves just out of view were stretched on the last frame.
    std::unordered_map<std::uint64_t, Point> m_nearbyStretches;
    Rect m_screen;
    std::uint64_t m_revision = 0;
    bool m_settled = true;
};

/// Paints `source` over `image`, as `BitmapData::draw` describes, and returns the pixels it may have touched.
Rect drawObject(cairo_surface_t* image, const DisplayObject& source, const Matrix& matrix,
                const ColorTransform& color);

/// Traces in one short line what could not be drawn and was left out, unless the line before said the same:
/// what cannot be drawn on one frame cannot on the next either.
void traceLeftOut(std::string_view what);

/// Tells the renderer that something on the stage may look different.
void noteDisplayChange();
/// Rises with every `noteDisplayChange`.
std::uint64_t displayRevisionNow();

} // namespace brimlo
