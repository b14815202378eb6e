/*
 * Describes objects of the display tree and finds where they can be pressed. Paths are built by
 * climbing from the object to the stage, searches by walking down. For a press point, the visible
 * area is sampled from its centre outwards, and each sample is put to the stage's own hit test, so
 * whatever covers the object counts.
 */
#include "app/drive/inspection.h"

#include "runtime/text/text_field.h"
#include "runtime/timeline/movie_clip.h"

namespace brimlo {

namespace {

/// Samples from the centre to an edge: a quick search, then one that finds slivers too.
constexpr std::array SEARCH_STEPS{32, 160};
constexpr double EDGE_MARGIN = 2;

// The object must have a parent, so the stage itself cannot be passed. The stage is left out of
// the path: an unnamed child at index 2 of "home" becomes "home.#2". Asking the parent's own
// `find` shows whether the name really leads to this object and not to a namesake.
std::string pathOf(const DisplayObject& object) {
    const Sprite& parent = *object.parent();
    const bool nameLeadsHere = !object.name().empty() && parent.find(object.name()) == &object;
    const std::string step = nameLeadsHere ? object.name() : "#" + std::to_string(parent.childIndex(object));
    return parent.parent() ? pathOf(parent) + "." + step : step;
}

Json childNames(const DisplayObject& object) {
    Json names = Json::array();
    for (const auto& child : object.children())
        names.push_back(child->name());
    return names;
}

void collect(const DisplayObject& parent, std::string_view name, std::vector<const DisplayObject*>& found) {
    for (const auto& child : parent.children()) {
        if (child->name() == name || child->className() == name)
            found.push_back(child.get());
        // Matches are searched as well, so a parent comes before any matches nested in it.
        collect(*child, name, found);
    }
}

std::vector<Point> gridFromCentre(const Rect& area, int steps) {
    const Point centre = area.centre();
    // An area 640 wide with 32 steps is sampled every 10 units. The spacing never falls below 1,
    // so for small areas the outer samples land outside and are dropped.
    const Point spacing{std::max(1.0, area.width / 2 / steps), std::max(1.0, area.height / 2 / steps)};
    std::vector<Point> points;
    for (int row = -steps; row <= steps; ++row) {
        for (int column = -steps; column <= steps; ++column) {
            const Point point = centre + Point{column * spacing.x, row * spacing.y};
            if (area.contains(point))
                points.push_back(point);
        }
    }
    // Squared distance gives the same order as distance. The stable sort keeps equally distant
    // points in row order, so the same area gives the same sequence.
    std::ranges::stable_sort(points, {}, [centre](Point point) {
        const Point offset = point - centre;
        return offset.x * offset.x + offset.y * offset.y;
    });
    return points;
}

bool reaches(Stage& stage, Point point, const DisplayObject& object) {
    const DisplayObject* target = &stage.targetAt(point);
    // Climbs from the hit object, so a hit on a descendant counts as reaching `object`.
    while (target && target != &object)
        target = target->parent();
    return target != nullptr;
}

bool reachesAround(Stage& stage, Point point, const DisplayObject& object) {
    constexpr std::array<Point, 4> OFFSETS{
        {{-EDGE_MARGIN, 0}, {EDGE_MARGIN, 0}, {0, -EDGE_MARGIN}, {0, EDGE_MARGIN}}};
    return std::ranges::all_of(OFFSETS, [&](Point offset) { return reaches(stage, point + offset, object); });
}

/// Prefers a point clear of the edge, which still hits once it has been rounded.
std::optional<Point> firstReaching(Stage& stage, const std::vector<Point>& points,
                                   const DisplayObject& object) {
    std::optional<Point> onEdge;
    for (const Point point : points) {
        if (!reaches(stage, point, object))
            continue;
        if (reachesAround(stage, point, object))
            return point;
        // Keeps the first, most central point that hits. A strip 3 units wide cannot pass the
        // margin test on both sides, so it is this point that gets returned.
        onEdge = onEdge.value_or(point);
    }
    return onEdge;
}

} // namespace

Json describe(const DisplayObject& object) {
    const auto* clip = dynamic_cast<const MovieClip*>(&object);
    const auto* field = dynamic_cast<const TextField*>(&object);
    const Point origin = object.localToGlobal();
    const Rect bounds = object.stageBounds();
    return {{"path", pathOf(object)},
            {"name", object.name()},
            {"class", object.className()},
            {"frame", clip ? clip->currentFrame() : 1},
            {"frames", clip ? clip->totalFrames() : 1},
            {"shown", object.shown()},
            {"alpha", object.alpha()},
            {"x", object.x()},
            {"y", object.y()},
            {"origin", {origin.x, origin.y}},
            {"bounds", {bounds.x, bounds.y, bounds.width, bounds.height}},
            {"text", field ? Json(field->text()) : Json()},
            {"children", childNames(object)}};
}

std::vector<const DisplayObject*> findAll(const DisplayObject& top, std::string_view name) {
    std::vector<const DisplayObject*> found;
    collect(top, name, found);
    return found;
}

std::optional<Point> pressPoint(Stage& stage, const DisplayObject& object) {
    const Rect area = object.stageBounds().intersection({0, 0, Stage::WIDTH, Stage::HEIGHT});
    if (area.empty() || !object.shown() || !object.interactive())
        return std::nullopt;
    // The finer grid is tried only if the coarse one hits nothing at all; even an edge point from
    // the first pass ends the search.
    for (const int steps : SEARCH_STEPS) {
        if (const auto point = firstReaching(stage, gridFromCentre(area, steps), object))
            return point;
    }
    return std::nullopt;
}

} // namespace brimlo
