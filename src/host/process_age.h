// How long ago the system started this process, for telling how soon the game showed something.
#pragma once

#include "platform/clock.h"

#include <optional>

namespace brimlo {

/// To within the system's clock tick, a hundredth of a second on most; none where the system does not say.
std::optional<Milliseconds> processAge();

} // namespace brimlo
