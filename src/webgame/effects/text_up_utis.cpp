/*
 * Floats a number upwards from a place while it fades, then removes it, on a layer that must be
 * set first; until then, or once that layer is gone, calls do nothing.
 */
#include "webgame/effects/text_up_utis.h"

#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "runtime/time/tweens.h"

namespace brimlo {

void TextUpUtis::initContainer(Sprite& container) {
    runtime().single<Layer>().container = share(container);
}

void TextUpUtis::addText(int scroe, std::optional<Point> pt) {
    const auto container = runtime().single<Layer>().container.lock();
    if (!container)
        return;
    auto& field = container->addChild(std::make_shared<TextField>());
    field.setDefaultFormat({.font = std::string(FONT), .size = FONT_SIZE, .bold = true, .color = COLOR});
    // A box of no width that grows both ways keeps the number centred on its place.
    field.setWidth(0);
    field.setAutoSize(AutoSize::Center);
    // Keeps the passing number from catching presses meant for what lies under it.
    field.setPointerEnabled(false);
    field.setHtmlText("<font font-family='" + std::string(FONT) + "'>" + std::to_string(scroe) + "</font>");
    const Point place = pt.value_or(DEFAULT_PLACE);
    field.setPosition(place);
    // Y grows downwards, so subtracting RISE moves the field up. Each call makes its own field, so
    // several numbers can float at once, and the field leaves its layer when its tween ends.
    runtime()
        .tweens()
        .to(field, RISE_TIME, {{Property::Alpha, END_ALPHA}, {Property::Y, place.y - RISE}})
        .then(&field, [&field] { field.removeFromParent(); });
}

} // namespace brimlo
