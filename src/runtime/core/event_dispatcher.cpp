#include "runtime/core/event_dispatcher.h"

#include "runtime/core/event_loop.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace brimlo {

struct EventDispatcher::Listener {
    std::string type;
    Handler handler;
    ListenerOptions options;
    bool removed = false;

    bool live() const { return !removed && !handler.expired(); }
    bool hears(std::string_view eventType, bool capture) const {
        return type == eventType && options.capture == capture && live();
    }
};

EventDispatcher::~EventDispatcher() {
    removeAllListeners();
}

void EventDispatcher::addListener(std::string_view type, Handler handler, ListenerOptions options) {
    std::erase_if(m_listeners, [](const auto& listener) { return !listener->live(); });
    const auto isSame = [&](const auto& listener) {
        return listener->hears(type, options.capture) && listener->handler == handler;
    };
    if (std::ranges::any_of(m_listeners, isSame))
        return;
    const auto place = std::ranges::find_if(
        m_listeners, [&](const auto& listener) { return listener->options.priority < options.priority; });
    m_listeners.insert(place,
                       std::make_shared<Listener>(Listener{std::string(type), std::move(handler), options}));
    listenerAdded(type);
}

void EventDispatcher::removeListener(std::string_view type, const Handler& handler, bool capture) {
    const auto found = std::ranges::find_if(m_listeners, [&](const auto& listener) {
        return listener->hears(type, capture) && listener->handler == handler;
    });
    if (found == m_listeners.end())
        return;
    (*found)->removed = true;
    m_listeners.erase(found);
}

void EventDispatcher::removeAllListeners() {
    for (const auto& listener : std::exchange(m_listeners, {}))
        listener->removed = true;
}

bool EventDispatcher::hasListener(std::string_view type) const {
    return std::ranges::any_of(
        m_listeners, [&](const auto& listener) { return listener->type == type && listener->live(); });
}

bool EventDispatcher::dispatch(Event& event) {
    // The path is fixed first: a handler that rearranges the tree does not divert the event.
    std::vector<std::shared_ptr<EventDispatcher>> ancestors;
    for (auto ancestor = eventParent(); ancestor; ancestor = ancestor->eventParent())
        ancestors.push_back(ancestor);

    event.m_target = this;
    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor)
        (*ancestor)->deliver(event, true);
    deliver(event, false);
    if (event.bubbles())
        for (const auto& ancestor : ancestors)
            ancestor->deliver(event, false);
    return !event.isDefaultPrevented();
}

void EventDispatcher::notify(std::string_view type) {
    if (m_listeners.empty())
        return;
    Event event(type);
    event.m_target = this;
    deliver(event, false);
}

void EventDispatcher::deliver(Event& event, bool capture) {
    if (event.m_stopped)
        return;
    event.m_currentTarget = this;
    // Only this copy is used from here on, since a handler may destroy the dispatcher.
    std::vector<std::shared_ptr<Listener>> hearing;
    std::ranges::copy_if(m_listeners, std::back_inserter(hearing),
                         [&](const auto& listener) { return listener->hears(event.type(), capture); });
    for (const auto& listener : hearing)
        if (listener->live() && !event.m_stoppedAtOnce)
            guarded([&] { listener->handler(event); });
}

} // namespace brimlo
