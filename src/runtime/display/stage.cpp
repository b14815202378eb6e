/*
 * Finds what a point hits by walking down the tree, turning the point into each object's own
 * coordinates on the way. The stage point goes along unchanged, because masks are tested against
 * it.
 */
#include "runtime/display/stage.h"

namespace brimlo {

DisplayObject& Stage::targetAt(Point point) {
    DisplayObject* target = targetIn(*this, point, point);
    return target ? *target : *this;
}

DisplayObject* Stage::targetIn(DisplayObject& object, Point inParent, Point stagePoint) {
    // A matrix without an inverse, such as one with a scale of 0, leaves no area to hit.
    const auto inverse = object.matrix().inverse();
    if (!inverse || !object.visible() || object.isMask())
        return nullptr;
    const Point local = inverse->apply(inParent);

    const auto* sprite = dynamic_cast<Sprite*>(&object);
    if (!sprite || !sprite->pointerChildren())
        return object.pointerEnabled() && object.coversLocal(local, stagePoint) ? &object : nullptr;
    if (object.mask() && !object.mask()->covers(stagePoint))
        return nullptr;

    // The list is bottom first, so the reverse walk lets the topmost hit win.
    const auto children = object.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (DisplayObject* target = (*child)->interactive() ? targetIn(**child, local, stagePoint) : nullptr)
            return target;

    const auto isHitArtwork = [&](const Ptr& child) {
        return !child->interactive() && targetIn(*child, local, stagePoint);
    };
    return object.pointerEnabled() && std::ranges::any_of(children, isHitArtwork) ? &object : nullptr;
}

} // namespace brimlo
