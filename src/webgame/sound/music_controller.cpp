/*
 * Plays named sounds on the runtime's mixer and remembers the latest channel of each key, so that
 * a sound can later be stopped or set by name. The `play` methods differ in volume, key and
 * tracing, and meet in `start`. The background has a channel of its own outside that map, and the
 * switch decides whether volumes reach the mixer as given or as 0.
 */
#include "webgame/sound/music_controller.h"

#include "platform/log.h"
#include "runtime/core/asset_error.h"
#include "runtime/runtime.h"
#include "runtime/services/mixer.h"

#include <utility>

namespace brimlo {

namespace {

constexpr double FULL_VOLUME = 1;

Mixer& mixer() {
    return runtime().mixer();
}

void trace(std::string_view line) {
    runtime().platform().log.trace("[MusicController] " + std::string(line));
}

int playsOf(int loop) {
    return loop == MusicController::ENDLESS_LOOP ? PlayOptions::ENDLESS : loop;
}

} // namespace

MusicController& MusicController::getInstance() {
    return runtime().single<MusicController>();
}

// The mixer is asked just once, so it must know its sounds before the first `getInstance`.
MusicController::MusicController() : m_hasBackground(mixer().has(BACKGROUND)) {}

void MusicController::playSound(std::string_view soundName, int loop) {
    if (!start(soundName, std::string(soundName), loop, switched(FULL_VOLUME)))
        trace("soundError:" + std::string(soundName));
}

void MusicController::play(std::string_view soundName, int loop) {
    if (!start(soundName, std::string(soundName), loop, switched(m_bgVolume)))
        trace("soundError:" + std::string(soundName));
}

void MusicController::playKeySound(std::string_view soundName, std::string_view soundKey, int loop) {
    start(soundName, std::string(soundKey.empty() ? soundName : soundKey), loop, switched(m_bgVolume));
}

/// False for a sound that is missing or broken; all channels being busy is no error.
bool MusicController::start(std::string_view soundName, std::string key, int loop, double volume) {
    if (!mixer().has(soundName))
        return false;
    std::optional<SoundChannel> channel;
    try {
        channel = mixer().play(soundName, {.plays = playsOf(loop), .volume = volume});
    } catch (const AssetError&) {
        return false;
    }
    if (!channel)
        return true;
    // The handler is bound before the key is moved into the map below. Endless sounds need none,
    // as they do not end by themselves.
    if (loop != 0 && loop != ENDLESS_LOOP)
        forgetWhenDone(*channel, key);
    m_sounds.insert_or_assign(std::move(key), *channel);
    return true;
}

void MusicController::forgetWhenDone(SoundChannel channel, const std::string& key) {
    mixer().onComplete(channel, this, [this, channel, key] {
        // The key may by now belong to a later play. If "pop" starts twice, the end of the first
        // finds the second's channel here and must leave it in reach of `stopSound`.
        const auto found = m_sounds.find(key);
        if (found != m_sounds.end() && found->second == channel)
            m_sounds.erase(found);
    });
}

void MusicController::stopSound(std::string_view soundName) {
    const auto found = m_sounds.find(soundName);
    if (found == m_sounds.end())
        return;
    // Copied out first, because erasing the entry invalidates `found`.
    const SoundChannel channel = found->second;
    m_sounds.erase(found);
    mixer().stop(channel);
}

void MusicController::stopAllSound() {
    // The map is emptied before the first stop, so the loop walks a list that nothing else can
    // change. The background's own channel is not in it.
    for (const auto& [name, channel] : std::exchange(m_sounds, {}))
        mixer().stop(channel);
}

void MusicController::setSoundVolume(std::string_view soundName, double value) {
    if (const auto channel = getSoundChannel(soundName))
        mixer().setVolume(*channel, switched(value));
}

double MusicController::getSoundVolume(std::string_view soundName) const {
    const auto channel = getSoundChannel(soundName);
    return channel ? mixer().volume(*channel) : -1;
}

std::optional<SoundChannel> MusicController::getSoundChannel(std::string_view musicName) const {
    const auto found = m_sounds.find(musicName);
    return found == m_sounds.end() ? std::nullopt : std::optional(found->second);
}

bool MusicController::isActive(std::string_view soundName) const {
    return m_sounds.contains(soundName);
}

void MusicController::setIsRunning(bool on) {
    if (!m_hasBackground)
        return;
    m_isRunning = m_bgIsRunning = on;
    if (on && m_sliderVolume)
        m_bgVolume = *m_sliderVolume;
    // With the slider at 0.3, switching on gives 0.3; with the slider untouched it gives 1.
    // Effects that are already playing keep their volume.
    const double volume = on ? m_sliderVolume.value_or(FULL_VOLUME) : 0;
    // Switching off also starts a missing background, at volume 0, so it can be raised later
    // without a restart. The mixer may give no channel, hence the check that follows.
    if (!backgroundChannel())
        m_bgChannel = mixer().play(BACKGROUND, {.plays = BACKGROUND_PLAYS, .volume = volume});
    if (m_bgChannel)
        mixer().setVolume(*m_bgChannel, volume);
}

void MusicController::setBgSoundVolume(double value) {
    m_sliderVolume = value;
    setBackgroundVolume(value);
}

void MusicController::setBackgroundVolume(double value) {
    m_bgVolume = value;
    // While the switch is off the value is just remembered.
    if (m_isRunning && m_bgChannel)
        mixer().setVolume(*m_bgChannel, value);
    for (const auto& [name, channel] : m_sounds)
        mixer().setVolume(channel, switched(EFFECT_VOLUME));
}

void MusicController::muteSound(int value) {
    // The switch is noted at the mute alone, so a later call with another value still acts on the
    // state from before it.
    if (value == 0)
        m_previousSoundState = m_isRunning;
    if (m_previousSoundState)
        setBackgroundVolume(value);
    // Let go last: `setBackgroundVolume` above needs the channel to silence it. The next
    // `setIsRunning` then plays the background on a new one.
    if (value == 0)
        m_bgChannel.reset();
}

// A channel that has finished counts as none, which makes `setIsRunning` start the tune again.
std::optional<SoundChannel> MusicController::backgroundChannel() const {
    if (m_bgChannel && mixer().isPlaying(*m_bgChannel))
        return m_bgChannel;
    return std::nullopt;
}

} // namespace brimlo
