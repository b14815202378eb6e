#include "crosspromotion/additional_elements.h"

#include "crosspromotion/frame_template.h"
#include "crosspromotion/pic_loader.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/sprite.h"
#include "runtime/text/text_field.h"

#include <functional>
#include <map>

namespace brimlo {

namespace {

std::optional<double> numberValue(const Json& value) {
    const Json holder = {{"value", value}};
    const double unset = std::numeric_limits<double>::quiet_NaN();
    const double number = numberIn(holder, "value", unset);
    return std::isnan(number) ? std::nullopt : std::optional(number);
}

std::optional<bool> boolValue(const Json& value) {
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<std::string> textValue(const Json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

bool boolIn(const Json& object, std::string_view key, bool fallback) {
    const auto found = object.find(key);
    return found == object.end() ? fallback : boolValue(*found).value_or(fallback);
}

/// Assigns one value of the template to one property; false when the value does not suit it.
using Setter = std::function<bool(DisplayObject&, const Json&)>;

Setter numberSetter(Property property) {
    return [property](DisplayObject& object, const Json& value) {
        const auto number = numberValue(value);
        if (number)
            object.set(property, *number);
        return number.has_value();
    };
}

const std::map<std::string, Setter, std::less<>>& commonProperties() {
    static const std::map<std::string, Setter, std::less<>> properties{
        {"x", numberSetter(Property::X)},
        {"y", numberSetter(Property::Y)},
        {"alpha", numberSetter(Property::Alpha)},
        {"rotation", numberSetter(Property::Rotation)},
        {"scaleX", numberSetter(Property::ScaleX)},
        {"scaleY", numberSetter(Property::ScaleY)},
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
    return [change](DisplayObject& object, const Json& value) {
        return change(static_cast<TextField&>(object), value);
    };
}

const std::map<std::string, Setter, std::less<>>& textProperties() {
    static const std::map<std::string, Setter, std::less<>> properties{
        {"text", fieldSetter([](TextField& field, const Json& value) {
             const auto text = textValue(value);
             if (text)
                 field.setText(*text);
             return text.has_value();
         })},
        {"htmlText", fieldSetter([](TextField& field, const Json& value) {
             const auto html = textValue(value);
             if (html)
                 field.setHtmlText(*html);
             return html.has_value();
         })},
        {"width", fieldSetter([](TextField& field, const Json& value) {
             const auto width = numberValue(value);
             if (width && *width >= 0)
                 field.setWidth(*width);
             return width.has_value();
         })},
        {"height", fieldSetter([](TextField& field, const Json& value) {
             const auto height = numberValue(value);
             if (height && *height >= 0)
                 field.setHeight(*height);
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
        if (const auto found = common.find(key); found != common.end()) {
            found->second(object, value);
            continue;
        }
        if (!isText)
            continue;
        if (const auto found = textProperties().find(key); found != textProperties().end())
            found->second(object, value);
    }
}

TextFormat formatOf(const Json& element) {
    TextFormat format;
    if (const auto font = textValue(element.value("font", Json())))
        format.font = *font;
    if (const auto size = numberValue(element.value("size", Json())))
        format.size = *size;
    if (const auto color = numberValue(element.value("color", Json())))
        format.color = Rgb(std::clamp(*color, 0.0, double(0xFFFFFF)));
    format.bold = boolValue(element.value("bold", Json()));
    format.italic = boolValue(element.value("italic", Json()));
    format.underline = boolValue(element.value("underline", Json()));
    if (const auto align = textValue(element.value("align", Json())))
        format.align = textAlignNamed(*align);
    return format;
}

Filter glowOf(const Json& description) {
    const GlowFilter usual;
    return GlowFilter{.color = Rgb(numberIn(description, "color", usual.color)),
                      .alpha = numberIn(description, "alpha", usual.alpha),
                      .blurX = numberIn(description, "blurX", usual.blurX),
                      .blurY = numberIn(description, "blurY", usual.blurY),
                      .strength = numberIn(description, "strength", usual.strength),
                      .inner = boolIn(description, "inner", usual.inner)};
}

Filter shadowOf(const Json& description) {
    const DropShadowFilter usual;
    return DropShadowFilter{.distance = numberIn(description, "distance", usual.distance),
                            .angle = numberIn(description, "angle", usual.angle),
                            .color = Rgb(numberIn(description, "color", usual.color)),
                            .alpha = numberIn(description, "alpha", usual.alpha),
                            .blurX = numberIn(description, "blurX", usual.blurX),
                            .blurY = numberIn(description, "blurY", usual.blurY),
                            .strength = numberIn(description, "strength", usual.strength)};
}

} // namespace

void AdditionalElements::build(const Json& elements, Sprite& clip, const FrameLayout& layout,
                               PicLoader& pictures) {
    clear();
    if (!elements.is_array())
        return;
    for (const Json& element : elements) {
        if (!element.is_object())
            continue;
        const std::string type = textIn(element, "type");
        DisplayObject::Ptr object = type == "bmp"   ? pictureOf(element, pictures)
                                    : type == "txt" ? textOf(element)
                                                    : nullptr;
        if (!object)
            continue;
        clip.addChild(object);
        m_elements.push_back(object);
        const Point from = layout.inFrame(numberIn(element, "xi", 0), numberIn(element, "yi", 0));
        object->setPosition(object->position() + from);
        object->setFilters(filtersOf(element.value("filtersArr", Json())));
    }
}

DisplayObject::Ptr AdditionalElements::pictureOf(const Json& element, PicLoader& pictures) {
    auto picture = std::make_shared<Bitmap>();
    copyProperties(*picture, element, false);
    pictures.replaceBmd(*picture, int(numberIn(element, "width", -1)), int(numberIn(element, "height", -1)),
                        textIn(element, "bmd"));
    return picture;
}

DisplayObject::Ptr AdditionalElements::textOf(const Json& element) {
    auto field = std::make_shared<TextField>();
    copyProperties(*field, element, true);
    // A caption over the advert: the press belongs to the creative beneath it.
    field->setPointerEnabled(false);
    const TextFormat format = formatOf(element);
    field->setDefaultFormat(format);
    field->setFormat(format);
    return field;
}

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
        const std::string type = textIn(description, "type");
        if (type == "glow")
            filters.push_back(glowOf(description));
        else if (type == "shadow")
            filters.push_back(shadowOf(description));
    }
    return filters;
}

} // namespace brimlo
