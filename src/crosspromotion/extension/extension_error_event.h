// The native part of an extension reports an error of its own.
#pragma once

#include "runtime/core/event.h"

#include <string>
#include <utility>

namespace brimlo {

class ExtensionErrorEvent : public Event {
public:
    static constexpr std::string_view ERROR = "error";

    explicit ExtensionErrorEvent(std::string text) : Event(ERROR), text(std::move(text)) {}

    std::string text;
};

} // namespace brimlo
