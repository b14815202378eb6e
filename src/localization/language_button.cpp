/*
 * Shows a language's flag by its frame label and switches frames as the pointer enters and leaves
 * the hit area, for a language row that it holds by reference and that must outlive it.
 */
#include "localization/language_button.h"

#include "platform/log.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"

namespace brimlo {
namespace {

constexpr int NORMAL_FRAME = 1;
constexpr int HOVER_FRAME = 2;

} // namespace

TextField& LanguageButton::txt() const {
    return child<TextField>("txt");
}

MovieClip& LanguageButton::msk() const {
    return child<MovieClip>("msk");
}

void LanguageButton::onCreate() {
    msk().addListener(PointerEvent::OVER, {this, [this] { hover(true); }});
    msk().addListener(PointerEvent::OUT, {this, [this] { hover(false); }});
}

void LanguageButton::hover(bool over) {
    const int frame = over ? HOVER_FRAME : NORMAL_FRAME;
    // A repeated event finds the frame already right and leaves the clip alone.
    if (currentFrame() != frame)
        gotoAndStop(frame);
}

void LanguageButton::showFlag() {
    auto& flag = child<MovieClip>("flag");
    if (flag.hasLabel(m_lang.iconLabel))
        return flag.gotoAndStop(m_lang.iconLabel);
    runtime().platform().log.trace("[Localization] flag clip missing: " + m_lang.iconLabel);
    flag.gotoAndStop(NO_FLAG);
}

} // namespace brimlo
