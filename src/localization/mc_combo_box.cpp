/*
 * Builds the language picker and runs its panel of buttons. Pointer events just set a flag; the
 * frame handler reads it, steps the panel's alpha and selects the closed or open frame. A click on
 * a button passes its language to the callback given at construction and then closes the panel at
 * once, without a fade. The panel is made in onCreate, which has to run before a button is added
 * or a frame is handled.
 */
#include "localization/mc_combo_box.h"

#include "localization/localization.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "runtime/text/unicode.h"
#include "runtime/timeline/library.h"

namespace brimlo {
namespace {

constexpr int CLOSED_FRAME = 1;
constexpr int OPEN_FRAME = 2;
constexpr double FADE_STEP = 0.5;
constexpr double BUTTON_NAME_SIZE = 12;
constexpr double CHOSEN_NAME_SIZE = 20;
/// The first row of buttons stands this far above the picker, and each next row this much higher.
constexpr double FIRST_ROW_Y = -26;
constexpr double ROW_PITCH = 23;
/// The band in which centred buttons are laid out.
constexpr double CENTRED_BAND = 150;

} // namespace

// The column count is raised to at least 1 because placeOf divides by it.
McComboBox::McComboBox(Localization& loc, ChangeLang eventChangeLang, int flagColumnNum,
                       std::string alignment)
    : _loc(loc),
      _eventChangeLang(std::move(eventChangeLang)),
      _flagColumnNum(std::max(1, flagColumnNum)),
      _alignment(std::move(alignment)) {
    addListener(PointerEvent::ROLL_OVER, {this, [this] { _selectPopUpShow = true; }});
    addListener(PointerEvent::ROLL_OUT, {this, [this] { _selectPopUpShow = false; }});
    addListener(Event::ADDED_TO_STAGE, {this, [this] {
                                            listenToFrames(true);
                                            _loc.redrawAreas();
                                        }});
    addListener(Event::REMOVED_FROM_STAGE, {this, [this] { listenToFrames(false); }});
}

// A hidden panel takes no taps, so it is hidden as well as clear until the pointer asks for it.
void McComboBox::onCreate() {
    _selectPopUp = std::make_shared<Sprite>();
    _selectPopUp->setName("selectPopUp");
    _selectPopUp->setAlpha(0);
    _selectPopUp->setVisible(false);
    addChild(_selectPopUp);
    listenToFrames(true);
}

void McComboBox::listenToFrames(bool listen) {
    if (listen)
        addListener(Event::ENTER_FRAME, {this, &McComboBox::onFrame});
    else
        removeListener(Event::ENTER_FRAME, {this, &McComboBox::onFrame});
}

void McComboBox::addLang(const LocLanguage& lang) {
    auto button = runtime().library().make<LanguageButton>(LanguageButton::CLIP, lang);
    _loc.writeInArea(button->txt(), lang.longName, 1, BUTTON_NAME_SIZE, true);
    // The handler keeps a plain reference to the button, which stays valid because _arrBtn shares
    // ownership and nothing here removes a button.
    button->msk().addListener(PointerEvent::CLICK, {this, [this, &pressed = *button] { choose(pressed); }});
    button->showFlag();
    _arrBtn.push_back(button);
    button->setPosition(placeOf(int(_arrBtn.size()) - 1, std::trunc(button->width())));
    _selectPopUp->addChildAt(button, 0);
}

// With 2 columns, index 3 falls in row 1, column 1. Centred buttons 60 wide start at (150 - 120) /
// 2 = 15, so that one stands at x 75, y -49.
Point McComboBox::placeOf(int index, double buttonWidth) const {
    const int row = index / _flagColumnNum;
    const int column = index - _flagColumnNum * row;
    const double left = _alignment == Localization::MENU_ALIGNMENT_LEFT
                            ? 0
                            : (CENTRED_BAND - _flagColumnNum * buttonWidth) / 2;
    return {left + column * buttonWidth, FIRST_ROW_Y - row * ROW_PITCH};
}

void McComboBox::onFrame() {
    if (!parent() || !visible())
        return;
    Sprite& panel = *_selectPopUp;
    if (_selectPopUpShow) {
        panel.setVisible(true);
        if (panel.alpha() < 1)
            panel.setAlpha(panel.alpha() + FADE_STEP);
    } else if (panel.alpha() > 0) {
        panel.setAlpha(panel.alpha() - FADE_STEP);
    } else {
        // Hiding waits for a frame after the alpha has reached zero, so the picker keeps its open
        // frame throughout the fade.
        panel.setVisible(false);
    }
    gotoAndStop(panel.visible() ? OPEN_FRAME : CLOSED_FRAME);
}

void McComboBox::choose(const LanguageButton& button) {
    _eventChangeLang(button.lang());
    closePanel();
}

void McComboBox::closePanel() {
    _selectPopUp->setAlpha(0);
    _selectPopUp->setVisible(false);
    // If the flag stayed set, the next frame would show the panel again while the pointer still
    // rests on the picker.
    _selectPopUpShow = false;
    gotoAndStop(CLOSED_FRAME);
}

void McComboBox::redrawChosenLang(const LocLanguage& lang) {
    auto& flag = child<MovieClip>("flag");
    // A language whose label the clip lacks leaves the earlier flag showing, while the name below
    // still changes.
    if (flag.hasLabel(lang.iconLabel))
        flag.gotoAndStop(lang.iconLabel);
    auto& txt = child<TextField>("txt");
    txt.setY(0);
    _loc.writeInArea(txt, toUpperCase(lang.longName), 1, CHOSEN_NAME_SIZE, true);
}

McComboBox* McComboBox::INS() {
    return _arrBtn.size() >= 2 ? this : nullptr;
}

} // namespace brimlo
