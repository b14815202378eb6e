#include "runtime/timeline/playheads.h"

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

void Playheads::add(MovieClip& clip) {
    m_clips.try_emplace(clip.id(), share(clip));
}

void Playheads::advance() {
    beginTick();
    // Scripts only ever add entries, which leaves the iterator valid; this loop alone removes them.
    for (auto entry = m_clips.begin(); entry != m_clips.end();) {
        const auto clip = entry->second.lock();
        if (clip && clip->playing() && clip->m_arrivalTick != m_tick)
            clip->advance();
        entry = clip && clip->playing() ? std::next(entry) : m_clips.erase(entry);
    }
    m_ticking = false;
    ++m_tick;
}

} // namespace brimlo
