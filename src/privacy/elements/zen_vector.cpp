#include "privacy/elements/zen_vector.h"

#include "privacy/elements/gm.h"
#include "privacy/elements/zen_pic_base.h"

#include <cmath>

namespace brimlo {

using consent::Value;

void ZenVector::defPic(std::string_view name) {
    removeClip();
    mc = ZenPicBase::INS().getVec(name);
    if (!mc)
        return;
    addChild(mc);
    m_mcScript = std::make_unique<DisplayScript>(*mc);
    applySize();
}

void ZenVector::setVectorWidth(double width) {
    _w = ScriptBounds::size(width);
    applySize();
}

void ZenVector::setVectorHeight(double height) {
    _h = ScriptBounds::size(height);
    applySize();
}

void ZenVector::applySize() {
    if (!mc)
        return;
    if (_w && *_w != 0)
        mc->setWidth(*_w);
    if (_h && *_h != 0)
        mc->setHeight(*_h);
}

void ZenVector::removeClip() {
    if (mc)
        mc->removeFromParent();
    mc.reset();
    m_mcScript.reset();
}

void ZenVector::dispose() {
    removeClip();
    ZenEf::dispose();
}

consent::ScriptObject* ZenVector::elementMember(std::string_view name) {
    return name == "mc" ? m_mcScript.get() : nullptr;
}

// Without a clip the size reads as 0.
std::optional<Value> ZenVector::elementProperty(std::string_view name) {
    if (name == "width")
        return Value(mc ? mc->width() : 0.0);
    if (name == "height")
        return Value(mc ? mc->height() : 0.0);
    return std::nullopt;
}

bool ZenVector::setElementProperty(std::string_view name, const Value& value) {
    if (name == "defPic") {
        defPic(consent::toText(value));
    } else if (name == "color") {
        GM::setColorHex(*this, GM::colorNumber(consent::toText(value)));
    } else if (name == "width" || name == "height") {
        const double size = consent::toNumber(value);
        if (!std::isnan(size))
            name == "width" ? setVectorWidth(size) : setVectorHeight(size);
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
