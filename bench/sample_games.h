// A more-games list of made-up games, as long as a measurement wants it.
#pragma once

#include "runtime/core/json.h"

#include <string>

namespace brimlo {

/// Every fourth game is featured; none has an icon to fetch.
inline Json sampleGameList(int games) {
    Json entries = Json::array();
    for (int index = 0; index < games; ++index)
        entries.push_back({{"campaign_id", 1},
                           {"id_game", index},
                           {"title", "Game " + std::to_string(index)},
                           {"icon_url", ""},
                           {"icon_last_update", "1"},
                           {"market_url", ""},
                           {"priority", 0},
                           {"featured", int(index % 4 == 0)}});
    return {{"total", games}, {"games", entries}};
}

} // namespace brimlo
