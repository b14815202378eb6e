#include "runtime/render/damage.h"

#include <map>

namespace brimlo {

namespace {

/// Each area costs a walk through the whole list, but a few dozen small pieces scattered over the screen,
/// as falling confetti is, should not be merged into boxes that cover most of it.
constexpr std::size_t MOST_AREAS = 64;
constexpr Milliseconds ZOOM_REST{90};
constexpr double LEAST_ZOOM = 1e-6;
/// As far as smoothing and whole-pixel copies take a change beyond its exact place.
constexpr double CHANGE_ALLOWANCE = 3;

double sizeOf(const Rect& area) {
    return area.width * area.height;
}

} // namespace

void Damage::compare(const DrawList& before, DrawList& after) {
    std::size_t common = 0;
    for (; common < std::min(before.size(), after.size()) && before[common].id == after[common].id; ++common)
        compareItems(before[common], after[common]);

    std::map<std::uint64_t, std::size_t> unmatched;
    for (std::size_t index = common; index < before.size(); ++index)
        unmatched[before[index].id] = index;

    std::size_t highest = 0;
    for (DrawItem& item : std::span(after).subspan(common)) {
        const auto former = unmatched.extract(item.id);
        // It is new, or now lies above something that used to cover it.
        if (!former || former.mapped() < highest)
            add(item.area);
        if (former) {
            highest = std::max(highest, former.mapped());
            compareItems(before[former.mapped()], item);
        }
    }
    for (const auto& [id, index] : unmatched)
        add(before[index].area);
}

void Damage::compareItems(const DrawItem& before, DrawItem& after) {
    if (m_followsZooms)
        followZoom(before, after);
    if (contentDiffers(before, after) || before.leaf != after.leaf || before.matrix != after.matrix ||
        before.color != after.color || before.filters != after.filters ||
        before.mask.empty() != after.mask.empty() || (before.cache == nullptr) != (after.cache == nullptr) ||
        before.zoomEnd.has_value() != after.zoomEnd.has_value()) {
        add(before.area);
        add(after.area);
    } else if (before.revision != after.revision) {
        addChangedContent(before, after);
    }
}

// A leaf that was painted on in place, as a paint bitmap is, is repainted where it changed.
void Damage::addChangedContent(const DrawItem& before, const DrawItem& after) {
    const auto changed = after.leaf ? after.leaf->changedSince(before.revision) : std::nullopt;
    if (!changed) {
        add(before.area);
        return add(after.area);
    }
    const Matrix& matrix = after.matrix;
    const double allowance =
        CHANGE_ALLOWANCE +
        (std::abs(matrix.a) + std::abs(matrix.b) + std::abs(matrix.c) + std::abs(matrix.d)) / 4;
    const Rect area =
        matrix.apply(*changed).inflated(allowance, allowance).roundedOut().intersection(after.area);
    if (!area.empty())
        add(area);
}

bool Damage::contentDiffers(const DrawItem& before, DrawItem& after) {
    if (after.filters.empty()) {
        compare(before.content, after.content);
        compare(before.mask, after.mask);
        return false;
    }
    // A filter spreads any change, so the whole group is painted again.
    Damage inner(m_now);
    inner.m_followsZooms = m_followsZooms;
    inner.compare(before.content, after.content);
    inner.compare(before.mask, after.mask);
    m_settled = m_settled && inner.settled();
    return !inner.areas().empty();
}

void Damage::followZoom(const DrawItem& before, DrawItem& after) {
    if (before.matrix != after.matrix &&
        distance(before.matrix.stretch(), after.matrix.stretch()) > LEAST_ZOOM)
        after.zoomEnd = m_now + ZOOM_REST;
    else if (before.zoomEnd && *before.zoomEnd > m_now)
        after.zoomEnd = before.zoomEnd;
    m_settled = m_settled && !after.zoomEnd;
}

void Damage::add(Rect area) {
    auto partner = std::ranges::find_if(m_areas, [&](const Rect& other) { return other.intersects(area); });
    if (partner == m_areas.end() && m_areas.size() < MOST_AREAS)
        return m_areas.push_back(area);
    if (partner == m_areas.end())
        partner = std::ranges::min_element(
            m_areas, {}, [&](const Rect& other) { return sizeOf(other.united(area)) - sizeOf(other); });

    area = area.united(*partner);
    if (area == *partner)
        return;
    m_areas.erase(partner);
    add(area);
}

} // namespace brimlo
