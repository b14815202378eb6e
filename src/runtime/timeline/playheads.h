// Moves every playing clip on by one frame a tick, whether it is on the stage or not.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace brimlo {

class MovieClip;

class Playheads {
public:
    /// Clips that are made or moved from now on sit out the next `advance`, so that their frame is seen.
    void beginTick() { m_ticking = true; }
    /// Older clips move first, so a parent moves before its children.
    void advance();
    /// How many clips the next `advance` looks at.
    std::size_t count() const { return m_clips.size(); }

private:
    friend class MovieClip;

    void add(MovieClip& clip);
    /// The number of the tick whose `advance` is coming or under way; 0 at other times.
    std::uint64_t currentTick() const { return m_ticking ? m_tick : 0; }

    std::map<std::uint64_t, std::weak_ptr<MovieClip>> m_clips; ///< by id
    std::uint64_t m_tick = 1;
    bool m_ticking = false;
};

} // namespace brimlo
