// The age keypad: ten digit buttons and a back button; two digits at most.
#pragma once

#include "privacy/elements/zen_age_buttons.h"

namespace brimlo {

class ZenAge9Btn : public ZenAgeButtons {
public:
    static constexpr Kind KIND{"McAge9", 9, true, true};

    ZenAge9Btn() : ZenAgeButtons(KIND) {}
};

} // namespace brimlo
