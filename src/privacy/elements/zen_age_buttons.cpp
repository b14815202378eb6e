/*
 * Takes an age from the buttons of an authored clip and judges it. Set-up on the stage wires each
 * press to pick or back, and both change the entry text and end in updAge. That step derives the
 * number, the verdict and the display from the text, so the text is the one source of the three.
 * Scripts may overwrite the number or the verdict, but the next updAge replaces what they wrote.
 */
#include "privacy/elements/zen_age_buttons.h"

#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/library.h"

#include <cmath>

namespace brimlo {

using consent::Value;

namespace {

constexpr std::string_view BACK_BUTTON = "bb";
constexpr std::string_view BACK_LABEL = "←";
constexpr std::string_view ENTRY_FIELD = "txt_age";
constexpr std::string_view LABEL_FIELD = "txt";
constexpr std::string_view ADULT_MARK = "+";
constexpr std::string_view MARKED_AGE = "18";

void label(Sprite& button, std::string_view text) {
    if (auto* field = button.find<TextField>(LABEL_FIELD))
        field->setText(text);
}

} // namespace

ZenAgeButtons::ZenAgeButtons(Kind kind) : m_kind(kind) {
    addListener(Event::ADDED_TO_STAGE, {this, [this] {
                                            // The event can come again when the element is put
                                            // back on the stage; the test keeps the first clip and
                                            // its entry and avoids a second set of buttons.
                                            if (!mc)
                                                setUp();
                                        }});
}

void ZenAgeButtons::setUp() {
    mc = runtime().library().make(m_kind.clip);
    mc->setName("mc");
    addChild(mc);
    bool complete = true;
    // Buttons are wired from the highest number down. If the keypad lacks "b4", then b9 to b5
    // work, while b3 to b0 and the back button get neither label nor listener.
    for (int n = m_kind.lastButton; n >= 0; --n) {
        auto* button = mc->find<Sprite>("b" + std::to_string(n));
        if (!button && m_kind.stopAtMissing) {
            complete = false;
            break;
        }
        if (button)
            wire(*button, labelOf(n), false);
    }
    if (auto* backButton = complete ? mc->find<Sprite>(BACK_BUTTON) : nullptr)
        wire(*backButton, BACK_LABEL, true);
    updAge();
}

std::string ZenAgeButtons::labelOf(int button) const {
    if (m_kind.appends)
        return std::to_string(button);
    // The list counts against the button numbers: with 19 as the last button, b19 reads "0", b1
    // reads "18+" and b0 reads "19".
    std::string age = std::to_string(m_kind.lastButton - button);
    return age == MARKED_AGE ? age + std::string(ADULT_MARK) : age;
}

void ZenAgeButtons::wire(Sprite& button, std::string_view text, bool isBack) {
    label(button, text);
    if (isBack) {
        button.addListener(PointerEvent::PRESS, {this, [this] { back(); }});
    } else {
        // The listener holds its own string because the view passed in points to a temporary label
        // that is gone after set-up.
        button.addListener(PointerEvent::PRESS, {this, [this, picked = std::string(text)] { pick(picked); }});
    }
}

void ZenAgeButtons::pick(const std::string& picked) {
    if (m_kind.appends) {
        // With two digits in place a further press changes nothing; the back button has to make
        // room first.
        if (int(_strYear.size()) >= MAX_DIGITS)
            return;
        _strYear += picked;
    } else {
        // The cut turns "18+" into "18", so the plus never reaches the number conversion.
        _strYear = picked.substr(0, MAX_DIGITS);
    }
    updAge();
}

// The keypad takes one digit back; the list clears the whole entry.
void ZenAgeButtons::back() {
    if (_strYear.empty())
        return;
    if (m_kind.appends)
        _strYear.pop_back();
    else
        _strYear.clear();
    updAge();
}

void ZenAgeButtons::updAge() {
    yearUser = _strYear.empty() ? 0 : consent::toInt32(consent::toNumber(Value(_strYear)));
    auto* display = mc ? mc->find<TextField>(ENTRY_FIELD) : nullptr;
    if (display) {
        // Puts back the plus that pick cut off, for the list alone; 18 typed on the keypad is
        // shown bare.
        const bool marked = !m_kind.appends && _strYear == MARKED_AGE;
        display->setText(_strYear + (marked ? std::string(ADULT_MARK) : ""));
        display->setTextColor(ENTRY_COLOR);
    }
    // Cleared ahead of the tests, so both early returns leave it 0. An empty entry keeps the
    // normal colour, while an entry of "0" turns red.
    correctValue = 0;
    if (_strYear.empty())
        return;
    if (yearUser < MIN_AGE || yearUser > MAX_AGE) {
        if (display)
            display->setTextColor(WRONG_COLOR);
        return;
    }
    correctValue = 1;
}

// The judgement of an entry does not depend on the adult age; it is kept for the script alone.
void ZenAgeButtons::setAgeAdult(int age) {
    _ageAdult = age;
    updAge();
}

std::optional<Value> ZenAgeButtons::elementProperty(std::string_view name) {
    if (name == "userAge" || name == "yearUser")
        return Value(std::int32_t(yearUser));
    if (name == "correctValue")
        return Value(std::int32_t(correctValue));
    return std::nullopt;
}

bool ZenAgeButtons::setElementProperty(std::string_view name, const Value& value) {
    // Text that is no number counts as 0 here. Writing yearUser or correctValue changes that field
    // alone, without judging again or redrawing the entry.
    const int number = ScriptBounds::whole(value);
    if (name == "ageAdult")
        setAgeAdult(number);
    else if (name == "yearUser")
        yearUser = number;
    else if (name == "correctValue")
        correctValue = number;
    else
        return false;
    return true;
}

} // namespace brimlo
