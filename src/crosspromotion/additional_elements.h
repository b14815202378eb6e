// The pictures and texts that a frame template adds over the house interstitial's frame.
#pragma once

#include "runtime/core/json.h"
#include "runtime/display/display_object.h"

#include <vector>

namespace brimlo {

struct FrameLayout;
class PicLoader;
class Sprite;

class AdditionalElements {
public:
    /// Puts the template's elements on top of `clip`, in their order, after taking away the last ones; the
    /// first sixteen only.
    /// Elements of an unknown type are skipped, and so are keys that name no property or hold a value
    /// that the property cannot take.
    void build(const Json& elements, Sprite& clip, const FrameLayout& layout, PicLoader& pictures);
    /// Takes the elements off their clip and forgets them.
    void clear();
    const std::vector<DisplayObject::Ptr>& shown() const { return m_elements; }

    /// Glow and drop-shadow filters, with the usual values for what a description leaves out, at most four
    /// and with their lengths held to what the design can use. `build` gives at most eight to all elements.
    static std::vector<Filter> filtersOf(const Json& descriptions);

private:
    static DisplayObject::Ptr pictureOf(const Json& element, PicLoader& pictures);
    static DisplayObject::Ptr textOf(const Json& element);

    std::vector<DisplayObject::Ptr> m_elements;
};

} // namespace brimlo
