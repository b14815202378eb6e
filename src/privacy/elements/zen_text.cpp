/*
 * Shows a text in a base format and, where the text holds a closed link tag, gives the label a
 * look of its own and can lay an unseen button over it. setText takes the tag apart into a Link,
 * showLink writes and formats the field, and placePressArea sizes the button from the boxes of the
 * label's characters. The base format is kept in _txtFormat; the setters for size, font, alignment
 * and base colour change it and lay it over the whole field through updFormat. The button is
 * created once, then hidden or reused.
 */
#include "privacy/elements/zen_text.h"

#include "privacy/elements/gm.h"
#include "privacy/elements/zen_button.h"
#include "privacy/elements/zen_picture.h"
#include "runtime/text/text_field.h"
#include "runtime/text/unicode.h"

#include <algorithm>
#include <cmath>

namespace brimlo {

using consent::Value;

namespace {

constexpr std::string_view LINK_START = "<a";
constexpr std::string_view LINK_END = "</a>";
constexpr std::string_view COLOR_OPTION = "color=";
constexpr std::size_t COLOR_OPTION_LENGTH = 8; ///< "0x" and six hexadecimal digits
constexpr std::string_view UNDERLINE_OPTION = "underline=";
constexpr std::string_view SIZE_OPTION = "textSize=";
constexpr std::string_view PRESS_OPTION = "onPress=[";
constexpr std::string_view PRESS_AREA_PICTURE = "BmpBgDark";
constexpr double PRESS_AREA_LABEL_SIZE = 2;
/// The smallest press area, so that a link is always pressable.
constexpr double MIN_PRESS_AREA = 1;

// Gives everything from behind the option to the end of the text, so each caller has to cut off
// its own value; nullopt means the option is absent.
std::optional<std::string> optionAfter(std::string_view text, std::string_view option) {
    const auto at = text.find(option);
    if (at == std::string_view::npos)
        return std::nullopt;
    return std::string(text.substr(at + option.size()));
}

} // namespace

/// The link of a text, taken apart: what the field shows and how the label looks and acts.
struct ZenText::Link {
    std::string shown;
    int labelStart = 0;
    int labelLength = 0;
    TextFormat format;
    std::string pressCommands;
};

ZenText::ZenText() : tf(std::make_shared<TextField>()) {
    _txtFormat.font = std::string(TextFormat::SANS_FONT);
    _txtFormat.bold = true;
    tf->setName("tf");
    addChild(tf);
}

void ZenText::setText(std::string_view text) {
    _txt = text;
    // Each search starts where the one before it matched, and a failed one passes npos on, so
    // labelEnd alone tells whether the link is whole.
    const auto tagStart = text.find(LINK_START);
    const auto labelStart = tagStart == std::string_view::npos ? tagStart : text.find('>', tagStart);
    const auto labelEnd = labelStart == std::string_view::npos ? labelStart : text.find(LINK_END, labelStart);
    // A tag that is never closed is shown as it stands.
    if (labelEnd == std::string_view::npos) {
        tf->setText(text);
        updFormat();
        if (btn)
            btn->setVisible(false);
        return;
    }
    Link link;
    // With 'See ' before the tag, the label 'here' and '.' after it, shown is 'See here.' and the
    // label starts at 4 with a length of 4.
    const std::string before(text.substr(0, tagStart));
    const std::string label(text.substr(labelStart + 1, labelEnd - labelStart - 1));
    link.shown = before + label + std::string(text.substr(labelEnd + LINK_END.size()));
    // Counted in characters, because the field's formats and boxes go by character while find
    // gives bytes.
    link.labelStart = characterCount(before);
    link.labelLength = characterCount(label);
    link.format.color = _txtFormat.color.value_or(0);
    // An unset base size leaves the label at the field's size rather than at nothing.
    link.format.size = _txtFormat.size;
    link.format.underline = false;
    if (const auto color = optionAfter(text, COLOR_OPTION)) {
        // A colour that does not read as a finite number leaves the base colour in place.
        const double number = consent::toNumber(Value(color->substr(0, COLOR_OPTION_LENGTH)));
        if (std::isfinite(number))
            link.format.color = GM::colorNumber(color->substr(0, COLOR_OPTION_LENGTH));
    }
    if (const auto underline = optionAfter(text, UNDERLINE_OPTION))
        link.format.underline = underline->starts_with('1');
    if (const auto size = optionAfter(text, SIZE_OPTION)) {
        // Stops at the first character that is neither digit nor dot: 12.5px gives 12.5, cut to
        // 12, and a value that starts with a letter keeps the base size.
        const auto digits = size->substr(0, size->find_first_not_of("0123456789."));
        if (!digits.empty())
            link.format.size = consent::toInt32(consent::toNumber(Value(digits)));
    }
    if (const auto press = optionAfter(text, PRESS_OPTION))
        link.pressCommands = press->substr(0, press->find(']'));
    showLink(link);
}

void ZenText::showLink(const Link& link) {
    tf->setText(link.shown);
    // Must come before the label's own format, which it would otherwise overwrite.
    updFormat();
    tf->setFormat(link.format, link.labelStart, link.labelStart + link.labelLength);
    if (!link.pressCommands.empty())
        placePressArea(link);
    else if (btn)
        btn->setVisible(false);
}

// The area spans the label from its first character to the start of the next one, or to the label's own
// end when the label ends the text.
void ZenText::placePressArea(const Link& link) {
    if (!btn) {
        btn = std::make_shared<ZenButton>();
        btn->setName("btn");
        btn->label().setText("");
        btn->label().field().setSize(PRESS_AREA_LABEL_SIZE, PRESS_AREA_LABEL_SIZE);
        btn->background().defPic(PRESS_AREA_PICTURE);
    }
    btn->onPress(link.pressCommands);
    const auto first = tf->characterBox(link.labelStart);
    if (!first)
        return btn->setVisible(false);
    const auto next = tf->characterBox(link.labelStart + link.labelLength);
    const auto last = tf->characterBox(link.labelStart + std::max(link.labelLength - 1, 0));
    // If the next character has wrapped to a new line, its x may be smaller: first at 40 and next
    // at 2 give -38, so the right edge of last is used instead, and 88 there gives a width of 48.
    double width = next ? next->x - first->x : 0;
    if (width <= 0 && last)
        width = last->right() - first->x;
    const double height = next ? next->height : first->height;
    // The button is reused, so a scale from the former label is cleared before the new size is
    // set.
    btn->setScale(1);
    btn->setPosition({tf->x() + first->x, tf->y() + first->y});
    btn->setWidth(std::max(width, MIN_PRESS_AREA));
    btn->setHeight(std::max(height, MIN_PRESS_AREA));
    // Alpha 0 keeps the button unseen while it stays visible and so can still be pressed.
    btn->setAlpha(0);
    btn->setVisible(true);
    addChild(btn);
}

// The default format serves text set later, the second call the text already in the field.
void ZenText::updFormat() {
    tf->setDefaultFormat(_txtFormat);
    tf->setFormat(_txtFormat);
}

void ZenText::setTextSize(int size) {
    _txtFormat.size = size;
    updFormat();
}

std::optional<int> ZenText::textSize() const {
    return _txtFormat.size ? std::optional(int(*_txtFormat.size)) : std::nullopt;
}

void ZenText::setFont(std::string font) {
    _txtFormat.font = std::move(font);
    updFormat();
}

void ZenText::setAlign(std::string_view align) {
    // An unknown name keeps the alignment in use.
    if (const auto known = textAlignNamed(align)) {
        _txtFormat.align = known;
        updFormat();
    }
}

void ZenText::setColor(Rgb color) {
    _txtFormat.color = color;
    updFormat();
}

// Leaves _txtFormat alone, so a later updFormat lays the base colour, if one is set, over this one
// again.
void ZenText::setTextColor(Rgb color) {
    tf->setTextColor(color);
}

void ZenText::dispose() {
    _txtFormat = {};
    if (btn)
        btn->dispose();
    ZenEf::dispose();
}

std::optional<Value> ZenText::elementProperty(std::string_view name) {
    if (name == "textSize")
        return textSize() ? Value(std::int32_t(*textSize())) : Value();
    // Given as decimal text: 0xFF0000 reads as 16711680.
    if (name == "color")
        return Value(consent::toText(Value(double(_txtFormat.color.value_or(0)))));
    if (name == "textColor")
        return Value(double(tf->format().color.value_or(0)));
    if (name == "width")
        return Value(tf->width());
    if (name == "height")
        return Value(tf->height());
    return std::nullopt;
}

bool ZenText::setElementProperty(std::string_view name, const Value& value) {
    const double number = consent::toNumber(value);
    if (name == "text") {
        setText(consent::toText(value));
    } else if (name == "textSize") {
        if (!std::isnan(number))
            setTextSize(consent::toInt32(ScriptBounds::size(number)));
    } else if (name == "font") {
        setFont(consent::toText(value));
    } else if (name == "align") {
        setAlign(consent::toText(value));
    } else if (name == "color") {
        setColor(GM::colorNumber(consent::toText(value)));
    } else if (name == "textColor") {
        setTextColor(GM::colorNumber(consent::toText(value)));
    } else if (name == "width" || name == "height") {
        if (!std::isnan(number))
            name == "width" ? tf->setWidth(ScriptBounds::size(number))
                            : tf->setHeight(ScriptBounds::size(number));
    } else {
        return false;
    }
    return true;
}

} // namespace brimlo
