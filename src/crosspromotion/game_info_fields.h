// Reading the numbers of a more-games entry, and the key that names a game in the list and on disk.
#pragma once

#include "runtime/core/json.h"

#include <optional>
#include <string>
#include <string_view>

namespace brimlo {

/// A 32-bit integer from a JSON number or its decimal text; nothing for any other value or one out of range.
std::optional<int> integerOf(const Json& value);
/// The same for a field of an object; nothing when it is missing.
std::optional<int> integerField(const Json& object, std::string_view name);

/// The campaign and the game. Its parts go into file paths, so a key is only ever made of two integers.
struct GameKey {
    int campaign = 0;
    int game = 0;

    /// "campaign_game", both decimal integers; nothing for anything else.
    static std::optional<GameKey> parse(std::string_view key);
    /// From `campaign_id` and `id_game`; nothing when either is not an integer.
    static std::optional<GameKey> of(const Json& object);

    std::string text() const;
    /// "campaign/game/", where the game's files lie.
    std::string folder() const;
};

} // namespace brimlo
