/*
 * Turns the element list of a frame template into bitmaps and text fields laid over a clip.
 * `build` takes down what it placed before, makes an object by the entry's type, copies the
 * template's values onto it through tables of setters, shifts it to its place in the frame and
 * gives it filters. Values of the wrong type are passed over, and out-of-range numbers are clamped
 * rather than refused. The objects placed are remembered in `m_elements`, which is how `clear` and
 * the next `build` find them again.
 */
#include "crosspromotion/additional_elements.h"

#include "crosspromotion/answer_fields.h"
#include "crosspromotion/frame_template.h"
#include "crosspromotion/pic_loader.h"
#include "crosspromotion/zen_tiq.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/sprite.h"
#include "runtime/text/text_field.h"

#include <functional>
#include <map>

namespace brimlo {

namespace {

/// The template comes from outside; these hold its numbers to what a picture of the design can use.
constexpr double FAR = 10000; ///< design units, for places and sizes
constexpr double KEEP_SIZE = -1;
// Holds in both directions, so a mirrored element with a scale of -1 passes as it is, while -40
// becomes -16.
constexpr double MOST_SCALE = 16;
constexpr double FULL_TURNS = 3600; ///< degrees: ten turns
constexpr double MOST_FONT_SIZE = 400;
constexpr double MOST_BLUR = 64;      ///< design units
constexpr double MOST_DISTANCE = 256; ///< design units
constexpr double MOST_STRENGTH = 16;
/// What a template may add: every filter passes over its element's picture on every frame of the slide.
constexpr std::size_t MOST_ELEMENTS = 16;
constexpr std::size_t MOST_FILTERS_EACH = 4;
// A budget for the whole template, spent in list order by `build`, on top of the limit for a
// single element.
constexpr std::size_t MOST_FILTERS = 8;
/// A caption over the advert is a line or two: more would only be laid out to be cut off.
constexpr std::size_t LONGEST_TEXT = 1000;

// The clamp comes before the conversion because a double outside the target's range has no defined
// integer value. A negative number gives black and one above 0xFFFFFF gives white.
Rgb colourOf(double number) {
    return Rgb(std::clamp(number, 0.0, double(0xFFFFFF)));
}

// Wraps the bare value in a one-member object so that it is read by the same `numberIn` as the
// named fields. NaN is the fallback because JSON cannot express it, so 0 and -1 still come through
// as given numbers.
std::optional<double> numberValue(const Json& value) {
    const Json holder = {{"value", value}};
    const double unset = std::numeric_limits<double>::quiet_NaN();
    const double number = numberIn(holder, "value", unset);
    return std::isnan(number) ? std::nullopt : std::optional(number);
}

// Strict on purpose of telling "not given" from "false": the number 1 and the text "true" give
// nothing.
std::optional<bool> boolValue(const Json& value) {
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<std::string> textValue(const Json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

// A missing key and a value that is no boolean both end in the fallback.
bool boolIn(const Json& object, std::string_view key, bool fallback) {
    const auto found = object.find(key);
    return found == object.end() ? fallback : boolValue(*found).value_or(fallback);
}

/// Assigns one value of the template to one property; false when the value does not suit it.
using Setter = std::function<bool(DisplayObject&, const Json&)>;

/// Numbers beyond `most` either way are held to it: the renderer and the hit test work in these.
Setter numberSetter(Property property, double most) {
    // Captures by value, since the setter lives on in a static table long after this call. With a
    // limit of 10000, an x of 25000 is set as 10000 and one of -25000 as -10000.
    return [property, most](DisplayObject& object, const Json& value) {
        const auto number = numberValue(value);
        if (number)
            object.set(property, std::clamp(*number, -most, most));
        return number.has_value();
    };
}

// Built on the first call and shared from then on. A new entry here becomes reachable for pictures
// and texts alike, so its setter may rely on nothing beyond `DisplayObject`.
const std::map<std::string, Setter, std::less<>>& commonProperties() {
    static const std::map<std::string, Setter, std::less<>> properties{
        {"x", numberSetter(Property::X, FAR)},
        {"y", numberSetter(Property::Y, FAR)},
        {"alpha", numberSetter(Property::Alpha, 1)},
        {"rotation", numberSetter(Property::Rotation, FULL_TURNS)},
        {"scaleX", numberSetter(Property::ScaleX, MOST_SCALE)},
        {"scaleY", numberSetter(Property::ScaleY, MOST_SCALE)},
        {"visible",
         [](DisplayObject& object, const Json& value) {
             const auto shown = boolValue(value);
             if (shown)
                 object.setVisible(*shown);
             return shown.has_value();
         }},
        {"name",
         [](DisplayObject& object, const Json& value) {
             const auto name = textValue(value);
             if (name)
                 object.setName(*name);
             return name.has_value();
         }},
    };
    return properties;
}

template <class Change>
Setter fieldSetter(Change change) {
    // The cast is unchecked. It holds because `copyProperties` consults `textProperties` only when
    // `isText` is set, and `textOf` sets it for a real `TextField`; a call with another object
    // would be undefined behaviour.
    return [change](DisplayObject& object, const Json& value) {
        return change(static_cast<TextField&>(object), value);
    };
}

const std::map<std::string, Setter, std::less<>>& textProperties() {
    static const std::map<std::string, Setter, std::less<>> properties{
        {"text", fieldSetter([](TextField& field, const Json& value) {
             // The limit counts bytes, not characters: a text of three-byte characters keeps 333
             // of them, 999 bytes, since `startOf` does not split the next one.
             const auto text = textValue(value);
             if (text)
                 field.setText(std::string(startOf(*text, LONGEST_TEXT)));
             return text.has_value();
         })},
        {"htmlText", fieldSetter([](TextField& field, const Json& value) {
             const auto html = textValue(value);
             if (html)
                 field.setHtmlText(std::string(startOf(*html, LONGEST_TEXT)));
             return html.has_value();
         })},
        {"width", fieldSetter([](TextField& field, const Json& value) {
             const auto width = numberValue(value);
             // A negative width leaves the field as it was, and 20000 is held to 10000.
             if (width && *width >= 0)
                 field.setWidth(std::min(*width, FAR));
             return width.has_value();
         })},
        {"height", fieldSetter([](TextField& field, const Json& value) {
             const auto height = numberValue(value);
             if (height && *height >= 0)
                 field.setHeight(std::min(*height, FAR));
             return height.has_value();
         })},
        {"wordWrap", fieldSetter([](TextField& field, const Json& value) {
             const auto wrap = boolValue(value);
             if (wrap)
                 field.setWordWrap(*wrap);
             return wrap.has_value();
         })},
    };
    return properties;
}

/// The element's keys that the object has a property for, skipping what does not suit.
void copyProperties(DisplayObject& object, const Json& element, bool isText) {
    for (const auto& [key, value] : element.items()) {
        const auto& common = commonProperties();
        // The common table is asked first, so a key present in both tables would go to the common
        // setter.
        if (const auto found = common.find(key); found != common.end()) {
            found->second(object, value);
            continue;
        }
        // For a picture, "width" and "height" end here without effect; `pictureOf` reads them
        // separately and passes them to the loader.
        if (!isText)
            continue;
        if (const auto found = textProperties().find(key); found != textProperties().end())
            found->second(object, value);
    }
}

// Needs an object, because `value` with a default throws on other kinds of JSON. A missing key
// reads as null, which the typed readers turn into nothing, so the format's own default stays.
TextFormat formatOf(const Json& element) {
    TextFormat format;
    if (const auto font = textValue(element.value("font", Json())))
        format.font = *font;
    // A size of 0 becomes 1 and one of 900 becomes 400.
    if (const auto size = numberValue(element.value("size", Json())))
        format.size = std::clamp(*size, 1.0, MOST_FONT_SIZE);
    if (const auto color = numberValue(element.value("color", Json())))
        format.color = colourOf(*color);
    // These three take over the empty optional as well, so a style that the template leaves out
    // stays unset instead of being switched off.
    format.bold = boolValue(element.value("bold", Json()));
    format.italic = boolValue(element.value("italic", Json()));
    format.underline = boolValue(element.value("underline", Json()));
    if (const auto align = textValue(element.value("align", Json())))
        format.align = textAlignNamed(*align);
    return format;
}

Rgb colourIn(const Json& description, Rgb usual) {
    return colourOf(numberIn(description, "color", usual));
}

double blurIn(const Json& description, std::string_view key, double usual) {
    return numberIn(description, key, usual, 0, MOST_BLUR);
}

Filter glowOf(const Json& description) {
    // A default-made filter supplies the fallbacks, so they follow the filter type if its defaults
    // change.
    const GlowFilter usual;
    return GlowFilter{.color = colourIn(description, usual.color),
                      .alpha = numberIn(description, "alpha", usual.alpha, 0, 1),
                      .blurX = blurIn(description, "blurX", usual.blurX),
                      .blurY = blurIn(description, "blurY", usual.blurY),
                      .strength = numberIn(description, "strength", usual.strength, 0, MOST_STRENGTH),
                      .inner = boolIn(description, "inner", usual.inner)};
}

Filter shadowOf(const Json& description) {
    const DropShadowFilter usual;
    // Distance and angle may be negative, unlike blur and strength: a distance of -300 is held to
    // -256, a blur of -3 to 0.
    return DropShadowFilter{
        .distance = numberIn(description, "distance", usual.distance, -MOST_DISTANCE, MOST_DISTANCE),
        .angle = numberIn(description, "angle", usual.angle, -FULL_TURNS, FULL_TURNS),
        .color = colourIn(description, usual.color),
        .alpha = numberIn(description, "alpha", usual.alpha, 0, 1),
        .blurX = blurIn(description, "blurX", usual.blurX),
        .blurY = blurIn(description, "blurY", usual.blurY),
        .strength = numberIn(description, "strength", usual.strength, 0, MOST_STRENGTH)};
}

} // namespace

void AdditionalElements::build(const Json& elements, Sprite& clip, const FrameLayout& layout,
                               PicLoader& pictures) {
    // Comes before the check of the list, so a template without one still takes the former
    // elements down.
    clear();
    if (!elements.is_array())
        return;
    std::size_t filtersLeft = MOST_FILTERS;
    for (const Json& element : elements) {
        // Counts the objects made, not the entries read: of twenty entries with five of unknown
        // type, the other fifteen are all shown.
        if (m_elements.size() == MOST_ELEMENTS) {
            ZenTiq::debugLog("additional elements beyond the first " + std::to_string(MOST_ELEMENTS) +
                             " left out");
            break;
        }
        // Also protects the `value` calls further on, which throw for an entry that is a number or
        // a list.
        if (!element.is_object())
            continue;
        const std::string type = textIn(element, "type");
        DisplayObject::Ptr object = type == "bmp"   ? pictureOf(element, pictures)
                                    : type == "txt" ? textOf(element)
                                                    : nullptr;
        if (!object)
            continue;
        // Children are added in list order, so later elements lie over earlier ones.
        clip.addChild(object);
        m_elements.push_back(object);
        // `xi` and `yi` are a place in the frame's design, which the layout converts; the x and y
        // already set by `copyProperties` are an offset from it. If the layout gives 100 and x is
        // 5, the element ends up at 105.
        const Point from = layout.inFrame(numberIn(element, "xi", 0), numberIn(element, "yi", 0));
        object->setPosition(object->position() + from);
        std::vector<Filter> filters = filtersOf(element.value("filtersArr", Json()));
        // Only ever shrinks the list. With three filters on each of three elements, the first two
        // leave 8 - 6 = 2, so the third keeps its first two.
        filters.resize(std::min(filters.size(), filtersLeft));
        filtersLeft -= filters.size();
        object->setFilters(std::move(filters));
    }
}

DisplayObject::Ptr AdditionalElements::pictureOf(const Json& element, PicLoader& pictures) {
    auto picture = std::make_shared<Bitmap>();
    copyProperties(*picture, element, false);
    // -1, or any size below it, keeps the picture's own.
    const auto side = [&element](std::string_view key) {
        // The bounds keep the number within `int` before the conversion, which drops the fraction:
        // 99.9 becomes 99.
        return int(numberIn(element, key, KEEP_SIZE, KEEP_SIZE, FAR));
    };
    pictures.replaceBmd(*picture, side("width"), side("height"), textIn(element, "bmd"));
    return picture;
}

DisplayObject::Ptr AdditionalElements::textOf(const Json& element) {
    auto field = std::make_shared<TextField>();
    copyProperties(*field, element, true);
    // A caption over the advert: the press belongs to the creative beneath it.
    field->setPointerEnabled(false);
    // The properties have already put the text in by now, so the format is set both as the field's
    // default and on the text that is there.
    const TextFormat format = formatOf(element);
    field->setDefaultFormat(format);
    field->setFormat(format);
    return field;
}

// Removes the objects from their parent before letting go of them; with the list empty, another
// call does nothing.
void AdditionalElements::clear() {
    for (const auto& element : m_elements)
        element->removeFromParent();
    m_elements.clear();
}

std::vector<Filter> AdditionalElements::filtersOf(const Json& descriptions) {
    std::vector<Filter> filters;
    if (!descriptions.is_array())
        return filters;
    for (const Json& description : descriptions) {
        // Entries of an unknown type do not use up a place: the limit is on filters made, so four
        // good ones after two unknown ones are all taken.
        if (filters.size() == MOST_FILTERS_EACH)
            break;
        const std::string type = textIn(description, "type");
        if (type == "glow")
            filters.push_back(glowOf(description));
        else if (type == "shadow")
            filters.push_back(shadowOf(description));
    }
    return filters;
}

} // namespace brimlo
