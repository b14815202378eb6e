/*
 * Plays sound files through SDL2_mixer and answers for each sound by a number of its own. A play
 * decodes the file on first use, keeps the chunk by path, takes an idle mixer channel and notes
 * the new number in m_slots at that channel's index. Later calls search m_slots for the number, so
 * once a channel is reused the older sound is no longer found and calls on it do nothing. Where
 * neither a real device nor SDL's dummy driver opens, plays still hand out numbers but start
 * nothing.
 */
#include "host/sdl_audio.h"

#include "platform/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace brimlo {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024; // 23 ms: less than a frame between a tap and its sound

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0)
        return true;
    // SDL counts the starts of a subsystem, so the one above is given back before a second try
    // with another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool openSilentDevice() {
    // Override priority beats a driver named in the environment. The hint matters only while the
    // device opens, so it is reset right after.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool open = openDevice();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return open;
}

// Turns the 0 to 1 scale into the mixer's 0 to 128: 0.25 gives 32.
int mixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

void SdlAudio::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlAudio::SdlAudio(Log& log) : m_open(openDevice()) {
    if (!m_open) {
        log.trace(std::string("no audio device, playing silently: ") + SDL_GetError());
        m_open = openSilentDevice();
    }
}

SdlAudio::~SdlAudio() {
    if (!m_open)
        return;
    // The chunks must go while the mixer is open; left to the member's own destruction, they would
    // be freed after Mix_CloseAudio.
    m_chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundChannel SdlAudio::play(const std::filesystem::path& file, int plays, double volume) {
    const SoundChannel channel{++m_soundsStarted};
    if (m_open) {
        // Decoding comes before a slot is taken, so a file that fails to load throws with m_slots
        // untouched.
        Mix_Chunk* chunk = decoded(file);
        const int slot = freeSlot();
        m_slots[slot] = channel;
        // Before the start, or a muted sound would begin with a click at the slot's last volume.
        Mix_Volume(slot, mixerVolume(volume));
        // The mixer counts repeats after the first run: 1 play is 0 loops, 3 plays are 2.
        Mix_PlayChannel(slot, chunk, /*loops=*/plays - 1);
    }
    return channel;
}

void SdlAudio::setVolume(SoundChannel channel, double volume) {
    if (const auto slot = slotOf(channel))
        Mix_Volume(*slot, mixerVolume(volume));
}

void SdlAudio::stop(SoundChannel channel) {
    if (const auto slot = slotOf(channel))
        Mix_HaltChannel(*slot);
}

bool SdlAudio::isPlaying(SoundChannel channel) const {
    const auto slot = slotOf(channel);
    return slot && Mix_Playing(*slot) != 0;
}

Mix_Chunk* SdlAudio::decoded(const std::filesystem::path& file) {
    auto& chunk = m_chunks[file];
    // A failed load leaves a null entry behind, so the next play of that file tries again.
    if (!chunk)
        chunk.reset(Mix_LoadWAV(file.c_str()));
    if (!chunk)
        throw AudioError(Mix_GetError());
    return chunk.get();
}

int SdlAudio::freeSlot() {
    const int count = static_cast<int>(m_slots.size());
    for (int slot = 0; slot < count; ++slot) {
        if (Mix_Playing(slot) == 0)
            return slot;
    }
    // Sets the total, not an increase, which keeps the mixer's channel count equal to the size of
    // m_slots.
    Mix_AllocateChannels(count + 1);
    m_slots.emplace_back();
    return count;
}

// A finished sound is still found until its slot is reused, which is why isPlaying also asks the
// mixer.
std::optional<int> SdlAudio::slotOf(SoundChannel channel) const {
    const auto found = std::ranges::find(m_slots, channel);
    if (found == m_slots.end())
        return std::nullopt;
    return static_cast<int>(found - m_slots.begin());
}

} // namespace brimlo
