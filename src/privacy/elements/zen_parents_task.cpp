/*
 * Sets a sum at random, offers its result among six answer buttons and judges each press against
 * it. The constructor builds the clip, and one listener on the clip serves all the buttons.
 * Drawing a task stores the expected number in result; judge compares the pressed button's text
 * with it and sets state. Scripts can read state, result and the error counts, and can set them as
 * well as the version.
 */
#include "privacy/elements/zen_parents_task.h"

#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/library.h"

#include <cmath>

namespace brimlo {

using consent::Value;

namespace {

constexpr std::string_view CLIP = "McParentsTask";
constexpr std::string_view TASK_FIELD = "txt_task";
constexpr std::string_view X_FIELD = "txt_X";
constexpr std::string_view WRONG_FIELD = "txt_wrong";
constexpr std::string_view ANSWER_FIELD = "txt";

constexpr int FACTOR_RANGE = 9;
constexpr int PRODUCT_FILLER_RANGE = 100;
constexpr double PRODUCT_TASK_LIFT = 35;

constexpr int X_LOWEST = 11;
constexpr int X_RANGE = 50;
constexpr int MINUEND_SPREAD = 39;
constexpr int DIFFERENCE_FILLER_RANGE = 89;
constexpr double DIFFERENCE_TASK_LIFT = 70;

// Needs random() below 1 to stay under range: 0.5 with a range of 9 gives floor(4.5), which is 4.
int randomBelow(int range) {
    return int(std::floor(runtime().random() * range));
}

} // namespace

ZenParentsTask::ZenParentsTask() {
    mc = runtime().library().make(CLIP);
    mc->setName("mc");
    addChild(mc);
    if (!complete())
        return;
    mc->child(WRONG_FIELD).setVisible(false);
    mc->addListener(PointerEvent::PRESS, {this, &ZenParentsTask::judge});
    drawTask();
}

// A clip without all its fields shows no task and judges nothing, rather than fail half-way through one.
bool ZenParentsTask::complete() const {
    for (std::string_view field : {TASK_FIELD, X_FIELD, WRONG_FIELD})
        if (!mc->find<TextField>(field))
            return false;
    for (int n = 0; n < ANSWER_BUTTONS; ++n)
        if (!mc->find<TextField>("b" + std::to_string(n) + "." + std::string(ANSWER_FIELD)))
            return false;
    return true;
}

// Keeps state and errorK, so changing the task does not give back used-up attempts.
void ZenParentsTask::setVersion(int version) {
    if (version == PRODUCT || version == DIFFERENCE)
        _getTask = Version(version);
    drawTask();
}

void ZenParentsTask::drawTask() {
    if (!complete())
        return;
    if (_getTask == DIFFERENCE)
        drawDifference();
    else
        drawProduct();
}

// Two factors from 1 to 9: random values of 0.5 give 5 x 5 and a result of 25.
void ZenParentsTask::drawProduct() {
    const int a = 1 + randomBelow(FACTOR_RANGE);
    const int b = 1 + randomBelow(FACTOR_RANGE);
    result = a * b;
    setField(TASK_FIELD, std::to_string(a) + " x " + std::to_string(b) + " = ");
    setField(X_FIELD, "");
    mc->child(TASK_FIELD).setY(mc->child(X_FIELD).y() - PRODUCT_TASK_LIFT);
    fillAnswers(0, PRODUCT_FILLER_RANGE, result);
}

// Draws X first and builds the minuend on top of it, so the difference is not negative. With every
// random value at 0.5, X is 36, the minuend is floor(55.5), or 55, and the task reads 55 - X = 19.
void ZenParentsTask::drawDifference() {
    const int x = int(std::floor(X_LOWEST + runtime().random() * X_RANGE));
    const int minuend = int(std::floor(x + runtime().random() * MINUEND_SPREAD));
    result = x;
    setField(TASK_FIELD, std::to_string(minuend) + " - X = " + std::to_string(minuend - x));
    setField(X_FIELD, "X=?");
    mc->child(TASK_FIELD).setY(mc->child(X_FIELD).y() - DIFFERENCE_TASK_LIFT);
    fillAnswers(X_LOWEST, DIFFERENCE_FILLER_RANGE, x);
}

// Fillers may happen to equal the answer; such a press counts as right too.
void ZenParentsTask::fillAnswers(int lowest, int count, int answer) {
    for (int n = ANSWER_BUTTONS - 1; n >= 0; --n) {
        auto& field = mc->child<TextField>("b" + std::to_string(n) + "." + std::string(ANSWER_FIELD));
        // The press must have the button as its target, since judge searches the target for this
        // field.
        field.setPointerEnabled(false);
        field.setText(std::to_string(lowest + randomBelow(count)));
    }
    // Comes after the loop, which would otherwise overwrite the one sure right answer.
    const std::string chosen =
        "b" + std::to_string(randomBelow(ANSWER_BUTTONS)) + "." + std::string(ANSWER_FIELD);
    mc->child<TextField>(chosen).setText(std::to_string(answer));
}

void ZenParentsTask::judge(PointerEvent& event) {
    auto* pressed = dynamic_cast<Sprite*>(event.target());
    auto* answer = pressed ? pressed->find<TextField>(ANSWER_FIELD) : nullptr;
    if (!answer)
        return;
    if (consent::toNumber(Value(answer->text())) == result) {
        state = SOLVED;
        return;
    }
    // With errorMax at 2, the first wrong press makes errorK 1 and brings a new task; the second
    // makes it 2 and ends in FAILED, leaving the task as it is.
    ++errorK;
    if (errorK < errorMax) {
        state = WRONG;
        mc->child(WRONG_FIELD).setVisible(true);
        drawTask();
    } else {
        state = FAILED;
    }
}

void ZenParentsTask::setField(std::string_view name, const std::string& text) const {
    mc->child<TextField>(name).setText(text);
}

void ZenParentsTask::dispose() {
    mc->removeListener(PointerEvent::PRESS, {this, &ZenParentsTask::judge});
    ZenEf::dispose();
}

std::optional<Value> ZenParentsTask::elementProperty(std::string_view name) {
    if (name == "state")
        return Value(std::int32_t(state));
    if (name == "result")
        return Value(std::int32_t(result));
    if (name == "errorK")
        return Value(std::int32_t(errorK));
    if (name == "errorMax")
        return Value(std::int32_t(errorMax));
    return std::nullopt;
}

// Setting version draws a new task, so a result the script wants to keep has to be set after it.
bool ZenParentsTask::setElementProperty(std::string_view name, const Value& value) {
    const int number = ScriptBounds::whole(value);
    if (name == "version")
        setVersion(number);
    else if (name == "errorMax")
        errorMax = number;
    else if (name == "state")
        state = number;
    else if (name == "result")
        result = number;
    else if (name == "errorK")
        errorK = number;
    else
        return false;
    return true;
}

} // namespace brimlo
