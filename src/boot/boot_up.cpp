#include "boot/boot_up.h"

#include "platform/log.h"
#include "runtime/runtime.h"
#include "runtime/timeline/library.h"

#include <stdexcept>

namespace brimlo {

namespace {

/// Only `init` knows it, so that nothing else makes a gate.
constexpr int INIT_KEY = 0x600d;
constexpr int PRELOADER_BAR_FRAME = 1;

struct TheGate {
    std::shared_ptr<BootUp> gate;
};

void trace(std::string_view line) {
    runtime().platform().log.trace("[BootUp] " + std::string(line));
}

} // namespace

BootUp& BootUp::init() {
    auto& held = runtime().single<TheGate>();
    if (!held.gate)
        held.gate = std::make_shared<BootUp>(INIT_KEY);
    return *held.gate;
}

BootUp& BootUp::instance() {
    auto& held = runtime().single<TheGate>();
    if (!held.gate)
        throw std::logic_error("Call init method first");
    return *held.gate;
}

BootUp::BootUp(int key) {
    if (key != INIT_KEY)
        throw std::logic_error("Instantiate with init() first");
    addListener(Event::ENTER_FRAME, {this, &BootUp::onEnterFrame});
}

void BootUp::addConfigBtn(Sprite& holder) {
    holder.addChild(runtime().library().make(CONFIG_BUTTON_CLIP));
}

void BootUp::onEnterFrame() {
    // The first frame on which the gate stands; there is no consent script to run on this build.
    removeListener(Event::ENTER_FRAME, {this, &BootUp::onEnterFrame});
    finish();
}

void BootUp::finish() {
    if (auto* bar = parent() ? parent()->find<MovieClip>("bar_content") : nullptr) {
        bar->setVisible(true);
        bar->gotoAndStop(PRELOADER_BAR_FRAME);
    }
    m_isInit = true;
    trace("consent settled");
    dispatch(Event(CONSENT_ACQUIRE));
}

} // namespace brimlo
