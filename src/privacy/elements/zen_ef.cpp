/*
 * Links an element to the script: presses run stored commands, and names are resolved in a fixed
 * order. The hooks and the flag come first, then what the derived kind adds, then the general
 * display properties or children. Commands run on the engine that is current at that moment, and
 * without one they are skipped.
 */
#include "privacy/elements/zen_ef.h"

#include "privacy/script/consent_engine.h"

namespace brimlo {

using consent::Value;

ZenEf::ZenEf() {
    addListener(PointerEvent::PRESS, {this, &ZenEf::hndPress});
}

void ZenEf::onStart(std::string_view list) {
    if (auto* engine = consent::ConsentEngine::current())
        engine->parseCmdList(list);
}

void ZenEf::dispose() {
    // Names the same owner and method as the constructor did, so that this listener is the one
    // taken off.
    removeListener(PointerEvent::PRESS, {this, &ZenEf::hndPress});
}

// A press on a child bubbles up to here, so a keypad digit or a label counts as a press on the element.
void ZenEf::hndPress() {
    // Set before the commands run, so they already see the flag, and set even when there are none.
    clicked = true;
    if (_pressFun.empty())
        return;
    if (auto* engine = consent::ConsentEngine::current())
        engine->runPress(_pressFun);
}

consent::ScriptObject* ZenEf::member(std::string_view name) {
    if (auto* own = elementMember(name))
        return own;
    return m_children.member(*this, name);
}

std::optional<Value> ZenEf::property(std::string_view name) {
    if (name == "clicked")
        return Value(clicked);
    if (name == "onEf")
        return Value(_onEf);
    // The kind answers first, so the "width" of a ZenDrawing is its drawing's width and not the
    // clip's.
    if (auto own = elementProperty(name))
        return own;
    return displayProperty(*this, name);
}

bool ZenEf::setProperty(std::string_view name, const Value& value) {
    // Assigning this runs the commands at once, whereas "onPress" and "onEf" only store their
    // text.
    if (name == "onStart") {
        onStart(consent::toText(value));
    } else if (name == "onPress") {
        onPress(consent::toText(value));
    } else if (name == "onEf") {
        onEf(consent::toText(value));
    } else if (name == "clicked") {
        clicked = consent::toTruth(value);
    } else {
        return setElementProperty(name, value) || setDisplayProperty(*this, name, value);
    }
    return true;
}

bool ZenEf::moveToFrame(const Value& frame, bool play) {
    return moveDisplayToFrame(*this, frame, play);
}

} // namespace brimlo
