/*
 * Holds delayed and repeating calls and runs those that are due when `poll` is called; nothing
 * runs in between. `poll` reads the clock once and lists the due ids before it runs any, since an
 * action may add or cancel calls. A call also ends with its owner, whose lifetime it watches
 * without relying on the owner to cancel it.
 */
#include "runtime/time/scheduler.h"

#include "runtime/core/event_loop.h"
#include "runtime/time/deadline.h"

#include <algorithm>
#include <cmath>

namespace brimlo {

Scheduler::~Scheduler() {
    // One at a time from the start, because destroying an action may cancel further calls and so
    // change the map.
    while (!m_calls.empty())
        cancel(m_calls.begin()->first);
}

Scheduler::Id Scheduler::after(const Owner* owner, Milliseconds delay, std::function<void()> action) {
    return add(owner, delay, std::nullopt, std::move(action));
}

Scheduler::Id Scheduler::every(const Owner* owner, Milliseconds interval, std::function<void()> action) {
    return add(owner, interval, interval, std::move(action));
}

void Scheduler::cancel(Id id) {
    // Out of the map before it is destroyed: what the action captured may cancel other calls as it goes.
    const auto removed = m_calls.extract(id);
}

bool Scheduler::pending(Id id) const {
    const auto found = m_calls.find(id);
    return found != m_calls.end() && !found->second.owner.expired();
}

void Scheduler::poll() {
    const Milliseconds now = m_clock.now();
    for (const Id id : dueAt(now)) {
        // Asked again here, as an earlier action in this round may have cancelled the call or
        // ended its owner.
        if (pending(id))
            run(id, now);
        else
            cancel(id);
    }
}

Scheduler::Id Scheduler::add(const Owner* owner, Milliseconds delay, std::optional<Milliseconds> interval,
                             std::function<void()> action) {
    const Id id{++m_lastId};
    // A negative delay counts as none. `owner` must not be null, as its lifetime is read here.
    m_calls.emplace(id, Call{owner->lifetime(), m_clock.now() + std::max(Milliseconds::zero(), delay),
                             interval, std::make_shared<std::function<void()>>(std::move(action))});
    return id;
}

std::vector<Scheduler::Id> Scheduler::dueAt(Milliseconds now) const {
    std::vector<Id> due;
    for (const auto& [id, call] : m_calls)
        if (reached(now, call.due) || call.owner.expired())
            due.push_back(id);
    // Whole microseconds, so that rounding errors do not reorder calls that are due together.
    std::ranges::stable_sort(due, {}, [this](Id id) {
        return std::round(std::chrono::duration<double, std::micro>(m_calls.at(id).due).count());
    });
    return due;
}

void Scheduler::run(Id id, Milliseconds now) {
    Call& call = m_calls.at(id);
    // This share keeps the function alive while it runs, even if the call is removed below or
    // cancels itself.
    const auto action = call.action;
    if (call.interval) {
        const Milliseconds onBeat = call.due + *call.interval;
        // With an interval of 100 and a call due at 100, a poll at 130 sets 200, so lateness does
        // not add up. A poll at 250 has missed 200 as well, so the next is 350 and the missed beat
        // is not made up.
        call.due = reached(now, onBeat) ? now + *call.interval : onBeat;
    } else {
        cancel(id);
    }
    // Runs last, with the next time already set: the action may cancel this call, after which
    // `call` would dangle.
    guarded(*action);
}

} // namespace brimlo
