#include "crosspromotion/storage_installed_games.h"

#include "crosspromotion/cache_folder.h"
#include "platform/log.h"
#include "privacy/advert_consent.h"
#include "privacy/app_group.h"
#include "runtime/runtime.h"
#include "runtime/services/stores.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>

namespace brimlo {

namespace {

constexpr std::string_view LIST_FIELD = "list";
constexpr char SEPARATOR = ',';
constexpr char PACKAGE_ID_SEPARATOR = '.';
/// Anything shorter is no game key, whatever another app left in the list.
constexpr std::size_t SHORTEST_KEY = 3;
/// More of the maker's games than one device holds: a longer list in a shared place is kept no further.
constexpr std::size_t MOST_GAMES = 256;
constexpr std::array PLACES{StorageInstalledGames::DIR_APP, StorageInstalledGames::DIR_DOC,
                            StorageInstalledGames::DIR_USER};

void trace(const std::string& line) {
    runtime().platform().log.trace("[StorageInstalledGames] " + line);
}

std::vector<std::string> split(std::string_view text, char separator = SEPARATOR) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

std::string joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys)
        text += (text.empty() ? "" : ",") + key;
    return text;
}

/// Decided without the locale, which might let other letters through.
bool isPlainCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// Package ids become folder names, so only the plain form of a package id is let through: letters,
/// digits and "_" in non-empty parts between single dots. Anything else might lead out of the folder.
bool isPackageId(std::string_view id) {
    if (id.empty())
        return false;
    for (const std::string& part : split(id, PACKAGE_ID_SEPARATOR))
        if (part.empty() || !std::ranges::all_of(part, isPlainCharacter))
            return false;
    return true;
}

/// Where `name` stands as a whole part of `path`.
std::optional<std::size_t> partOf(std::string_view path, std::string_view name) {
    for (std::size_t at = path.find(name); at != std::string_view::npos; at = path.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || path[at - 1] == '/') && (end == path.size() || path[end] == '/'))
            return at;
    }
    return std::nullopt;
}

/// The store that the maker's apps share on Apple devices, once it says it is ready.
AppGroup* readyAppGroup() {
    try {
        AppGroup& group = AppGroup::instance();
        return group.isEnabled() ? &group : nullptr;
    } catch (const std::logic_error&) {
        return nullptr; // the app has no app group
    }
}

Store& localStore() {
    return runtime().stores().open(std::string(StorageInstalledGames::FOLDER));
}

} // namespace

struct StorageInstalledGames::State {
    std::vector<std::string> games;
    bool enabledRead = false;
    bool enabledWrite = false;
    bool enabledAppGroup = false;
    /// The places shared with the maker's other apps hold their games too. Until the list was read from
    /// them, a save would put this app's list in place of theirs, so they are left alone.
    bool sharedListRead = false;
    std::optional<CacheFolder> folder;

    bool listed(std::string_view key) const { return std::ranges::find(games, key) != games.end(); }

    void readRights() {
        // Once the app group is in use, it is the only place; it is never given up again.
        if (!enabledAppGroup && readyAppGroup()) {
            enabledAppGroup = true;
            sharedListRead = false;
        }
        const bool consent = AdvertConsent::exists();
        enabledWrite = consent && AdvertConsent::instance().createPersonalisedAdsSupported();
        enabledRead = consent && AdvertConsent::instance().selectPersonalisedAdsSupported();
    }

    std::optional<Folder> folderOf(int place) const {
        if (place == DIR_APP)
            return Folder::Storage;
        if (!folder->externalWrite())
            return std::nullopt;
        return place == DIR_DOC ? Folder::Documents : Folder::User;
    }

    std::optional<std::string> loadStringFile(int place) const {
        const auto base = folderOf(place);
        return base ? folder->loadString(FILE_NAME, *base) : std::nullopt;
    }

    void saveStringFile(const std::string& text, int place) {
        if (const auto base = folderOf(place))
            folder->saveString(text, FILE_NAME, *base);
    }

    void addFromString(const std::optional<std::string>& text) {
        if (!text || text->empty())
            return;
        const std::vector<std::string> pieces = split(*text);
        for (auto piece = pieces.rbegin(); piece != pieces.rend() && games.size() < MOST_GAMES; ++piece)
            if (piece->size() >= SHORTEST_KEY && !listed(*piece))
                games.push_back(*piece);
    }

    /// Adds what every place in use holds; the list is their union.
    void addFromPlaces() {
        if (enabledAppGroup) {
            if (AppGroup* group = readyAppGroup())
                addFromString(group->getKeyValue(FILE_NAME_APP_GROUP));
        } else {
            for (int place : PLACES)
                addFromString(loadStringFile(place));
            const Json& stored = localStore().data();
            const auto list = stored.find(LIST_FIELD);
            if (list != stored.end() && list->is_string())
                addFromString(list->get<std::string>());
        }
        sharedListRead = true;
    }

    void loadInstalledGames() {
        if (!enabledRead)
            return;
        games.clear();
        addFromPlaces();
    }

    void saveInstalledGames() {
        if (!enabledWrite)
            return;
        const std::string text = joined(games);
        if (enabledAppGroup) {
            AppGroup* group = readyAppGroup();
            if (group && sharedListRead)
                trace("setKeyValue : " +
                      std::string(group->setKeyValue(FILE_NAME_APP_GROUP, text) ? "true" : "false"));
            return;
        }
        saveStringFile(text, DIR_APP);
        if (sharedListRead) {
            saveStringFile(text, DIR_DOC);
            saveStringFile(text, DIR_USER);
        }
        Store& store = localStore();
        store.data()[std::string(LIST_FIELD)] = text;
        store.flush();
    }

    void installedGamesAddThis(const std::string& key) {
        if (!enabledWrite || listed(key))
            return;
        games.push_back(key);
        saveInstalledGames();
    }
};

StorageInstalledGames::StorageInstalledGames(const std::string& gameKey)
    : m_state(std::make_unique<State>()) {
    State& state = *m_state;
    state.readRights();
    state.folder.emplace(CacheFolder::Settings{.folder = std::string(FOLDER),
                                               .readRight = [&state] { return state.enabledRead; },
                                               .writeRight = [&state] { return state.enabledWrite; },
                                               .refuseAppleDevices = true});
    state.loadInstalledGames();
    state.installedGamesAddThis(gameKey);
}

StorageInstalledGames::~StorageInstalledGames() = default;

void StorageInstalledGames::loadStorageRights() {
    State& state = *m_state;
    state.readRights();
    if (state.enabledRead && !state.sharedListRead)
        state.addFromPlaces();
}

void StorageInstalledGames::installedGamesRemoveThis(const std::string& gameKey) {
    State& state = *m_state;
    if (!state.enabledWrite)
        return;
    std::erase(state.games, gameKey);
    state.saveInstalledGames();
}

void StorageInstalledGames::retrieveInstalledGamesFromExternalFilesDir(const std::string& ownKey,
                                                                       const std::string& appIds,
                                                                       const std::string& appKeys) {
    State& state = *m_state;
    if (!state.enabledWrite || !state.enabledRead)
        return;
    const std::vector<std::string> ids = split(appIds);
    const std::vector<std::string> keys = split(appKeys);
    std::map<std::string, std::string> packageOfKey;
    for (std::size_t i = 0; i < std::min(ids.size(), keys.size()); ++i)
        if (isPackageId(ids[i]) && keys[i].size() >= SHORTEST_KEY)
            packageOfKey.emplace(keys[i], ids[i]);

    const std::string ownFolder = runtime().platform().phone.application.externalFilesDirectory();
    const auto own = packageOfKey.find(ownKey);
    if (own == packageOfKey.end())
        return;
    const auto ownPart = partOf(ownFolder, own->second);
    if (!ownPart)
        return;
    const std::string root = ownFolder.substr(0, *ownPart);
    const Files& files = runtime().platform().files;
    for (const auto& [key, package] : packageOfKey) {
        try {
            if (files.exists(Folder::User, root + package))
                state.installedGamesAddThis(key);
        } catch (const FileError& error) {
            trace(std::string("cannot look for ") + package + ": " + error.what());
        }
    }
}

std::string StorageInstalledGames::istalledGames() const {
    return joined(m_state->games);
}

bool StorageInstalledGames::enabledWrite() const {
    return m_state->enabledWrite;
}

bool StorageInstalledGames::enabledRead() const {
    return m_state->enabledRead;
}

} // namespace brimlo
