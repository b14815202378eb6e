// The game's one event bus, over which steps, widgets and clips ask the document object to act.
#pragma once

#include "runtime/core/event_dispatcher.h"

#include <any>
#include <optional>
#include <string>

namespace brimlo {

/// What a bus handler receives.
class BusEvent : public Event {
public:
    /// How `NEXT_GAME` reads its data.
    static constexpr std::string_view ADD = "add";
    static constexpr std::string_view REMOVE = "remove";
    static constexpr std::string_view STAY = "stay";

    BusEvent(std::string_view type, std::any data, std::optional<std::string> dataType,
             std::optional<std::string> copyEvent)
        : Event(type),
          data(std::move(data)),
          dataType(std::move(dataType)),
          copyEvent(std::move(copyEvent)) {}

    /// The data as a whole number: the fraction of a real is dropped; no data, or data of another kind, is 0.
    int wholeNumber() const;

    std::any data;
    std::optional<std::string> dataType;
    std::optional<std::string> copyEvent;
};

/// Delivers before `send` returns, in the order in which the handlers were added; a handler may send
/// again, and that inner delivery completes first.
class BusEventListener {
public:
    void add(std::string_view type, Handler handler) { m_dispatcher.addListener(type, std::move(handler)); }
    void remove(std::string_view type, const Handler& handler) { m_dispatcher.removeListener(type, handler); }
    bool has(std::string_view type) const { return m_dispatcher.hasListener(type); }
    void send(std::string_view type, std::any data = {}, std::optional<std::string> dataType = {},
              std::optional<std::string> copyEvent = {});

private:
    EventDispatcher m_dispatcher;
};

/// The bus of the run.
struct API {
    static BusEventListener& eventListener();
};

} // namespace brimlo
