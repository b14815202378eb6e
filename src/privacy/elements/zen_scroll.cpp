/*
 * Lets the user pick a year by moving a three-line text one year at a time. The clip and its
 * listeners come only when the element first reaches the stage. A press sets the mode, onFrame
 * gathers movement in _yMove while that mode lasts, and past the threshold it calls yearMove,
 * which shifts the year and redraws the text. A release on the stage returns the mode to Idle.
 */
#include "privacy/elements/zen_scroll.h"

#include "platform/clock.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/library.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace brimlo {

using consent::Value;

namespace {

constexpr std::string_view CLIP = "McScroll";

int currentYear() {
    const auto today = std::chrono::floor<std::chrono::days>(runtime().platform().clock.calendarTime());
    return int(std::chrono::year_month_day(today).year());
}

// A year past yearMax gives a blank line, not a missing one, so the text keeps its three rows.
std::string line(int year, int yearMax) {
    return (year > yearMax ? std::string() : std::to_string(year)) + "\n";
}

} // namespace

ZenScroll::ZenScroll() {
    addListener(Event::ADDED_TO_STAGE, {this, [this] {
                                            if (!mc)
                                                setUp();
                                        }});
}

void ZenScroll::setUp() {
    mc = runtime().library().make(CLIP);
    mc->setName("mc");
    addChild(mc);
    addListener(Event::ENTER_FRAME, {this, &ZenScroll::onFrame});
    addListener(PointerEvent::PRESS, {this, &ZenScroll::hndDragStart});
    // Listens on the stage, since the pointer may have left the element by the time it is
    // released.
    runtime().stage().addListener(PointerEvent::RELEASE, {this, &ZenScroll::hndRelease});
    mc->child<Sprite>("btnUp").addListener(PointerEvent::PRESS, {this, [this] { hold(Mode::UpHeld, -1); }});
    mc->child<Sprite>("btnDown").addListener(PointerEvent::PRESS,
                                             {this, [this] { hold(Mode::DownHeld, 1); }});
    _yearMax = currentYear();
    yearUser = _yearMax - _ageAdult;
    redrawTxtYear(true);
}

// The start form has no chosen year in the middle: with a current year of 2020 and an age of 18 it
// reads 2002, ---, 2003. After one step down the lines are 2002, 2003, 2004.
void ZenScroll::redrawTxtYear(bool startForm) {
    auto* field = mc ? mc->find<TextField>("txt") : nullptr;
    if (!field)
        return;
    const std::string first = startForm ? line(yearUser, _yearMax) : line(yearUser - 1, _yearMax);
    const std::string middle = startForm ? std::string(NO_YEAR) + "\n" : line(yearUser, _yearMax);
    field->setText(first + middle + line(yearUser + 1, _yearMax));
}

// The first step upward only brings the proposed year into the middle line.
void ZenScroll::yearMove(int shift) {
    if (!yearMoved && shift == -1)
        shift = 0;
    yearMoved = true;
    yearUser = std::clamp(yearUser + shift, int(-ScriptBounds::MAX_WHOLE), _yearMax);
    redrawTxtYear(false);
}

void ZenScroll::hold(Mode mode, int shift) {
    _yMove = 0;
    _press = mode;
    yearMove(shift);
}

void ZenScroll::hndDragStart() {
    // An arrow button's press has already set its mode and must not turn into a drag.
    if (_press != Mode::Idle)
        return;
    _press = Mode::Dragging;
    _yMove = 0;
    _yl = pointerY();
}

void ZenScroll::hndRelease() {
    _press = Mode::Idle;
}

// The reference height moves only at a step, so a pointer held still away from it keeps stepping.
void ZenScroll::onFrame() {
    switch (_press) {
    case Mode::Idle:
        return;
    case Mode::Dragging:
        _yMove += _yl - pointerY();
        break;
    case Mode::DownHeld:
        _yMove -= SCROLL_BTN_SPEED;
        break;
    case Mode::UpHeld:
        _yMove += SCROLL_BTN_SPEED;
        break;
    }
    // A held button adds 3 a frame and 21 itself is not enough, so it steps on the eighth frame,
    // at 24. In a drag, a pointer whose y is 10 more than _yl adds -10 a frame and steps to the
    // next year on the third.
    if (_yMove > SCROLL_SENSE || _yMove < -SCROLL_SENSE) {
        const int shift = _yMove > 0 ? -1 : 1;
        _yMove = 0;
        _yl = pointerY();
        yearMove(shift);
    }
}

double ZenScroll::pointerY() const {
    return runtime().pointer().position().y;
}

void ZenScroll::setAgeAdult(int age) {
    // Before setUp, _yearMax is 0 and yearUser comes out as -age; the stored _ageAdult lets setUp
    // work it out again from the real year.
    _ageAdult = age;
    yearUser = _yearMax - age;
    redrawTxtYear(true);
}

void ZenScroll::dispose() {
    removeListener(Event::ENTER_FRAME, {this, &ZenScroll::onFrame});
    removeListener(PointerEvent::PRESS, {this, &ZenScroll::hndDragStart});
    runtime().stage().removeListener(PointerEvent::RELEASE, {this, &ZenScroll::hndRelease});
    if (mc)
        for (std::string_view button : {"btnUp", "btnDown"})
            if (auto* sprite = mc->find<Sprite>(button))
                sprite->removeAllListeners();
    ZenEf::dispose();
}

std::optional<Value> ZenScroll::elementProperty(std::string_view name) {
    if (name == "userAge")
        return Value(std::int32_t(userAge()));
    if (name == "yearUser")
        return Value(std::int32_t(yearUser));
    if (name == "yearMoved")
        return Value(yearMoved);
    return std::nullopt;
}

bool ZenScroll::setElementProperty(std::string_view name, const Value& value) {
    if (name == "ageAdult")
        setAgeAdult(ScriptBounds::whole(value));
    else if (name == "yearUser")
        yearUser = ScriptBounds::whole(value);
    else if (name == "yearMoved")
        yearMoved = consent::toTruth(value);
    else
        return false;
    return true;
}

} // namespace brimlo
