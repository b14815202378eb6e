// Every request that the cross-promotion service sends, and what it does with the answers.
#pragma once

#include "crosspromotion/more_games_app.h"
#include "runtime/core/json.h"

#include <string>

namespace brimlo {

class ServerRequests {
public:
    /// "getAuth/index"; the answer goes through the start-up throttle.
    static void getAuth(bool install);
    /// "campaign/viewMoreapps"
    static void getMoreApps();
    /// "campaign/view"; its answer becomes the banner's next prepared set.
    static void getCampaign();

    /// The strip's impression of every game of `set`.
    static void stripImpression(const Json& set);
    static void carouselImpression(const Json& game);
    static void bannerClick(const std::string& gameId, int creativeId, int masterId);
    static void moreAppsImpression();
    static void moreAppsClick(const MoreGamesApp::GameInfo& game);
    /// Sends `INTERSTITIAL_DISPLAYED` and the impression of the first game of `data`.
    static void interstitialImpression(const Json& data);
    static void interstitialClick(const Json& game);

    /// A start-up answer that the throttle let through.
    static void handleAuthAnswer(const std::string& text);
    static void handleMoreAppsAnswer(const std::string& text);
    static void handleCampaignAnswer(const std::string& text);
    static void handleInterstitialAnswer(const std::string& text);

    /// The more-games list's impression text, from a set's games.
    static std::string impressionList(const Json& games);
};

} // namespace brimlo
