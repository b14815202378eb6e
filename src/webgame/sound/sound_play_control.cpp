/*
 * Lists the sound files of one folder, sorts their names into music and effects, and plays them on
 * the runtime's mixer. `init` must come first: it makes the one control, looks for a media player
 * extension and lists the folder, straight from the install without the extension, or from a copy
 * in storage with it. `setMusic` and `setSound` then make entries for names, and the play methods
 * refuse a name without one. Each entry remembers its latest channel, through which the stop
 * methods reach it.
 */
#include "webgame/sound/sound_play_control.h"

#include "platform/files.h"
#include "platform/log.h"
#include "runtime/runtime.h"
#include "runtime/services/mixer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace brimlo {

namespace {

/// The app's install keeps its assets under this folder, which is the runtime's assets folder.
constexpr std::string_view INSTALLED_ASSETS = "assets/";

// The runtime keeps this holder, whose pointer stays null until `init` fills it. That is how
// `instance` notices a call that comes too early.
struct TheControl {
    std::shared_ptr<SoundPlayControl> instance;
};

void trace(const std::string& line) {
    runtime().platform().log.trace("[SoundPlayControl] " + line);
}

// The prefix is taken off because the runtime's folder already stands for it: "assets/sounds/"
// becomes "sounds/" below that folder.
std::filesystem::path installPath(std::string_view folder) {
    if (folder.starts_with(INSTALLED_ASSETS))
        folder.remove_prefix(INSTALLED_ASSETS.size());
    return runtime().assets() / folder;
}

// Splits at the last dot, so "a.b.wav" gives "a.b" and "wav". A name without a dot is kept whole,
// with an empty extension.
SoundFile describe(const std::string& filename) {
    const auto dot = filename.rfind('.');
    if (dot == std::string::npos)
        return {filename, "", filename};
    return {filename.substr(0, dot), filename.substr(dot + 1), filename};
}

/// The app's storage folder holds the copy at the folder's own path, without the closing "/".
std::string storagePath(std::string_view folder) {
    while (folder.ends_with('/'))
        folder.remove_suffix(1);
    return std::string(folder);
}

/// A copy is made under this name and renamed when whole, so that a copy cut short (a full disk, the app
/// killed) is never taken for the folder and is made again at the next start.
constexpr std::string_view COPYING_SUFFIX = ".copying";

// A file that cannot be opened throws `FileError`, which makes `copyToStorage` give up before its
// rename.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    if (!stream)
        throw FileError("cannot read " + file.string());
    return bytes.str();
}

/// A name of a listing is a folder when it can itself be listed: a file cannot.
std::string inFolder(const std::string& folder, const std::string& name) {
    std::string path = folder;
    path += '/';
    path += name;
    return path;
}

bool isFolder(const Files& files, const std::string& path) {
    try {
        return !files.list(Folder::Storage, path).empty();
    } catch (const FileError&) {
        return false;
    }
}

// Null when there is no context, when the extension answers anything but "true", or when the
// question fails. `list` takes null as the sign to read the install directly.
std::unique_ptr<ExtensionContext> openMediaPlayer() {
    auto context = runtime().platform().phone.extensions.createContext(SoundPlayControl::MEDIA_PLAYER_ID, "");
    try {
        if (context && context->call("isSupported", {}) == "true")
            return context;
    } catch (const ExtensionError& error) {
        trace(std::string("no media player: ") + error.what());
    }
    return nullptr;
}

/// The runtime's sounds are ready as soon as the mixer has them.
bool load(std::string_view name) {
    return runtime().mixer().has(name);
}

} // namespace

// May be called again: the same control then takes the new folder and lists it afresh, while the
// entries made so far stay. A media player that was not found before is looked for once more.
SoundPlayControl& SoundPlayControl::init(std::string_view folder) {
    auto& made = runtime().single<TheControl>().instance;
    if (!made)
        made = std::make_shared<SoundPlayControl>(Passkey{});
    made->m_folder = folder;
    if (!made->m_mediaPlayer)
        made->m_mediaPlayer = openMediaPlayer();
    // Comes last, as it reads the folder and chooses its way by the media player.
    made->list();
    return *made;
}

SoundPlayControl& SoundPlayControl::instance() {
    const auto& made = runtime().single<TheControl>().instance;
    if (!made)
        throw std::logic_error("Call init method first");
    return *made;
}

void SoundPlayControl::list() {
    m_files.clear();
    if (!m_mediaPlayer) {
        listInstall();
        return;
    }
    copyToStorage();
    listStorageCopy();
    makeRoomInPool();
}

void SoundPlayControl::listInstall() {
    std::error_code problem;
    std::vector<std::string> names;
    // With an error code, a folder that cannot be opened yields an empty loop, and the problem is
    // traced after it. Subfolders are not searched.
    for (const auto& entry : std::filesystem::directory_iterator(installPath(m_folder), problem))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    if (problem)
        trace("cannot list " + m_folder + ": " + problem.message());
    // Directory iteration has no promised order; sorting makes the list the same on each run.
    std::ranges::sort(names);
    std::ranges::transform(names, std::back_inserter(m_files), describe);
}

void SoundPlayControl::copyToStorage() {
    Files& files = runtime().platform().files;
    const std::string copy = storagePath(m_folder);
    // For "assets/sounds/" the copy is "assets/sounds" and the unfinished one
    // "assets/sounds.copying".
    const std::string copying = copy + std::string(COPYING_SUFFIX);
    try {
        // A folder under the final name counts as complete, so the copying is done once.
        if (files.exists(Folder::Storage, copy))
            return;
        // Clears what an interrupted copy left, so that its files do not mix with the new ones.
        files.remove(Folder::Storage, copying);
        const std::filesystem::path install = installPath(m_folder);
        std::error_code problem;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(install, problem)) {
            if (entry.is_regular_file()) {
                // The path relative to the install keeps subfolders apart, with "/" on every
                // platform: "sub/a.wav" stays "sub/a.wav" under the copy.
                const std::string relative = entry.path().lexically_relative(install).generic_string();
                files.write(Folder::Storage, inFolder(copying, relative), bytesOf(entry.path()));
            }
        }
        if (problem)
            trace("cannot list " + m_folder + ": " + problem.message());
        // When the install gave no files, nothing was written and there may be no folder to
        // rename.
        if (files.exists(Folder::Storage, copying))
            files.rename(Folder::Storage, copying, copy);
    } catch (const FileError& error) {
        trace("cannot copy " + m_folder + ": " + error.what());
    }
}

void SoundPlayControl::listStorageCopy() {
    const Files& files = runtime().platform().files;
    const std::string copy = storagePath(m_folder);
    try {
        // Names come without their folder, so each is joined to it again for the test. Subfolders
        // are copied but not listed.
        for (const std::string& name : files.list(Folder::Storage, copy))
            if (!isFolder(files, inFolder(copy, name)))
                m_files.push_back(describe(name));
    } catch (const FileError& error) {
        trace("cannot list " + m_folder + ": " + error.what());
    }
}

// Called with a media player present, since it is used here unchecked.
void SoundPlayControl::makeRoomInPool() {
    if (m_files.size() <= POOL_OWN_STREAMS)
        return;
    // One stream for each file and one over: 40 files ask for 41. A refusal is traced and the list
    // still stands.
    const std::string streams = std::to_string(m_files.size() + 1);
    try {
        m_mediaPlayer->call("setMaxStreams", std::span(&streams, 1));
    } catch (const ExtensionError& error) {
        trace(std::string("cannot make room in the pool: ") + error.what());
    }
}

// Goes through the listed files, not the given names, so a name without a file is passed over.
// Files that are not named as music become effects, which sorts the whole folder in one call.
void SoundPlayControl::setMusic(const std::vector<std::string>& musicNames) {
    for (const SoundFile& file : m_files) {
        if (std::ranges::find(musicNames, file.name) != musicNames.end() && !m_musics.contains(file.name)) {
            trace("set Music, we found music theme : " + file.name);
            // The entry starts unloaded; `playMusic` asks the mixer when the music is wanted.
            m_musics[file.name] = {};
        } else {
            trace("Will set Sound [" + file.name + "]");
            readyEffect(file.name);
        }
    }
}

// Goes through the given names instead, and leaves the other files as they are.
void SoundPlayControl::setSound(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (std::ranges::find(m_files, name, &SoundFile::name) == m_files.end())
            trace("Could not set Sound [" + name + "]");
        else
            readyEffect(name);
    }
}

void SoundPlayControl::readyEffect(const std::string& name) {
    // An earlier entry of the name is replaced, and its loop, volume and channel are forgotten
    // with it.
    Entry& entry = m_sounds[name] = {};
    entry.isLoaded = load(name);
    if (!entry.isLoaded)
        trace("error soundName : " + name);
}

void SoundPlayControl::playMusic(std::string_view soundName, int loop, double seek, double volume) {
    const auto found = m_musics.find(soundName);
    // The order matters: the entry may be touched only once the name is known to be found. The
    // loaded mark is renewed at each play.
    if (found == m_musics.end() || !(found->second.isLoaded = load(soundName))) {
        trace("Could not play Music [" + std::string(soundName) + "]");
        return;
    }
    found->second.seek = seek;
    play(found->second, soundName, loop, volume);
}

void SoundPlayControl::playSound(std::string_view soundName, int loop, double seek, double volume) {
    const auto found = m_sounds.find(soundName);
    if (found == m_sounds.end() || !found->second.isLoaded) {
        trace("Could not play Sound [" + std::string(soundName) + "]");
        return;
    }
    // An effect sounds once at a time: playing "pop" again cuts off the "pop" that this entry
    // still holds.
    stop(found->second);
    found->second.seek = seek;
    play(found->second, soundName, loop, volume);
}

void SoundPlayControl::play(Entry& entry, std::string_view name, int loop, double volume) {
    entry.loop = loop;
    entry.volume = volume;
    // The mixer is asked for at least one play: a loop of 0 or -1 plays once, 3 plays three times.
    entry.channel = runtime().mixer().play(name, {.plays = std::max(loop, 1), .volume = volume});
}

void SoundPlayControl::stop(Entry& entry) {
    if (entry.channel)
        runtime().mixer().stop(*entry.channel);
    // Emptied so that a second stop does not reach for the old channel.
    entry.channel.reset();
}

// Without a name, all loaded music stops.
void SoundPlayControl::stopMusic(std::optional<std::string_view> soundName) {
    for (auto& [name, entry] : m_musics)
        if (entry.isLoaded && (!soundName || name == *soundName))
            stop(entry);
}

// Here the empty name stands for all effects.
void SoundPlayControl::stopSound(std::string_view soundName) {
    for (auto& [name, entry] : m_sounds)
        if (entry.isLoaded && (soundName.empty() || name == soundName))
            stop(entry);
}

// Gives copies of the matches, several when files differ just in extension, such as "a.mp3" and
// "a.ogg".
std::vector<SoundFile> SoundPlayControl::getSoundFileFromSoundName(std::string_view soundName) const {
    std::vector<SoundFile> found;
    std::ranges::copy_if(m_files, std::back_inserter(found),
                         [&](const SoundFile& file) { return file.name == soundName; });
    if (found.empty())
        trace("no sound for : " + std::string(soundName));
    return found;
}

} // namespace brimlo
