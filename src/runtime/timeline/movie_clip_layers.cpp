// How a clip keeps its children in step with the layers of its current frame.
#include "runtime/timeline/movie_clip.h"

#include "runtime/display/shape.h"
#include "runtime/runtime.h"
#include "runtime/timeline/clip_definition.h"
#include "runtime/timeline/flipbook.h"
#include "runtime/timeline/library.h"

#include <utility>

namespace brimlo {
namespace {

DisplayObject::Ptr makeText(const TextContent& content) {
    auto field = std::make_shared<TextField>();
    field->setSize(content.width, content.height);
    field->setDefaultFormat(content.format);
    field->setOutline(content.outline);
    field->setWordWrap(content.wrap);
    field->setText(content.text);
    return field;
}

DisplayObject::Ptr makeFigure(const FigureContent& content) {
    auto shape = std::make_shared<Shape>();
    if (content.ellipse)
        shape->fillEllipse(content.area, content.color);
    else
        shape->fillRect(content.area, content.color, 1, content.cornerRadius);
    return shape;
}

/// Artwork with a name is there for code, which expects a clip that takes pointer input and children.
DisplayObject::Ptr wrappedIfNamed(const Layer& layer, DisplayObject::Ptr artwork) {
    if (layer.name.empty())
        return artwork;
    auto clip = std::make_shared<MovieClip>();
    clip->addChild(std::move(artwork));
    return clip;
}

} // namespace

// `arriveAt` runs this for all layers before it places anything, so that departing instances no
// longer count in `depthFor`.
void MovieClip::removeInstance(std::size_t layer) {
    if (!m_slots[layer].placed || m_definition->layers[layer].standsOn(m_frame))
        return;
    const Ptr instance = instanceOf(layer);
    // The slot is cleared before `removeChild`, because a listener may move the clip again and
    // fill it anew; clearing it afterwards would lose that instance. The local pointer keeps the
    // old one alive.
    m_slots[layer] = {};
    if (!instance)
        return;
    removeChild(*instance);
    // A listener of the removal may have given it a new home.
    if (!instance->parent())
        instance->discard();
}

void MovieClip::placeInstance(std::size_t layer) {
    if (!m_definition->layers[layer].standsOn(m_frame))
        return;
    Slot& slot = m_slots[layer];
    // The first arrival makes the instance, and later frames of the layer just pose it again. The
    // flag is set before that work, so a nested move does not place a second one.
    if (std::exchange(slot.placed, true)) {
        if (const Ptr instance = instanceOf(layer))
            pose(layer, *instance);
        return;
    }
    const Ptr instance = makeInstance(m_definition->layers[layer], slot);
    slot.instance = instance;
    // Name and pose come before `addChildAt`, so that listeners find the instance ready. `pose` in
    // turn needs the slot that `makeInstance` has filled.
    instance->setName(m_definition->layers[layer].name);
    pose(layer, *instance);
    addChildAt(instance, depthFor(layer));
}

DisplayObject::Ptr MovieClip::makeInstance(const Layer& layer, Slot& slot) {
    if (const auto* picture = std::get_if<PictureContent>(&layer.content))
        return wrappedIfNamed(layer, std::make_shared<Picture>(picture->file));
    if (const auto* figure = std::get_if<FigureContent>(&layer.content))
        return wrappedIfNamed(layer, makeFigure(*figure));
    if (const auto* text = std::get_if<TextContent>(&layer.content))
        return makeText(*text);
    if (const auto* pictures = std::get_if<FlipbookContent>(&layer.content)) {
        const auto flipbook = std::make_shared<Flipbook>(pictures->files);
        // Kept apart from the instance, which is the wrapping clip when the layer has a name.
        slot.flipbook = flipbook;
        return wrappedIfNamed(layer, flipbook);
    }
    const auto clip = runtime().library().buildFor(layer);
    // `startChildren` starts the clip through this pointer once the frame's layers are in place.
    slot.unstarted = clip;
    return clip;
}

void MovieClip::applyMask(std::size_t layer) {
    // The mask's layer may come later in the list, so `arriveAt` applies masks after its placing
    // step. An instance gets its mask once; `removeInstance` resets the flag along with the slot.
    const auto mask = m_definition->layers[layer].mask;
    if (!mask || !m_slots[layer].placed || std::exchange(m_slots[layer].masked, true))
        return;
    if (const Ptr instance = instanceOf(layer))
        instance->setMask(instanceOf(*mask));
}

void MovieClip::pose(std::size_t layer, DisplayObject& instance) {
    const Layer& authored = m_definition->layers[layer];
    for (const auto& [property, track] : authored.tracks)
        instance.animate(property, track.at(m_frame));
    if (!authored.tint.empty())
        instance.animateTint(authored.tint.at(m_frame));
    // Tracks take the clip's own frame, but pages count from the layer's start: at frame 7, a
    // layer that starts on 5 shows page 2. `turnTo` holds the last page if the run is shorter.
    if (const auto flipbook = m_slots[layer].flipbook.lock())
        flipbook->turnTo(m_frame - authored.firstFrame);
}

/// Just over the layer below, so that what code has put on top stays there; but never over the layer
/// above, in case code has raised the one below.
int MovieClip::depthFor(std::size_t layer) const {
    Ptr below;
    for (std::size_t other = layer; other > 0 && !below; --other)
        below = instanceOf(other - 1);
    Ptr above;
    for (std::size_t other = layer + 1; other < m_slots.size() && !above; ++other)
        above = instanceOf(other);
    // With the children [low, high, extra] the depth is min(1, 1), between the two layers. Had
    // code raised the lower one to give [high, extra, low], min(3, 0) puts the new instance under
    // the higher.
    const int depth = below ? childIndex(*below) + 1 : 0;
    return above ? std::min(depth, childIndex(*above)) : depth;
}

DisplayObject::Ptr MovieClip::instanceOf(std::size_t layer) const {
    // The result is null once the instance is gone or has another parent, so callers leave alone
    // what code has taken away.
    Ptr instance = m_slots[layer].instance.lock();
    return instance && instance->parent() == this ? instance : nullptr;
}

} // namespace brimlo
