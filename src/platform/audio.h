// The loudspeaker: it plays sound files, any number at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace brimlo {

/// One playing of a sound. Values are not reused, so that of an ended sound is harmless.
enum class SoundChannel : std::uint64_t {};

/// A sound file cannot be read or decoded.
class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Plays an Ogg file `plays` times in a row (at least once), at a volume from 0 to 1.
    /// Throws `AudioError`.
    virtual SoundChannel play(const std::filesystem::path& file, int plays, double volume) = 0;
    virtual void setVolume(SoundChannel channel, double volume) = 0;
    virtual void stop(SoundChannel channel) = 0;
    virtual bool isPlaying(SoundChannel channel) const = 0;
};

} // namespace brimlo
