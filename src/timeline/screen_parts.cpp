/*
 * Gives small library clips their behaviour through frame scripts and binds each class to its
 * library names. bindScreenParts needs a running runtime, and a clip made from one of these names
 * then comes up as the bound class. A hint stops on its last frame, and its button sends it back
 * to play again.
 */
#include "timeline/screen_parts.h"

#include "boot/boot_up.h"
#include "runtime/runtime.h"
#include "runtime/timeline/library.h"
#include "timeline/dress_controller_panel.h"
#include "timeline/slot_panel.h"
#include "webgame/sound/music_controller.h"
#include "webgame/sound/music_name_defined.h"

#include <array>

namespace brimlo {

namespace {

/// The tool boards' hint animations, the board's hint clip shows one a frame; each ends with its replay.
constexpr std::array REPLAY_HINTS{"Symbol24_697", "Symbol26_708", "Symbol28_727", "Symbol30copy_733",
                                  "BoardHint5",   "BoardHint6",   "BoardHint7",   "BoardHint8",
                                  "Symbol34_718", "Symbol37_726", "BoardHint11"};

} // namespace

void ReplayHint::onCreate() {
    // The script sits on whatever frame is last, so one class serves hints of different lengths.
    addFrameScript(totalFrames(), [this] { atEnd(); });
}

void ReplayHint::atEnd() {
    stop();
    if (auto* button = find<Sprite>("play_mc")) {
        button->setHandCursor(true);
        button->addListener(PointerEvent::PRESS, {this, &ReplayHint::replay});
    }
}

void ReplayHint::replay() {
    MusicController::getInstance().playSound(MusicNameDefined::btn_click, 1);
    gotoAndPlay(REPLAY_FROM);
}

PrivacyHost::PrivacyHost() {
    addFrameScript(1, [this] { BootUp::instance().addConfigBtn(*this); });
}

HitArea::HitArea(bool button) {
    addFrameScript(1, [this, button] {
        // Alpha 0 hides the area but leaves it open to presses, which hiding it through visibility
        // would not.
        setAlpha(0);
        setHandCursor(button);
    });
}

ButtonLikeClip::ButtonLikeClip() {
    addFrameScript(1, [this] { setHandCursor(true); });
}

void bindScreenParts() {
    auto& library = runtime().library();
    for (const char* name : REPLAY_HINTS)
        library.bind<ReplayHint>(name);
    library.bind<PrivacyHost>("privacyTxtMc_48");
    // HitArea needs to be told whether it is a button, so these names are bound to factories
    // instead of the bare type.
    library.bind("Symbol3_779", [] { return std::make_shared<HitArea>(false); });
    library.bind("circleBlank_458", [] { return std::make_shared<HitArea>(true); });
    library.bind("rectBlank_568", [] { return std::make_shared<HitArea>(false); });
    library.bind<ButtonLikeClip>("元件236_27");
    library.bind<McSlotPanel>("McSlotPanel");
    library.bind<DressControllerPanel>(std::string(DressControllerPanel::LIBRARY_NAME));
    library.bind<McSlotDialog>("McSlotDialog");
}

} // namespace brimlo
