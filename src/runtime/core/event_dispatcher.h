// Something that can be listened to.
#pragma once

#include "runtime/core/handler.h"

#include <vector>

namespace brimlo {

struct ListenerOptions {
    bool capture = false; ///< hear the event on its way down to a descendant
    int priority = 0;     ///< higher first; equal priorities in the order of adding
};

class EventDispatcher : public Owner {
public:
    ~EventDispatcher() override;

    /// Adding a handler that already listens changes nothing.
    void addListener(std::string_view type, Handler handler, ListenerOptions options = {});
    /// A listener removed during a delivery is not called any more.
    void removeListener(std::string_view type, const Handler& handler, bool capture = false);
    void removeAllListeners();
    bool hasListener(std::string_view type) const;

    /// False when a listener prevented the default. An error that escapes a listener is reported by the
    /// event loop, and the other listeners are still called.
    bool dispatch(Event& event);
    bool dispatch(Event&& event) { return dispatch(event); }

protected:
    /// The next object that an event bubbles to.
    virtual std::shared_ptr<EventDispatcher> eventParent() const { return nullptr; }
    virtual void listenerAdded(std::string_view /*type*/) {}
    /// Delivers to this object alone, without capture or bubbling.
    void notify(std::string_view type);

private:
    struct Listener;

    void deliver(Event& event, bool capture);

    std::vector<std::shared_ptr<Listener>> m_listeners;
};

} // namespace brimlo
