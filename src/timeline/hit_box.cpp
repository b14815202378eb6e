/*
 * Makes a clip transparent and deaf to the pointer on frame 1.
 */
#include "timeline/hit_box.h"

namespace brimlo {

HitBox::HitBox() {
    addFrameScript(1, [this] {
        setAlpha(0);
        setPointerInput(false);
    });
}

} // namespace brimlo
