#include "webgame/widgets/music_button.h"

#include "webgame/sound/music_controller.h"
#include "webgame/sound/music_name_defined.h"

namespace brimlo {

void MusicButton::onCreate() {
    addListener(PointerEvent::CLICK, {this, &MusicButton::toggle});
    addListener(Event::ENTER_FRAME, {this, &MusicButton::showState});
    showState();
}

void MusicButton::toggle() {
    MusicController& sound = MusicController::getInstance();
    // The pop sounds only while the switch is on, so it goes before a switch-off and after a switch-on.
    const bool on = !sound.isRunning();
    if (!on)
        sound.playSound(MusicNameDefined::btn_click, 1);
    sound.setIsRunning(on);
    if (on)
        sound.playSound(MusicNameDefined::btn_click, 1);
    showState();
}

void MusicButton::showState() {
    gotoAndStop(MusicController::getInstance().isRunning() ? ON : OFF);
}

} // namespace brimlo
