/*
 * Empties a popup by removing its children, without calling their dispose.
 */
#include "privacy/elements/zen_popup.h"

namespace brimlo {

void ZenPopup::dispose() {
    while (numChildren() > 0)
        removeChild(*children().back());
}

} // namespace brimlo
