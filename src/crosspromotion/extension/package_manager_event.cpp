#include "crosspromotion/extension/zentiq.h"

#include <utility>

namespace brimlo {

PackageManagerEvent::PackageManagerEvent(std::string_view type, std::optional<std::string> packageName,
                                         bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable), packageName(std::move(packageName)) {}

PackageManagerEvent PackageManagerEvent::clone() const {
    return PackageManagerEvent(type(), packageName, bubbles(), cancelable());
}

} // namespace brimlo
