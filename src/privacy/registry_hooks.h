// What the consent flow asks of the cross-promotion service's installed-games registry. The service stands
// above the consent flow, so the shell wires these; unwired, they do nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace brimlo {

struct RegistryHooks {
    /// The service has started.
    std::function<bool()> inited;
    /// The registry reads its rights from the consent again.
    std::function<void()> loadStorageRights;
    /// The registry's write and read rights, for the logs; nothing while there is no registry.
    std::function<std::optional<std::pair<bool, bool>>()> rights;
    /// Scans for the maker's installed games, given the lists of app ids and keys.
    std::function<void(const std::string& appIds, const std::string& keys)> scanInstalledGames;

    static RegistryHooks& instance();
};

} // namespace brimlo
