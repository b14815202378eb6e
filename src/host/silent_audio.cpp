/*
 * Plays nothing, but works out from the clock when each sound would have ended. A play reads the
 * file's length once, stores an end time under a new number and notes the file's stem for
 * takePlayed; isPlaying compares that end time with the clock.
 */
#include "host/silent_audio.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <utility>

namespace brimlo {

namespace {

Milliseconds readLength(const std::filesystem::path& file) {
    constexpr int WHOLE_FILE = -1;
    OggVorbis_File ogg{};
    if (ov_fopen(file.c_str(), &ogg) != 0)
        throw AudioError("not a readable Ogg Vorbis file");
    // The library gives seconds as a double; the return converts them to Milliseconds.
    const std::chrono::duration<double> length(ov_time_total(&ogg, WHOLE_FILE));
    ov_clear(&ogg);
    return length;
}

} // namespace

SoundChannel SilentAudio::play(const std::filesystem::path& file, int plays, double /*volume*/) {
    const Milliseconds now = m_clock.now();
    const SoundChannel channel{++m_soundsStarted};
    // Drops sounds that have ended, so the map does not grow with every play.
    std::erase_if(m_endTimes, [now](const auto& entry) { return entry.second <= now; });
    // A 1500 ms file played twice from 1000 ends at 4000, and at exactly 4000 it no longer counts
    // as playing.
    m_endTimes.emplace(channel, now + lengthOf(file) * plays);
    m_played.push_back(file.stem().string());
    return channel;
}

bool SilentAudio::isPlaying(SoundChannel channel) const {
    const auto found = m_endTimes.find(channel);
    return found != m_endTimes.end() && m_clock.now() < found->second;
}

std::vector<std::string> SilentAudio::takePlayed() {
    return std::exchange(m_played, {});
}

Milliseconds SilentAudio::lengthOf(const std::filesystem::path& file) {
    if (!m_lengths.contains(file))
        m_lengths.emplace(file, readLength(file));
    return m_lengths.at(file);
}

} // namespace brimlo
