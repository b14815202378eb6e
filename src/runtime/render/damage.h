// Finds the areas of the screen in which two draw lists differ.
#pragma once

#include "runtime/render/draw_list.h"

namespace brimlo {

class Damage {
public:
    explicit Damage(Milliseconds now) : m_now(now) {}
    /// Compares lists whose zooms are already known, as a kept picture does with the content it shows.
    static Damage ofKnownZooms() {
        Damage damage(Milliseconds{0});
        damage.m_followsZooms = false;
        return damage;
    }

    /// Also marks the items of `after` whose scale is on the move.
    void compare(const DrawList& before, DrawList& after);
    void add(Rect area);

    /// A few rectangles that do not overlap.
    const std::vector<Rect>& areas() const { return m_areas; }
    /// False while something zooms: it will want a sharp picture once it rests.
    bool settled() const { return m_settled; }

private:
    void compareItems(const DrawItem& before, DrawItem& after);
    bool contentDiffers(const DrawItem& before, DrawItem& after);
    void addChangedContent(const DrawItem& before, const DrawItem& after);
    void followZoom(const DrawItem& before, DrawItem& after);

    Milliseconds m_now;
    std::vector<Rect> m_areas;
    bool m_settled = true;
    bool m_followsZooms = true;
};

} // namespace brimlo
