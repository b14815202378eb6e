/*
 * Keeps the wanted width and height apart from the drawing, so that they outlast a change of
 * drawing. Derived classes choose the drawing and hand it out, and each change of name or size
 * ends in applySize. Script values are brought within bounds before they are stored or used.
 */
#include "privacy/elements/zen_drawing.h"

#include "privacy/elements/gm.h"

#include <cmath>

namespace brimlo {

using consent::Value;

void ZenDrawing::defPic(std::string_view name) {
    // Has to run before applySize, which works on whatever drawing is on show by then.
    choose(name);
    applySize();
}

void ZenDrawing::setDrawingWidth(double width) {
    // Stored even without a drawing, and used once one is chosen.
    _w = ScriptBounds::size(width);
    applySize();
}

void ZenDrawing::setDrawingHeight(double height) {
    _h = ScriptBounds::size(height);
    applySize();
}

double ZenDrawing::drawingWidth() const {
    const DisplayObject* shown = drawing();
    return shown ? shown->width() : 0;
}

double ZenDrawing::drawingHeight() const {
    const DisplayObject* shown = drawing();
    return shown ? shown->height() : 0;
}

void ZenDrawing::applySize() {
    DisplayObject* shown = drawing();
    if (!shown)
        return;
    // An unset or zero width leaves the drawing's width alone. Writing 0 after 200 therefore does
    // not shrink what is on show, but the next drawing is no longer set to 200.
    if (_w && *_w != 0)
        shown->setWidth(*_w);
    if (_h && *_h != 0)
        shown->setHeight(*_h);
}

std::optional<Value> ZenDrawing::elementProperty(std::string_view name) {
    if (name == "width")
        return Value(drawingWidth());
    if (name == "height")
        return Value(drawingHeight());
    return std::nullopt;
}

bool ZenDrawing::setElementProperty(std::string_view name, const Value& value) {
    if (name == "defPic") {
        defPic(consent::toText(value));
        return true;
    }
    if (name == "color") {
        // The tint is put on the element and not on the drawing, so choosing another drawing does
        // not reset it here.
        GM::setColorHex(*this, GM::colorNumber(consent::toText(value)));
        return true;
    }
    // False lets ZenEf::setProperty go on to the general display properties, such as "x" or
    // "alpha".
    if (name != "width" && name != "height" && name != "scale")
        return false;
    // A value that is no number leaves the size or scale as it was.
    const double number = consent::toNumber(value);
    if (std::isnan(number))
        return true;
    if (name == "scale")
        setScale(ScriptBounds::scale(number));
    else if (name == "width")
        setDrawingWidth(number);
    else
        setDrawingHeight(number);
    return true;
}

} // namespace brimlo
