// The answers of the site's cross-promotion server, made from the games it offers to one request: the
// banner set, the more-games set, the interstitial's data, and the start-up answer that holds all three.
// Every address in them is the site's own.
#pragma once

#include "sample_catalogue.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace brimlo::site {

class PromotionAnswers {
public:
    /// `siteAddress` is the site's base address, ending in "/".
    PromotionAnswers(const SampleCatalogue& catalogue, std::string siteAddress)
        : m_catalogue(catalogue), m_site(std::move(siteAddress)) {}

    /// The games from `turn` on, as many as a banner set holds, starting again at the first.
    nlohmann::json bannerSet(const OfferedGames& games, std::size_t turn) const;
    /// Every game, in the order given.
    nlohmann::json moreGamesSet(const OfferedGames& games) const;
    /// Every game, the one at `first` first and the rest after it in turn.
    nlohmann::json interstitials(const OfferedGames& games, std::size_t first) const;
    nlohmann::json startUp(int masterId, const OfferedGames& games, std::size_t bannerTurn) const;
    /// What the server says to a key it does not know.
    static nlohmann::json refusal(int masterId);

private:
    nlohmann::json interstitialGame(const CatalogueGame& game) const;
    nlohmann::json frameTemplate(const CatalogueGame* shownFirst) const;
    std::string uploadsAddress(std::string_view picture) const;
    std::string storeAddress(const CatalogueGame& game) const;

    const SampleCatalogue& m_catalogue;
    std::string m_site;
};

/// The picture id of a game's icon and banner backgrounds, under "zentiq/images/uploads/".
std::string iconPicture(const CatalogueGame& game);
/// The path, under the site's address, of the store page of a game.
std::string storePath(const CatalogueGame& game);

} // namespace brimlo::site
