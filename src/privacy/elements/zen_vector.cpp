/*
 * Replaces the clip whole: choose first takes the old clip and its script object away, so a name
 * that is not built in leaves the element empty and both pointers null.
 */
#include "privacy/elements/zen_vector.h"

#include "privacy/elements/zen_pic_base.h"

namespace brimlo {

void ZenVector::choose(std::string_view name) {
    removeClip();
    mc = ZenPicBase::INS().getVec(name);
    if (!mc)
        return;
    addChild(mc);
    m_mcScript = std::make_unique<DisplayScript>(*mc);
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

} // namespace brimlo
