// The age list: twenty answers from "0" to "19", the "18" marked with a plus, and a button that clears.
#pragma once

#include "privacy/elements/zen_age_buttons.h"

namespace brimlo {

class ZenAge20Btn : public ZenAgeButtons {
public:
    static constexpr Kind KIND{"McAge20", 19, false, false};

    ZenAge20Btn() : ZenAgeButtons(KIND) {}
};

} // namespace brimlo
