/*
 * Points a bitmap object at a shared picture by name; an unknown name clears it, and drawing then
 * gives null though bmp itself still exists.
 */
#include "privacy/elements/zen_picture.h"

#include "privacy/elements/zen_pic_base.h"
#include "runtime/display/bitmap.h"

namespace brimlo {

ZenPicture::ZenPicture() : bmp(std::make_shared<Bitmap>()) {
    addChild(bmp);
}

void ZenPicture::choose(std::string_view name) {
    bmp->setData(ZenPicBase::INS().getPic(name));
}

DisplayObject* ZenPicture::drawing() const {
    return bmp->data() ? bmp.get() : nullptr;
}

void ZenPicture::dispose() {
    bmp->setData(nullptr);
    ZenEf::dispose();
}

} // namespace brimlo
