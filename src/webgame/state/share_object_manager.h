// The game's own store of gold and item lists, which lasts from run to run.
#pragma once

#include "runtime/core/json.h"

#include <string>
#include <string_view>

namespace brimlo {

/// The game's title, which also names its store.
inline constexpr std::string_view GAME_TITLE = "kids-brimlo";

class ShareObjectManager {
public:
    static ShareObjectManager& getInstance();

    /// The store's name.
    const std::string GAME_NAME{GAME_TITLE};

    /// Writes the store to disk at once.
    void setShareData(std::string_view key, Json data);
    /// Null when the store does not hold the key.
    Json getShareData(std::string_view key) const;
    /// A key that holds null counts as absent.
    bool hasShareData(std::string_view key) const { return !getShareData(key).is_null(); }
    /// True when the key was there. The disk keeps it until the next write.
    bool deleteSharedData(std::string_view key);
};

} // namespace brimlo
