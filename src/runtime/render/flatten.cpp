/*
 * Walks an object and its descendants depth first, appending an item for each leaf that shows, so
 * later items lie on top. `addObject` decides for each object: a plain one adds its leaves
 * straight to the list at hand, while one with a mask, filters or a bitmap cache goes through
 * `addGroup`, which gathers them in lists nested inside a single item. Matrix and colour are
 * combined on the way down, and the viewport narrows to a mask and widens for filters.
 */
#include "runtime/render/draw_list.h"

#include "runtime/display/sprite.h"
#include "runtime/render/pixel_filters.h"
#include "runtime/render/renderer.h"

#include <string>

namespace brimlo {

namespace {

/// Snapping, shared rasters and smoothing can each take a picture a little beyond its exact place.
constexpr double EDGE_ALLOWANCE = 3;
/// Each filter passes over the whole of its object's picture: a long list of them takes more than a frame.
constexpr std::size_t MOST_FILTERS = 8;

std::vector<Filter> drawnFilters(const DisplayObject& object) {
    const std::vector<Filter>& filters = object.filters();
    if (filters.size() <= MOST_FILTERS)
        return filters;
    traceLeftOut("the filters of " + object.name() + " beyond the first " + std::to_string(MOST_FILTERS));
    return {filters.begin(), filters.begin() + MOST_FILTERS};
}

void addObject(DrawList& list, const DisplayObject& object, const Matrix& matrix, const ColorTransform& color,
               const Viewport& viewport);

Rect areaOf(const DrawList& list) {
    Rect all;
    for (const DrawItem& item : list)
        all = all.united(item.area);
    return all;
}

void addLeaf(DrawList& list, const DisplayObject& leaf, const Matrix& matrix, const ColorTransform& color,
             const Viewport& viewport) {
    const Rect exact = matrix.apply(leaf.paintBounds());
    if (exact.empty() || !matrix.inverse())
        return;
    // An enlarged bitmap is smoothed half of one of its own pixels beyond its edge.
    const double allowance =
        EDGE_ALLOWANCE +
        (std::abs(matrix.a) + std::abs(matrix.c) + std::abs(matrix.b) + std::abs(matrix.d)) / 4;
    // At a scale of 8 without rotation the allowance is 3 + (8 + 8) / 4 = 7 pixels to each side.
    const Rect area = exact.inflated(allowance, allowance).roundedOut().intersection(viewport.area);
    if (!area.empty())
        list.push_back({&leaf, leaf.id(), leaf.contentRevision(), matrix, color, area});
    else if (viewport.nearby &&
             exact.intersects(viewport.area.inflated(viewport.area.width / 2, viewport.area.height / 2)))
        viewport.nearby->push_back({&leaf, leaf.id(), matrix});
}

// The object's own picture goes below its children. Masks are passed over, since the object that
// they cut lists them through `flattenMask`.
void addContent(DrawList& list, const DisplayObject& object, const Matrix& matrix,
                const ColorTransform& color, const Viewport& viewport) {
    addLeaf(list, object, matrix, color, viewport);
    for (const auto& child : object.children())
        if (child->visible() && !child->isMask())
            addObject(list, *child, child->matrix().then(matrix), child->colorTransform().then(color),
                      viewport);
}

// Leads from the mask to the space it shares with the masked object, back into that object's own
// space, and on through `matrix`. With the mask at x 30, the object at 10 and `matrix` putting it
// at 110, the mask lands at 30 - 10 + 110 = 130.
DrawList flattenMask(const DisplayObject& masked, const Matrix& matrix, const Viewport& viewport) {
    // Between siblings the ancestors do not matter, and may well be scaled to nothing.
    const DisplayObject& mask = *masked.mask();
    const bool siblings = mask.parent() == masked.parent();
    const auto toMasked = (siblings ? masked.matrix() : masked.stageMatrix()).inverse();
    if (!toMasked)
        return {};
    return flatten(mask, (siblings ? mask.matrix() : mask.stageMatrix()).then(*toMasked).then(matrix), {},
                   viewport);
}

void addGroup(DrawList& list, const DisplayObject& object, const Matrix& matrix, const ColorTransform& color,
              Viewport viewport) {
    DrawItem group{.id = object.id(), .filters = drawnFilters(object)};
    // `paintGroup` copies a cached picture and looks no further, so an object with a mask or
    // filters must not get `cache`.
    if (object.cachesAsBitmap() && !object.mask() && group.filters.empty())
        group.cache = &object;
    if (object.mask()) {
        group.mask = flattenMask(object, matrix, viewport);
        viewport.area = areaOf(group.mask);
        if (group.filters.empty())
            group.masked = &object;
    }
    // Filters see the object's own colours, and what they add fades and tints along with it.
    const bool filtered = !group.filters.empty();
    group.color = filtered ? color : ColorTransform{};
    const Point spread = spreadOf(group.filters, viewport.scale);
    // With a spread of 5, a viewport from 0 to 100 takes in content from -5 to 105, as its blur
    // reaches into view.
    addContent(group.content, object, matrix, filtered ? ColorTransform{} : color,
               {viewport.area.inflated(spread.x, spread.y), viewport.scale});
    group.area = areaOf(group.content).inflated(spread.x, spread.y).intersection(viewport.area);
    if (!group.content.empty() && !group.area.empty())
        list.push_back(std::move(group));
}

void addObject(DrawList& list, const DisplayObject& object, const Matrix& matrix, const ColorTransform& color,
               const Viewport& viewport) {
    // An offset above 0 can still show what a multiplier of 0 hides, so both are checked before
    // the whole subtree is dropped.
    if (color.alpha.multiplier <= 0 && color.alpha.offset <= 0)
        return;
    if (object.mask() || !object.filters().empty() || object.cachesAsBitmap())
        addGroup(list, object, matrix, color, viewport);
    else
        addContent(list, object, matrix, color, viewport);
}

} // namespace

DrawList flatten(const DisplayObject& source, const Matrix& matrix, const ColorTransform& color,
                 const Viewport& viewport) {
    DrawList list;
    addObject(list, source, matrix, color, viewport);
    return list;
}

Point spreadOf(const std::vector<Filter>& filters, Point scale) {
    Point spread;
    // Each filter works on the result of the one before, so the margins add up. Rounding waits for
    // the sum: 2.4 and 2.4 make 5, not 6.
    for (const Filter& filter : filters)
        spread = spread + filterMargin(filter, scale);
    return {std::ceil(spread.x), std::ceil(spread.y)};
}

} // namespace brimlo
