/*
 * Turns a list of offered games into the JSON that the service sends back. The start-up answer
 * calls the same three public builders that can also be called alone, then lays the catalogue's
 * banner settings over the result. The games come as pointers in an order already settled, and the
 * banner and interstitial builders rotate through that order by index. Addresses are the site's
 * base address with a relative path appended, so that base has to end in a slash.
 */
#include "promotion_answers.h"

#include <algorithm>

namespace brimlo::site {

namespace {

constexpr const char* PICTURES = "zentiq/images/";
constexpr const char* BANNER_BACKGROUND_H = "banner-h.png";
constexpr const char* BANNER_BACKGROUND_V = "banner-v.png";
constexpr std::string_view SITE_MARK = "{site}";
constexpr std::string_view TITLE_MARK = "{title}";

// The search resumes behind the inserted value, so a value that contains the mark itself is not
// expanded again and the loop ends. `mark` must not be empty.
void replaceAll(std::string& text, std::string_view mark, std::string_view value) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

/// The catalogue's template names the site and the game shown first by marks in its texts.
void fillMarks(nlohmann::json& value, std::string_view site, std::string_view title) {
    if (value.is_string()) {
        auto& text = value.get_ref<std::string&>();
        replaceAll(text, SITE_MARK, site);
        // The title goes in last, so a title that happens to contain the site mark keeps it as
        // plain text.
        replaceAll(text, TITLE_MARK, title);
    } else if (value.is_structured()) {
        // Iterating an object yields its values, so marks in keys stay untouched.
        for (auto& child : value)
            fillMarks(child, site, title);
    }
}

// Wraps round the end of the list: with three games and `from` 2, the indices are 2, 0, 1. `games`
// must not be empty, since the size is the divisor.
const CatalogueGame& nth(const OfferedGames& games, std::size_t from, std::size_t i) {
    return *games[(from + i) % games.size()];
}

nlohmann::json gameSet(nlohmann::json entries) {
    // Counted before the entries are moved into the answer.
    const auto total = entries.size();
    return {{"total", total}, {"games", std::move(entries)}};
}

} // namespace

std::string iconPicture(const CatalogueGame& game) {
    return "icon-" + game.slug + ".png";
}

std::string storePath(const CatalogueGame& game) {
    return "zentiq/store/" + game.slug + ".html";
}

nlohmann::json PromotionAnswers::bannerSet(const OfferedGames& games, std::size_t turn) const {
    // A negative setting becomes 0 before the cast, which would otherwise make it huge. The
    // smaller of the two numbers keeps a game from appearing twice and keeps `nth` from being
    // called on an empty list. With five games, three per set and turn 4, the set holds indices 4,
    // 0 and 1.
    const auto count =
        std::min(games.size(), static_cast<std::size_t>(std::max(m_catalogue.bannerGames(), 0)));
    auto entries = nlohmann::json::array();
    for (std::size_t i = 0; i < count; ++i) {
        const CatalogueGame& game = nth(games, turn, i);
        // The icon is only a picture id here, whereas the more-games set carries the full address
        // under `icon_url`; the id keys differ too, `game_id` here and `id_game` there.
        entries.push_back({{"game_id", game.gameId},
                           {"campaign_id", game.campaignId},
                           {"icon", iconPicture(game)},
                           {"market_url", storeAddress(game)},
                           {"name", game.title}});
    }
    return gameSet(std::move(entries));
}

nlohmann::json PromotionAnswers::moreGamesSet(const OfferedGames& games) const {
    auto entries = nlohmann::json::array();
    for (const CatalogueGame* game : games)
        entries.push_back({{"campaign_id", game->campaignId},
                           {"id_game", game->gameId},
                           {"title", game->title},
                           {"icon_url", uploadsAddress(iconPicture(*game))},
                           {"icon_last_update", game->iconLastUpdate},
                           {"market_url", storeAddress(*game)},
                           {"priority", game->priority},
                           {"featured", game->featured},
                           {"sample", true}});
    return gameSet(std::move(entries));
}

nlohmann::json PromotionAnswers::interstitials(const OfferedGames& games, std::size_t first) const {
    auto entries = nlohmann::json::array();
    for (std::size_t i = 0; i < games.size(); ++i)
        entries.push_back(interstitialGame(nth(games, first, i)));
    // The null pointer for an empty list avoids the division by zero in `nth`.
    return {{"games", std::move(entries)},
            {"frame_template", frameTemplate(games.empty() ? nullptr : &nth(games, first, 0))}};
}

nlohmann::json PromotionAnswers::startUp(int masterId, const OfferedGames& games,
                                         std::size_t bannerTurn) const {
    nlohmann::json answer = {{"success", true},
                             {"master_id", masterId},
                             {"image_h", BANNER_BACKGROUND_H},
                             {"image_v", BANNER_BACKGROUND_V},
                             {"banners", bannerSet(games, bannerTurn)},
                             {"moreapps", moreGamesSet(games)},
                             {"interstitials", interstitials(games, 0)}};
    // Settings from the catalogue win over keys of the same name set above. They must form a JSON
    // object, or `update` throws.
    answer.update(m_catalogue.bannerSettings());
    return answer;
}

nlohmann::json PromotionAnswers::refusal(int masterId) {
    return {
        {"success", false}, {"master_id", masterId}, {"message", "this server does not know the game key"}};
}

nlohmann::json PromotionAnswers::interstitialGame(const CatalogueGame& game) const {
    auto creatives = nlohmann::json::array();
    // A slug "foo" with picture "150" gives the file name "foo-150.jpg".
    for (const CataloguePicture& creative : m_catalogue.creatives())
        creatives.push_back({{"ratio", creative.ratio},
                             {"creative_url", m_site + PICTURES + "creatives/" + game.slug + '-' +
                                                  creative.picture + ".jpg"}});
    return {{"campaign_id", game.campaignId},
            {"game_id", game.gameId},
            {"interstitial_creative_id", game.interstitialCreativeId},
            {"market_url", storeAddress(game)},
            {"creative_set", std::move(creatives)}};
}

nlohmann::json PromotionAnswers::frameTemplate(const CatalogueGame* shownFirst) const {
    // A copy, so that the catalogue's template keeps its marks for the next request.
    auto layout = m_catalogue.frameTemplate();
    // Without a game the title marks are replaced by empty text, so they don't reach the answer.
    fillMarks(layout, m_site, shownFirst ? std::string_view(shownFirst->title) : std::string_view{});
    return layout;
}

std::string PromotionAnswers::uploadsAddress(std::string_view picture) const {
    return m_site + PICTURES + "uploads/" + std::string(picture);
}

std::string PromotionAnswers::storeAddress(const CatalogueGame& game) const {
    return m_site + storePath(game);
}

} // namespace brimlo::site
