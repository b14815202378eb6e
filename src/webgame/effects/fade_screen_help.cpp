#include "webgame/effects/fade_screen_help.h"

#include "runtime/display/shape.h"
#include "runtime/runtime.h"
#include "runtime/time/tweens.h"

namespace brimlo {

namespace {

constexpr Rgb WHITE = 0xFFFFFF;

} // namespace

void FadeScreenHelp::setStage(Sprite& target) {
    runtime().single<Target>().sprite = share(target);
}

Sprite* FadeScreenHelp::stage() {
    return runtime().single<Target>().sprite.lock().get();
}

void FadeScreenHelp::start() {
    Sprite* target = stage();
    if (!target)
        return;
    auto& flash = target->addChild(std::make_shared<Sprite>());
    // The new screen is ready under the flash, and a quick child's first tap should reach it.
    flash.setPointerInput(false);
    auto& square = flash.addChild(std::make_shared<Shape>());
    square.fillRect(Rect::fromEdges(-HALF_SIZE, -HALF_SIZE, HALF_SIZE, HALF_SIZE), WHITE);
    runtime().tweens().to(flash, FADE_TIME, {{Property::Alpha, 0}}).then(&flash, [&flash] {
        flash.removeFromParent();
    });
}

} // namespace brimlo
