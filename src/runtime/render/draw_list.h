// The display tree flattened into what has to be painted, bottom first, in pixels.
#pragma once

#include "platform/clock.h"
#include "runtime/display/display_object.h"

namespace brimlo {

struct DrawItem;
using DrawList = std::vector<DrawItem>;

/// A leaf, or a group: an object whose content is put together apart because of a mask or filters.
struct DrawItem {
    const DisplayObject* leaf = nullptr; ///< null for a group; not to be followed after the frame
    std::uint64_t id = 0;
    std::uint64_t revision = 0;
    Matrix matrix{};
    ColorTransform color{};
    Rect area{}; ///< every pixel that it may touch
    /// Until then the leaf counts as zooming.
    std::optional<Milliseconds> zoomEnd{};

    DrawList content{};
    DrawList mask{};
    std::vector<Filter> filters{};
    /// The object whose kept picture paints this group, if it keeps one.
    const DisplayObject* cache = nullptr;
    /// The masked object whose group this is, which keeps the masked picture while neither part changes.
    const DisplayObject* masked = nullptr;
};

/// The kept picture of an object that caches as a bitmap, and the content that it shows.
struct GroupCache {
    Surface image;
    Rect area; ///< where it lies, in pixels
    Point scale;
    DrawList shown;
    std::uint64_t pass = 0; ///< the painting in which it was last brought up to date
    DrawList shownMask;     ///< for a masked group, the mask that `image` was cut with
    int stillPasses = 0;    ///< for a masked group, how many paintings in a row found it unchanged
};

/// A leaf just out of view, and how it would be painted.
struct NearbyLeaf {
    const DisplayObject* leaf = nullptr; ///< not to be followed after the frame
    std::uint64_t id = 0;
    Matrix matrix{};
};

/// Where a list is painted.
struct Viewport {
    Rect area;
    Point scale; ///< pixels per stage unit, for the lengths of filters
    /// Collects the leaves that lie no further than half the viewport out of it, when given.
    std::vector<NearbyLeaf>* nearby = nullptr;
};

/// Lists `source` through `matrix` and `color`, which take the place of its own. What cannot be seen in
/// the viewport is left out.
DrawList flatten(const DisplayObject& source, const Matrix& matrix, const ColorTransform& color,
                 const Viewport& viewport);

/// Begins painting a new list, over as many areas as need it: kept pictures are brought up to date once.
void startPaintPass();

/// Paints the part of the list that lies in the viewport; the context's units are pixels.
void paint(cairo_t* context, const DrawList& list, const Viewport& viewport);

/// How far the filters together spread a picture to each side, in whole pixels.
Point spreadOf(const std::vector<Filter>& filters, Point scale);

} // namespace brimlo
