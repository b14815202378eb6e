/*
 * Builds a button from a picture and a text element and lets a script restyle both. The label's
 * place is worked out from the picture's size at the moment of the call, so a later change of
 * picture does not move it by itself. Setting the text size again works out the height and the
 * vertical place anew.
 */
#include "privacy/elements/zen_button.h"

#include "privacy/elements/gm.h"
#include "privacy/elements/zen_picture.h"
#include "privacy/elements/zen_text.h"
#include "runtime/text/text_field.h"

#include <cmath>

namespace brimlo {

using consent::Value;

namespace {

constexpr double LABEL_WIDTH_SHARE = 0.9;
/// How far below the middle a label of a set size sits.
constexpr double LABEL_DROP = 3;

} // namespace

ZenButton::ZenButton() : bg(std::make_shared<ZenPicture>()), txt(std::make_shared<ZenText>()) {
    bg->setName("bg");
    txt->setName("txt");
    addChild(bg);
    addChild(txt);
    setDefaultSetting();
}

void ZenButton::setDefaultSetting() {
    // The picture comes first because the label's width and position are computed from its
    // drawing, which measures 0 while there is none.
    bg->defPic(DEFAULT_PICTURE);
    txt->setText(DEFAULT_LABEL);
    txt->setTextSize(DFL_SIZE);
    TextField& field = txt->field();
    // For a picture 200 wide the field becomes 180 wide and 36 + 10 = 46 high.
    field.setSize(LABEL_WIDTH_SHARE * bg->drawingWidth(), DFL_SIZE + adt);
    txt->setPosition({(bg->drawingWidth() - field.width()) / 2, (bg->drawingHeight() - field.height()) / 2});
    txt->setColor(0);
    txt->setAlign("center");
}

void ZenButton::setTextSize(int size) {
    txt->setTextSize(size);
    TextField& field = txt->field();
    field.setHeight(size + adt);
    // With size 20, `adt` 10, a field 30 high and a picture 60 high, this gives 3 + (60 - 30 - 10)
    // / 2 = 13.
    txt->setY(LABEL_DROP + (bg->drawingHeight() - field.height() - adt) / 2);
}

void ZenButton::dispose() {
    txt->dispose();
    bg->dispose();
    ZenEf::dispose();
}

std::optional<Value> ZenButton::elementProperty(std::string_view name) {
    if (name == "adt")
        return Value(std::int32_t(adt));
    return std::nullopt;
}

bool ZenButton::setElementProperty(std::string_view name, const Value& value) {
    // Converted for every name, but tested only where a number is needed, so label texts and
    // colours are not refused for being no number.
    const double number = consent::toNumber(value);
    if (name == "text") {
        txt->setText(consent::toText(value));
    } else if (name == "textSize") {
        if (!std::isnan(number))
            setTextSize(consent::toInt32(ScriptBounds::size(number)));
    } else if (name == "textColor") {
        txt->setColor(GM::colorNumber(consent::toText(value)));
    } else if (name == "color") {
        GM::setColorHex(*bg, GM::colorNumber(consent::toText(value)));
    } else if (name == "adt") {
        // Only stored here; the field's height follows at the next text size, so a script has to
        // set this first.
        if (!std::isnan(number))
            adt = consent::toInt32(ScriptBounds::size(number));
    } else {
        return false;
    }
    return true;
}

} // namespace brimlo
