#include "privacy/elements/zen_picture.h"

#include "privacy/elements/gm.h"
#include "privacy/elements/zen_pic_base.h"
#include "runtime/display/bitmap.h"

#include <cmath>

namespace brimlo {

using consent::Value;

namespace {

/// A size that is a number, held within bounds; nothing for one that is not.
std::optional<double> sizeFrom(const Value& value) {
    const double size = consent::toNumber(value);
    return std::isnan(size) ? std::nullopt : std::optional(ScriptBounds::size(size));
}

} // namespace

ZenPicture::ZenPicture() : bmp(std::make_shared<Bitmap>()) {
    addChild(bmp);
}

void ZenPicture::defPic(std::string_view name) {
    bmp->setData(ZenPicBase::INS().getPic(name));
    applySize();
}

void ZenPicture::setPictureWidth(double width) {
    _w = ScriptBounds::size(width);
    applySize();
}

void ZenPicture::setPictureHeight(double height) {
    _h = ScriptBounds::size(height);
    applySize();
}

double ZenPicture::pictureWidth() const {
    return bmp->width();
}

double ZenPicture::pictureHeight() const {
    return bmp->height();
}

void ZenPicture::applySize() {
    if (!bmp->data())
        return;
    if (_w && *_w != 0)
        bmp->setWidth(*_w);
    if (_h && *_h != 0)
        bmp->setHeight(*_h);
}

void ZenPicture::dispose() {
    bmp->setData(nullptr);
    ZenEf::dispose();
}

std::optional<Value> ZenPicture::elementProperty(std::string_view name) {
    if (name == "width")
        return Value(pictureWidth());
    if (name == "height")
        return Value(pictureHeight());
    return std::nullopt;
}

bool ZenPicture::setElementProperty(std::string_view name, const Value& value) {
    if (name == "defPic") {
        defPic(consent::toText(value));
    } else if (name == "color") {
        GM::setColorHex(*this, GM::colorNumber(consent::toText(value)));
    } else if (name == "width" || name == "height") {
        if (const auto size = sizeFrom(value))
            name == "width" ? setPictureWidth(*size) : setPictureHeight(*size);
    } else if (name == "scale") {
        const double scale = consent::toNumber(value);
        if (!std::isnan(scale))
            setScale(ScriptBounds::scale(scale));
    } else {
        return false;
    }
    return true;
}

} // namespace brimlo
