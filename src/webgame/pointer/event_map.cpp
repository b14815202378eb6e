/*
 * Mirrors each listener it adds in a list of records, which is what lets an owner drop them all in
 * one call. A record holds a plain pointer to the dispatcher together with its lifetime, and the
 * pointer is used only while that lifetime has not expired.
 */
#include "webgame/pointer/event_map.h"

#include <algorithm>
#include <utility>

namespace brimlo {

void EventMap::addListener(EventDispatcher& dispatcher, std::string_view type, Handler handler,
                           ListenerOptions options) {
    dispatcher.addListener(type, handler, options);
    // The handler is moved into the record last, after the dispatcher and the search have used it.
    if (find(dispatcher, type, handler, options.capture) == m_records.end())
        m_records.push_back(
            {&dispatcher, dispatcher.lifetime(), std::string(type), std::move(handler), options.capture});
}

void EventMap::removeListener(EventDispatcher& dispatcher, std::string_view type, const Handler& handler,
                              bool capture) {
    dispatcher.removeListener(type, handler, capture);
    if (const auto found = find(dispatcher, type, handler, capture); found != m_records.end())
        m_records.erase(found);
}

void EventMap::removeAllListener() {
    // The list is emptied first, so the loop works on its own copy whatever a removal sets off.
    for (const Record& record : std::exchange(m_records, {}))
        if (!record.alive.expired())
            record.dispatcher->removeListener(record.type, record.handler, record.capture);
}

std::vector<EventMap::Record>::iterator EventMap::find(const EventDispatcher& dispatcher,
                                                       std::string_view type, const Handler& handler,
                                                       bool capture) {
    return std::ranges::find_if(m_records, [&](const Record& record) {
        // A new dispatcher can lie at the address of a dead one; the lifetime check keeps the old
        // record from matching it.
        return record.dispatcher == &dispatcher && !record.alive.expired() && record.type == type &&
               record.handler == handler && record.capture == capture;
    });
}

} // namespace brimlo
