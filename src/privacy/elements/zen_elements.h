// Makes a popup element of the kind that a script name's prefix gives.
#pragma once

#include "privacy/elements/zen_ef.h"

namespace brimlo {

/// "ctrl", "pic", "vec", "txt", "btn", "scroll", "prtask", "agebtns9" or "agebtns20"; null for any other.
std::shared_ptr<ZenEf> makeZenElement(std::string_view kind);

} // namespace brimlo
