// A record of the listeners that an owner added, so that its dispose can take them all off at once.
#pragma once

#include "runtime/core/event_dispatcher.h"

#include <string>
#include <vector>

namespace brimlo {

class EventMap {
public:
    EventMap() = default;
    EventMap(const EventMap&) = delete;
    EventMap& operator=(const EventMap&) = delete;

    /// Adds the listener and records it, once for the same dispatcher, type, handler and capture flag.
    void addListener(EventDispatcher& dispatcher, std::string_view type, Handler handler,
                     ListenerOptions options = {});
    /// Removes the listener and its record.
    void removeListener(EventDispatcher& dispatcher, std::string_view type, const Handler& handler,
                        bool capture = false);
    /// Removes every recorded listener, oldest first, and forgets them all.
    void removeAllListener();

    std::size_t size() const { return m_records.size(); }

private:
    struct Record {
        EventDispatcher* dispatcher;
        Lifetime alive; ///< the dispatcher's own, so that one that is gone is not touched
        std::string type;
        Handler handler;
        bool capture;
    };

    std::vector<Record>::iterator find(const EventDispatcher& dispatcher, std::string_view type,
                                       const Handler& handler, bool capture);

    std::vector<Record> m_records;
};

} // namespace brimlo
