// The one player of the game's sounds: effects by name, and the background tune under an on/off switch.
#pragma once

#include "platform/audio.h"
#include "runtime/core/owner.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace brimlo {

class MusicController : public Owner {
public:
    static constexpr std::string_view BACKGROUND = "bgAudio";
    /// A play count of -1 asks for endless playing.
    static constexpr int ENDLESS_LOOP = -1;
    static constexpr int BACKGROUND_PLAYS = 9999;
    static constexpr double START_VOLUME = 0.5;
    /// What every effect is set to when the background volume changes.
    static constexpr double EFFECT_VOLUME = 0.5;

    static MusicController& getInstance();
    MusicController();

    /// Plays the sound `loop` times, at full volume while the switch is on and silently while it is off.
    /// It becomes the sound known by that name; an earlier one of the name plays on out of reach.
    void playSound(std::string_view soundName, int loop = ENDLESS_LOOP);
    /// As `playSound`, at the background volume.
    void play(std::string_view soundName, int loop = ENDLESS_LOOP);
    /// As `play`, known by `soundKey`, or by its name when the key is empty. A failure is not traced.
    void playKeySound(std::string_view soundName, std::string_view soundKey, int loop = ENDLESS_LOOP);
    void stopSound(std::string_view soundName);
    void stop(std::string_view soundName) { stopSound(soundName); }
    void stopAllSound();
    /// Silent while the switch is off.
    void setSoundVolume(std::string_view soundName, double value);
    /// -1 for a name that is not playing.
    double getSoundVolume(std::string_view soundName) const;
    std::optional<SoundChannel> getSoundChannel(std::string_view musicName) const;
    bool isActive(std::string_view soundName) const;

    /// The switch, on at start.
    bool isRunning() const { return m_isRunning; }
    /// Starts the background if it is not playing, and sounds or silences it. Without a background sound it
    /// does nothing.
    void setIsRunning(bool on);
    /// The volume slider; it also sets every effect to half volume, or to silence while the switch is off.
    void setBgSoundVolume(double value);
    double soundVolume() const { return m_bgVolume; }
    /// 0 before an advert or an outside page: remembers the switch, silences the background and lets go of
    /// its channel, which the caller then stops with every other sound.
    void muteSound(int value);
    /// The switch as it was at the last mute.
    bool previousSoundState() const { return m_previousSoundState; }
    /// The background's channel while it plays.
    std::optional<SoundChannel> backgroundChannel() const;

private:
    bool start(std::string_view soundName, std::string key, int loop, double volume);
    void forgetWhenDone(SoundChannel channel, const std::string& key);
    void setBackgroundVolume(double value);
    double switched(double volume) const { return m_isRunning ? volume : 0; }

    bool m_isRunning = true;
    bool m_bgIsRunning = true;
    bool m_previousSoundState = false;
    bool m_hasBackground = false;
    std::optional<SoundChannel> m_bgChannel;
    double m_bgVolume = START_VOLUME;
    /// The player's choice on the slider, once made; the background returns to it after a switch-on.
    std::optional<double> m_sliderVolume;
    std::map<std::string, SoundChannel, std::less<>> m_sounds;
};

} // namespace brimlo
