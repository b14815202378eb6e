// Sound through SDL2_mixer.
#pragma once

#include "platform/audio.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

struct Mix_Chunk;

namespace brimlo {

class Log;

/// Without an audio device it plays into the void, and sounds still take their time.
class SdlAudio : public Audio {
public:
    explicit SdlAudio(Log& log);
    ~SdlAudio() override;

    SoundChannel play(const std::filesystem::path& file, int plays, double volume) override;
    void setVolume(SoundChannel channel, double volume) override;
    void stop(SoundChannel channel) override;
    bool isPlaying(SoundChannel channel) const override;

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };

    Mix_Chunk* decoded(const std::filesystem::path& file);
    int freeSlot();
    std::optional<int> slotOf(SoundChannel channel) const;

    bool m_open = false;
    std::uint64_t m_soundsStarted = 0;
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, FreeChunk>> m_chunks;
    std::vector<SoundChannel> m_slots; ///< what was last started on each of SDL's own channels
};

} // namespace brimlo
