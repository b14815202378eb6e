/*
 * Turns the `.clips.json` files under an art folder into linked clip definitions. `findArtFiles`
 * lists the folder, `Linker::addFile` gathers the JSON of the clips by name, and `readAll`
 * resolves the names, reading inner clips on the way. Each file has to be added before `readAll`,
 * since a clip may name one from a later file. With sharing on, `readClipFiles` keeps the result
 * by folder and reads again when the fingerprint differs or is empty.
 */
#include "runtime/timeline/clip_files.h"

#include "runtime/core/asset_error.h"
#include "runtime/timeline/clip_reader.h"

#include <fstream>
#include <mutex>
#include <unordered_set>

namespace brimlo {
namespace {

namespace fs = std::filesystem;

using Definitions = std::map<std::string, std::shared_ptr<const ClipDefinition>, std::less<>>;

/// Every file of the art, listed once: asking the file system about each picture of every clip took
/// a good part of the start.
struct ArtFiles {
    // Sorted, so the files are added in the same order on every run, and a name used twice is
    // reported against the same file.
    std::set<fs::path> clips;
    std::unordered_set<std::string> others; ///< as text, which compares much faster than paths
};

ArtFiles findArtFiles(const fs::path& folder) {
    ArtFiles files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        // Pictures are looked up by their exact text, so `art/./a.png` has to be stored as
        // `art/a.png`.
        const fs::path file = entry.path().lexically_normal();
        if (file.filename().string().ends_with(".clips.json"))
            files.clips.insert(file);
        else
            files.others.insert(file.native());
    }
    return files;
}

/// The JSON library would quietly keep the last of two equal keys, and so lose a whole clip.
Json parseRefusingRepeatedKeys(const fs::path& file) {
    // One set of keys for each object that is still open, the innermost last. `{"a": {"x": 1},
    // "b": {"x": 2}}` passes, because each `x` has its own set; `{"a": 1, "a": 2}` throws.
    std::vector<std::set<std::string>> openObjects;
    const auto watchKeys = [&](int, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::object_start)
            openObjects.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            openObjects.pop_back();
        else if (event == Json::parse_event_t::key &&
                 !openObjects.back().insert(parsed.get<std::string>()).second)
            throw AssetError(file, "the key " + parsed.dump() + " is given twice");
        // False would make the parser drop the value.
        return true;
    };
    std::ifstream stream(file);
    if (!stream)
        throw AssetError(file, "cannot be read");
    try {
        return Json::parse(stream, watchKeys);
    } catch (const Json::exception& error) {
        throw AssetError(file, error.what());
    }
}

/// Reads each clip when it is first needed, so that clips may name each other in any order.
class Linker {
public:
    explicit Linker(std::unordered_set<std::string> pictures) : m_pictures(std::move(pictures)) {}

    void addFile(const fs::path& file) {
        Json clips = parseRefusingRepeatedKeys(file);
        if (!clips.is_object())
            throw AssetError(file, "must map library names to clips");
        // A "note" at the top level is a remark, not a clip.
        clips.erase("note");
        for (auto& [name, json] : clips.items()) {
            const auto [known, added] = m_sources.try_emplace(name, Source{file, std::move(json)});
            if (!added)
                throw AssetError(file,
                                 "clip " + inQuotes(name) + " is also in " + known->second.file.string());
        }
    }

    // Moves the definitions out, so a linker can be read only once.
    Definitions readAll() {
        for (const auto& [name, source] : m_sources)
            resolve(name);
        return std::move(m_definitions);
    }

private:
    struct Source {
        fs::path file;
        Json json;
        bool begun = false;
    };

    std::shared_ptr<const ClipDefinition> resolve(const std::string& name) {
        // Has to come before the test of `begun`, which stays true for finished clips as well.
        // Begun but not yet defined means that the clip is being read further up the call stack: A
        // holds B, and B holds A.
        if (const auto done = m_definitions.find(name); done != m_definitions.end())
            return done->second;
        const auto source = m_sources.find(name);
        if (source == m_sources.end())
            throw FormatError("there is no clip " + inQuotes(name));
        if (std::exchange(source->second.begun, true))
            throw FormatError("clip " + inQuotes(name) + " contains itself");
        // The right side is evaluated first, so no empty entry stands under the name while inner
        // clips are resolved, where the lookup above would take it for a finished clip.
        return m_definitions[name] = read(name, source->second);
    }

    std::shared_ptr<const ClipDefinition> read(const std::string& name, const Source& source) {
        const ClipContext context{
            source.file.parent_path(), [this](const auto& other) { return resolve(other); },
            [this](const fs::path& file) { return m_pictures.contains(file.native()); }};
        // A missing inner clip is thrown by `resolve` as a `FormatError` and caught here, so the
        // message names the clip that asked for it.
        try {
            auto definition = std::make_shared<ClipDefinition>(readClip(source.json, context));
            definition->name = name;
            return definition;
        } catch (const FormatError& error) {
            throw AssetError(source.file, "clip " + inQuotes(name) + ": " + error.what());
        }
    }

    std::unordered_set<std::string> m_pictures;
    std::map<std::string, Source> m_sources;
    Definitions m_definitions;
};

/// What tells whether a folder still holds what was read: the names of its files, which say which
/// pictures are there, and the text of each clips file.
std::string fingerprintOf(const fs::path& folder) {
    std::string fingerprint;
    if (!fs::is_directory(folder))
        return fingerprint;
    // The order of the entries is not specified. Should it change, the text differs and the folder
    // is merely read again.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        fingerprint += entry.path().native() + '\n';
        if (entry.path().filename().string().ends_with(".clips.json")) {
            std::ifstream stream(entry.path(), std::ios::binary);
            fingerprint += std::string(std::istreambuf_iterator<char>(stream), {}) + '\n';
        }
    }
    return fingerprint;
}

struct SharedClips {
    std::mutex guard;
    bool on = false;
    std::map<fs::path, std::pair<std::string, Definitions>> byFolder; ///< the fingerprint, and what was read
};

SharedClips& sharedClips() {
    static SharedClips shared;
    return shared;
}

Definitions readFolder(const fs::path& artFolder) {
    ArtFiles files = findArtFiles(artFolder);
    Linker linker(std::move(files.others));
    for (const fs::path& file : files.clips)
        linker.addFile(file);
    return linker.readAll();
}

} // namespace

void shareClipFilesWithinProcess(bool shared) {
    SharedClips& clips = sharedClips();
    const std::scoped_lock lock(clips.guard);
    clips.on = shared;
    if (!shared)
        clips.byFolder.clear();
}

Definitions readClipFiles(const fs::path& artFolder) {
    SharedClips& clips = sharedClips();
    // Held through the whole read, so a second caller for the same folder waits and then gets what
    // the first one kept. Reads with sharing off also take turns.
    const std::scoped_lock lock(clips.guard);
    if (!clips.on)
        return readFolder(artFolder);
    std::string fingerprint = fingerprintOf(artFolder);
    auto& [keptFingerprint, kept] = clips.byFolder[artFolder];
    // A new entry has an empty fingerprint, and so does a folder that is missing or has no files.
    // Without the second test those two would count as a match.
    if (keptFingerprint != fingerprint || fingerprint.empty()) {
        kept = readFolder(artFolder);
        // Stored after the read, so that when `readFolder` throws, the old fingerprint stays and
        // the next call tries again.
        keptFingerprint = std::move(fingerprint);
    }
    // Copies the map, but the definitions in it are shared and outlive a later clearing of
    // `byFolder`.
    return kept;
}

} // namespace brimlo
