// Calls things later: once after a delay, or again and again at an interval.
#pragma once

#include "platform/clock.h"
#include "runtime/core/owner.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace brimlo {

/// A call is dropped when the lifetime of its owner ends.
class Scheduler {
public:
    /// Never used twice, and never `Id::None`.
    enum class Id : std::uint64_t { None };

    explicit Scheduler(Clock& clock) : m_clock(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    Id after(const Owner* owner, Milliseconds delay, std::function<void()> action);
    /// Keeps its beat without drifting, but calls that were missed are not made up for.
    Id every(const Owner* owner, Milliseconds interval, std::function<void()> action);
    /// Does nothing for a call that is not pending.
    void cancel(Id id);
    bool pending(Id id) const;

    /// Makes each call that is due once, the earliest first. What they schedule waits for the next poll.
    void poll();

private:
    struct Call {
        Lifetime owner;
        Milliseconds due;
        std::optional<Milliseconds> interval;
        /// Shared, so that an action that cancels itself lives until it returns.
        std::shared_ptr<std::function<void()>> action;
    };

    Id add(const Owner* owner, Milliseconds delay, std::optional<Milliseconds> interval,
           std::function<void()> action);
    /// Includes the calls that have lost their owner, so that they are cleared away early.
    std::vector<Id> dueAt(Milliseconds now) const;
    void run(Id id, Milliseconds now);

    Clock& m_clock;
    std::map<Id, Call> m_calls;
    std::uint64_t m_lastId = 0;
};

} // namespace brimlo
