/*
 * Starts sounds through the audio platform and keeps an entry for each channel until it is stopped
 * or found to have ended. `poll` finds the ended ones and hands them to `complete`, which takes
 * out the entry and runs its callback if the owner still lives.
 */
#include "runtime/services/mixer.h"

#include "runtime/core/asset_error.h"
#include "runtime/core/event_loop.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace brimlo {

namespace {

/// Not `std::clamp`, which would let a NaN through.
double limitedVolume(double volume) {
    // NaN fails the comparison and gives 0, as -0.5 does; 1.5 gives 1.
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

} // namespace

Mixer::Mixer(Audio& audio, std::filesystem::path soundsFolder)
    : m_audio(audio), m_folder(std::move(soundsFolder)) {}

Mixer::~Mixer() {
    stopAll();
}

// An error while looking at the file counts as no such sound.
bool Mixer::has(std::string_view name) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(fileOf(name), ignored);
}

std::optional<SoundChannel> Mixer::play(std::string_view name, PlayOptions options) {
    if (!has(name))
        throw AssetError(fileOf(name), "no such sound");
    if (m_playing.size() >= MAX_CHANNELS)
        return std::nullopt;
    try {
        const double volume = limitedVolume(options.volume);
        const SoundChannel channel = m_audio.play(fileOf(name), std::max(options.plays, 1), volume);
        m_playing.emplace(channel, Playing{.volume = volume});
        return channel;
    } catch (const AudioError& error) {
        throw AssetError(fileOf(name), error.what());
    }
}

// A channel that has ended but has not been polled yet still has its entry, so a callback set then
// is still called. A second call replaces the first callback.
void Mixer::onComplete(SoundChannel channel, const Owner* owner, std::function<void()> callback) {
    if (const auto found = m_playing.find(channel); found != m_playing.end()) {
        found->second.owner = owner->lifetime();
        found->second.onComplete = std::move(callback);
    }
}

double Mixer::volume(SoundChannel channel) const {
    const auto found = m_playing.find(channel);
    return found != m_playing.end() ? found->second.volume : 0;
}

void Mixer::setVolume(SoundChannel channel, double volume) {
    if (const auto found = m_playing.find(channel); found != m_playing.end()) {
        found->second.volume = limitedVolume(volume);
        m_audio.setVolume(channel, found->second.volume);
    }
}

void Mixer::stop(SoundChannel channel) {
    if (const auto stopped = m_playing.extract(channel))
        m_audio.stop(channel);
}

void Mixer::stopAll() {
    // The map is emptied first, so whatever the loop or the end of a callback's life sets off
    // finds no channel playing.
    for (const auto& [channel, playing] : std::exchange(m_playing, {}))
        m_audio.stop(channel);
}

void Mixer::poll() {
    // Gathered before any callback runs, since a callback may play or stop sounds and so change
    // the map.
    std::vector<SoundChannel> ended;
    for (const auto& [channel, playing] : m_playing) {
        if (!m_audio.isPlaying(channel))
            ended.push_back(channel);
    }
    for (const SoundChannel channel : ended)
        complete(channel);
}

std::filesystem::path Mixer::fileOf(std::string_view name) const {
    return m_folder / (std::string(name) + ".ogg");
}

// Taken out first, so the callback can already use the freed place for a new sound. A channel that
// an earlier callback stopped has no entry left and is passed over.
void Mixer::complete(SoundChannel channel) {
    const auto ended = m_playing.extract(channel);
    if (ended && ended.mapped().onComplete && !ended.mapped().owner.expired())
        guarded(ended.mapped().onComplete);
}

} // namespace brimlo
