// A second sound manager, over a folder of sound files that ships with the app: it lists the folder and
// readies each file to be played by its name.
#pragma once

#include "platform/audio.h"
#include "platform/native_extension.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimlo {

/// A file of the folder: "pop.ogg" has the name "pop" and the extension "ogg".
struct SoundFile {
    std::string name;
    std::string extension;
    std::string filename;

    bool operator==(const SoundFile&) const = default;
};

class SoundPlayControl {
    struct Passkey {};

public:
    static constexpr std::string_view DEFAULT_FOLDER = "assets/sounds/";
    /// The phone's own media player, where the platform has one.
    static constexpr std::string_view MEDIA_PLAYER_ID = "com.brimlo.MediaPlayer";
    /// The phone's sound pool plays this many files at once unless told otherwise.
    static constexpr std::size_t POOL_OWN_STREAMS = 20;

    /// Makes the one instance if there is none, and lists `folder`: a folder of the app's install, such as
    /// "assets/sounds/". With the phone's media player the folder is first copied into the app's storage
    /// folder, unless it is there already, and the copy is listed; a copy of more files than the pool
    /// plays at once makes room in the pool for all of them.
    static SoundPlayControl& init(std::string_view folder);
    /// Throws "Call init method first" before `init`.
    static SoundPlayControl& instance();

    /// Only `init` can make one.
    explicit SoundPlayControl(Passkey /*only init*/) {}

    /// Readies every listed file: those named in `musicNames` as music, the others as effects.
    void setMusic(const std::vector<std::string>& musicNames);
    /// Readies the named files as effects.
    void setSound(const std::vector<std::string>& names);

    /// A `loop` of 0 plays once. The mixer always plays from the start, so `seek` has no effect.
    void playMusic(std::string_view soundName, int loop = 0, double seek = 0, double volume = 1);
    /// Stops the effect's last playing first.
    void playSound(std::string_view soundName, int loop = 0, double seek = 0, double volume = 1);
    /// Every music, or only the named one.
    void stopMusic(std::optional<std::string_view> soundName = std::nullopt);
    /// Every effect, or only the named one.
    void stopSound(std::string_view soundName = "");

    const std::vector<SoundFile>& getSoundFiles() const { return m_files; }
    std::vector<SoundFile> getSoundFileFromSoundName(std::string_view soundName) const;

private:
    struct Entry {
        int loop = 0;
        double seek = 0;
        double volume = 1;
        std::optional<SoundChannel> channel;
        bool isLoaded = false;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    void list();
    void listInstall();
    void listStorageCopy();
    void copyToStorage();
    void makeRoomInPool();
    void readyEffect(const std::string& name);
    static void play(Entry& entry, std::string_view name, int loop, double volume);
    static void stop(Entry& entry);

    std::string m_folder{DEFAULT_FOLDER};
    /// Null where the platform has no media player of its own.
    std::unique_ptr<ExtensionContext> m_mediaPlayer;
    std::vector<SoundFile> m_files;
    Entries m_sounds;
    Entries m_musics;
};

} // namespace brimlo
