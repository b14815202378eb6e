// Sound that nobody hears, for runs on a virtual clock: each sound lasts as long as its file says.
#pragma once

#include "platform/audio.h"
#include "platform/clock.h"

#include <map>
#include <string>
#include <vector>

namespace brimlo {

class SilentAudio : public Audio {
public:
    explicit SilentAudio(Clock& clock) : m_clock(clock) {}

    SoundChannel play(const std::filesystem::path& file, int plays, double volume) override;
    void setVolume(SoundChannel /*channel*/, double /*volume*/) override {}
    void stop(SoundChannel channel) override { m_endTimes.erase(channel); }
    bool isPlaying(SoundChannel channel) const override;

    /// The names of the sounds started since the last call, in order.
    std::vector<std::string> takePlayed();

private:
    Milliseconds lengthOf(const std::filesystem::path& file);

    Clock& m_clock;
    std::uint64_t m_soundsStarted = 0;
    std::map<std::filesystem::path, Milliseconds> m_lengths;
    std::map<SoundChannel, Milliseconds> m_endTimes;
    std::vector<std::string> m_played;
};

} // namespace brimlo
