// The games that the site's cross-promotion server offers: the sample catalogue of the content folder,
// which names the keys the server accepts, the games with their ids and pictures, and the interstitial's
// layout.
#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace brimlo::site {

struct CatalogueGame {
    std::string slug; ///< names its pictures and its store page
    std::string title;
    std::string genre;
    int gameId = 0;
    int campaignId = 0;
    int interstitialCreativeId = 0;
    std::string key; ///< its game key, 32 hexadecimal characters
    std::string packageId;
    std::string iconLastUpdate; ///< decimal digits; a later value tells the game to fetch the icon again
    int priority = 0;
    int featured = 0;
};

using OfferedGames = std::vector<const CatalogueGame*>;

/// One creative picture of every game: the screen ratio it suits, on the game's scale (the screen's
/// shape against 4:3, times 100), and the number in its file name (width over height, times 100).
struct CataloguePicture {
    int ratio = 0;
    std::string picture;
};

class SampleCatalogue {
public:
    /// Throws nlohmann::json::exception when the text is no catalogue.
    static SampleCatalogue parse(std::string_view text);

    /// The game's own key and every sample game's key.
    bool accepts(std::string_view key) const;
    /// The games to offer, highest priority first, without those whose keys are in `excluded`.
    OfferedGames offered(const std::set<std::string, std::less<>>& excluded) const;
    const CatalogueGame* bySlug(std::string_view slug) const;

    const std::vector<CatalogueGame>& games() const { return m_games; }
    const std::vector<CataloguePicture>& creatives() const { return m_creatives; }
    /// How many games a banner set holds.
    int bannerGames() const { return m_bannerGames; }
    /// What the start-up answer says of the banner's form (`banner_version`, `banner_align`); empty for
    /// the game's own choice.
    const nlohmann::json& bannerSettings() const { return m_bannerSettings; }
    /// The interstitial's layout, with the catalogue's marks still in its texts.
    const nlohmann::json& frameTemplate() const { return m_frameTemplate; }

private:
    std::string m_gameKey;
    int m_bannerGames = 0;
    std::vector<CataloguePicture> m_creatives;
    std::vector<CatalogueGame> m_games;
    nlohmann::json m_frameTemplate;
    nlohmann::json m_bannerSettings = nlohmann::json::object();
};

} // namespace brimlo::site
