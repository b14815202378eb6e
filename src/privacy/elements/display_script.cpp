/*
 * Carries out what a script asks of a display object by name: reading a property, writing one,
 * reaching a child or moving a clip to a frame. The free functions do the work on a live object,
 * while the adapter class holds its object weakly, looks it up on each call and answers null,
 * nothing or false once it is gone. Child lookup gives back a child that is already a script
 * object, or an adapter it owns and reuses. Each adapter has its own child lookup, so a path of
 * names can go down several levels.
 */
#include "privacy/elements/display_script.h"

#include "runtime/display/sprite.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/movie_clip.h"

#include <algorithm>
#include <cmath>

namespace brimlo {
namespace {

using consent::Value;

// The bound is applied on writing alone; reading gives the object's value as it stands.
struct NumericProperty {
    std::string_view name;
    Property property;
    double (*bound)(double);
};

// Fills the bound's place for properties that have no range here, so that the writer can call
// through the table without a null check.
double unbounded(double value) {
    return value;
}

const std::array NUMERIC_PROPERTIES{
    NumericProperty{"x", Property::X, &ScriptBounds::position},
    NumericProperty{"y", Property::Y, &ScriptBounds::position},
    NumericProperty{"scaleX", Property::ScaleX, &ScriptBounds::scale},
    NumericProperty{"scaleY", Property::ScaleY, &ScriptBounds::scale},
    NumericProperty{"rotation", Property::Rotation, &unbounded},
    NumericProperty{"alpha", Property::Alpha, &unbounded},
};

const NumericProperty* numericProperty(std::string_view name) {
    const auto found = std::ranges::find(NUMERIC_PROPERTIES, name, &NumericProperty::name);
    // The array lives as long as the program, so the pointer to its entry stays valid for callers.
    return found == NUMERIC_PROPERTIES.end() ? nullptr : &*found;
}

std::optional<Value> textProperty(const TextField& field, std::string_view name) {
    if (name == "text")
        return Value(field.text());
    // A field without markup answers with its plain text, so the result is empty only when both
    // are.
    if (name == "htmlText")
        return Value(field.htmlText().empty() ? field.text() : field.htmlText());
    if (name == "textColor")
        return Value(double(field.format().color.value_or(0)));
    if (name == "wordWrap")
        return Value(field.wordWrap());
    return std::nullopt;
}

bool setTextProperty(TextField& field, std::string_view name, const Value& value) {
    if (name == "text") {
        field.setText(consent::toText(value));
    } else if (name == "htmlText") {
        field.setHtmlText(consent::toText(value));
    } else if (name == "textColor") {
        const double color = consent::toNumber(value);
        // Infinity is ignored as well as a value that is no number. The mask keeps the low 24
        // bits: 0x1FF0000 becomes 0xFF0000.
        if (std::isfinite(color))
            field.setTextColor(Rgb(consent::toInt32(color)) & 0xFFFFFF);
    } else if (name == "wordWrap") {
        field.setWordWrap(consent::toTruth(value));
    } else {
        return false;
    }
    return true;
}

bool setSize(DisplayObject& object, bool width, const Value& value) {
    const double size = consent::toNumber(value);
    // True means that the name was known, not that the size changed. Infinity passes this test and
    // is cut to the largest size, and a negative size becomes 0.
    if (std::isnan(size))
        return true;
    if (width)
        object.setWidth(ScriptBounds::size(size));
    else
        object.setHeight(ScriptBounds::size(size));
    return true;
}

// An empty result tells moveDisplayToFrame to try the value as a label.
std::optional<int> frameNumber(const Value& frame) {
    if (std::holds_alternative<double>(frame) || std::holds_alternative<std::int32_t>(frame)) {
        const double number = consent::toNumber(frame);
        // Clamping comes before the cast because converting a double outside the range of int is
        // undefined. The ends still fail the caller's range check: -5 becomes -1, which is below
        // frame 1. A fraction is cut, so 2.7 means frame 2.
        return std::isfinite(number) ? std::optional(int(std::clamp(number, -1.0, 1e9))) : std::nullopt;
    }
    const std::string text = consent::toText(frame);
    // Signs, points and spaces make a text a label: "12" is frame 12, but "-3" and "1.5" are
    // looked up as labels.
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // A long run of digits is held at 1e9 so that it still fits an int.
    return int(std::min(consent::toNumber(frame), 1e9));
}

} // namespace

double ScriptBounds::size(double value) {
    return std::clamp(value, 0.0, MAX_SIZE);
}

double ScriptBounds::scale(double value) {
    return std::clamp(value, -MAX_SCALE, MAX_SCALE);
}

int ScriptBounds::whole(const Value& value) {
    const double number = consent::toNumber(value);
    // The fraction goes first and the clamp comes before the cast: -2.9 gives -2, and infinity
    // gives 1000000.
    return std::isnan(number) ? 0 : int(std::clamp(std::trunc(number), -MAX_WHOLE, MAX_WHOLE));
}

double ScriptBounds::position(double value) {
    return std::clamp(value, -MAX_POSITION, MAX_POSITION);
}

std::optional<Value> displayProperty(DisplayObject& object, std::string_view name) {
    if (const auto* numeric = numericProperty(name))
        return Value(object.get(numeric->property));
    if (name == "visible")
        return Value(object.visible());
    if (name == "width")
        return Value(object.width());
    if (name == "height")
        return Value(object.height());
    if (auto* field = dynamic_cast<TextField*>(&object))
        return textProperty(*field, name);
    return std::nullopt;
}

bool setDisplayProperty(DisplayObject& object, std::string_view name, const Value& value) {
    if (const auto* numeric = numericProperty(name)) {
        const double number = consent::toNumber(value);
        // This test has to come before the bound, since clamping a NaN gives NaN back.
        if (!std::isnan(number))
            object.set(numeric->property, numeric->bound(number));
        return true;
    }
    if (name == "visible") {
        object.setVisible(consent::toTruth(value));
        return true;
    }
    if (name == "width" || name == "height")
        return setSize(object, name == "width", value);
    // Reached only when no common name matched, so the text names add to the common ones and
    // cannot replace them.
    if (auto* field = dynamic_cast<TextField*>(&object))
        return setTextProperty(*field, name, value);
    return false;
}

bool moveDisplayToFrame(DisplayObject& object, const Value& frame, bool play) {
    auto* clip = dynamic_cast<MovieClip*>(&object);
    if (!clip)
        return false;
    int target = 0;
    // Digits win over labels, so a label written "5" cannot be reached by its name.
    if (const auto number = frameNumber(frame)) {
        target = *number;
    } else {
        const std::string label = consent::toText(frame);
        if (!clip->hasLabel(label))
            return false;
        target = clip->frameOf(label);
    }
    // Frames count from 1. A target outside the clip is refused, not moved to the nearest end, and
    // the clip is left as it was.
    if (target < 1 || target > clip->totalFrames())
        return false;
    if (play)
        clip->gotoAndPlay(target);
    else
        clip->gotoAndStop(target);
    return true;
}

consent::ScriptObject* ChildScripts::member(DisplayObject& parent, std::string_view name) {
    const auto* sprite = dynamic_cast<Sprite*>(&parent);
    if (!sprite || name.empty())
        return nullptr;
    DisplayObject* child = nullptr;
    // When several children share the name, the first in the list is taken.
    for (const auto& candidate : sprite->children())
        if (candidate->name() == name) {
            child = candidate.get();
            break;
        }
    if (!child)
        return nullptr;
    // An element answers through its own overrides, which an adapter around it would bypass.
    if (auto* element = dynamic_cast<consent::ScriptObject*>(child))
        return element;
    // Adapters are kept by name, so the one found may belong to an earlier child. If that child is
    // gone or another now has the name, a new adapter replaces it, and pointers handed out for the
    // old one end there.
    auto& adapter = m_adapters[std::string(name)];
    if (!adapter || adapter->object() != child)
        adapter = std::make_unique<DisplayScript>(*child);
    return adapter.get();
}

consent::ScriptObject* DisplayScript::member(std::string_view name) {
    DisplayObject* shown = object();
    return shown ? m_children.member(*shown, name) : nullptr;
}

std::optional<Value> DisplayScript::property(std::string_view name) {
    DisplayObject* shown = object();
    return shown ? displayProperty(*shown, name) : std::nullopt;
}

bool DisplayScript::setProperty(std::string_view name, const Value& value) {
    DisplayObject* shown = object();
    return shown && setDisplayProperty(*shown, name, value);
}

bool DisplayScript::moveToFrame(const Value& frame, bool play) {
    DisplayObject* shown = object();
    return shown && moveDisplayToFrame(*shown, frame, play);
}

} // namespace brimlo
