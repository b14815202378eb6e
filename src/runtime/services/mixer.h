// Plays the shipped sounds by name and tells when they have ended.
#pragma once

#include "platform/audio.h"
#include "runtime/core/owner.h"

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

namespace brimlo {

struct PlayOptions {
    static constexpr int ENDLESS = std::numeric_limits<int>::max();

    int plays = 1;     ///< times in a row; less than 1 counts as 1
    double volume = 1; ///< 0 to 1
};

/// Every operation on a channel that has ended is harmless.
class Mixer {
public:
    static constexpr std::size_t MAX_CHANNELS = 32;

    Mixer(Audio& audio, std::filesystem::path soundsFolder);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool has(std::string_view name) const;
    /// Starts `<soundsFolder>/<name>.ogg`; nothing when every channel is busy. Throws `AssetError` for a
    /// missing or broken file, so ask `has` about a sound that may be absent.
    std::optional<SoundChannel> play(std::string_view name, PlayOptions options = {});
    /// Called once the last play has ended; not for a channel that was stopped.
    void onComplete(SoundChannel channel, const Owner* owner, std::function<void()> callback);

    bool isPlaying(SoundChannel channel) const { return m_playing.contains(channel); }
    double volume(SoundChannel channel) const;
    void setVolume(SoundChannel channel, double volume);
    void stop(SoundChannel channel);
    void stopAll();

    /// Frees the channels that have ended and calls their completions.
    void poll();

private:
    struct Playing {
        double volume = 1;
        Lifetime owner{};
        std::function<void()> onComplete{};
    };

    std::filesystem::path fileOf(std::string_view name) const;
    void complete(SoundChannel channel);

    Audio& m_audio;
    std::filesystem::path m_folder;
    std::map<SoundChannel, Playing> m_playing;
};

} // namespace brimlo
