// The maker's games known to be installed on this device, by game key, kept in places that the maker's
// other apps share.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace brimlo {

class StorageInstalledGames {
public:
    static constexpr std::string_view FILE_NAME = "installedGames.str";
    static constexpr std::string_view FILE_NAME_APP_GROUP = "installedGames";
    static constexpr std::string_view FOLDER = "torvane/installedList";
    static constexpr int DIR_APP = 0;
    static constexpr int DIR_DOC = 1;
    static constexpr int DIR_USER = 2;

    explicit StorageInstalledGames(const std::string& gameKey);
    ~StorageInstalledGames();

    void loadStorageRights();
    void installedGamesRemoveThis(const std::string& gameKey);
    /// The scan for the maker's other apps beside this one's external-files folder.
    void retrieveInstalledGamesFromExternalFilesDir(const std::string& ownKey, const std::string& appIds,
                                                    const std::string& appKeys);
    /// The keys joined by ",".
    std::string istalledGames() const;
    bool enabledWrite() const;
    bool enabledRead() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace brimlo
