/*
 * Loads the catalogue from JSON and answers lookups by key and slug. Offered lists and slug
 * lookups hand out pointers into the catalogue's own vector, so the catalogue must outlive them
 * and stay unchanged. Parsing fills a local object, so a failure throws before a half-filled
 * catalogue can be returned.
 */
#include "sample_catalogue.h"

#include <algorithm>

namespace brimlo::site {

namespace {

// Each field is required: `at` throws when one is missing.
CatalogueGame gameOf(const nlohmann::json& entry) {
    return {.slug = entry.at("slug"),
            .title = entry.at("title"),
            .genre = entry.at("genre"),
            .gameId = entry.at("game_id"),
            .campaignId = entry.at("campaign_id"),
            .interstitialCreativeId = entry.at("interstitial_creative_id"),
            .key = entry.at("key"),
            .packageId = entry.at("package_id"),
            .iconLastUpdate = entry.at("icon_last_update"),
            .priority = entry.at("priority"),
            .featured = entry.at("featured")};
}

} // namespace

SampleCatalogue SampleCatalogue::parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text);
    SampleCatalogue catalogue;
    catalogue.m_gameKey = json.at("game_key");
    catalogue.m_bannerGames = json.at("banner_games");
    for (const auto& entry : json.at("creatives"))
        catalogue.m_creatives.push_back({entry.at("ratio"), entry.at("picture")});
    for (const auto& entry : json.at("games"))
        catalogue.m_games.push_back(gameOf(entry));
    catalogue.m_frameTemplate = json.at("frame_template");
    // The only optional entry; without it the settings remain an empty object.
    if (json.contains("banner_settings"))
        catalogue.m_bannerSettings = json.at("banner_settings");
    return catalogue;
}

bool SampleCatalogue::accepts(std::string_view key) const {
    return key == m_gameKey ||
           std::ranges::any_of(m_games, [&](const auto& game) { return game.key == key; });
}

OfferedGames SampleCatalogue::offered(const std::set<std::string, std::less<>>& excluded) const {
    OfferedGames games;
    // Excluded keys that match no game have no effect.
    for (const CatalogueGame& game : m_games)
        if (!excluded.contains(game.key))
            games.push_back(&game);
    // Stable, so games of equal priority keep their catalogue order: priorities 5, 9, 5 come out
    // as second, first, third.
    std::ranges::stable_sort(games, std::greater{}, &CatalogueGame::priority);
    return games;
}

// Null when no game has the slug.
const CatalogueGame* SampleCatalogue::bySlug(std::string_view slug) const {
    const auto found = std::ranges::find(m_games, slug, &CatalogueGame::slug);
    return found == m_games.end() ? nullptr : &*found;
}

} // namespace brimlo::site
