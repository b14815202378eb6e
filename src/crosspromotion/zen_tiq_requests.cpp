/*
 * Builds the service's requests and reports, and spreads the answers over the shared state and the
 * three displays. Each GET passes through `send`, which logs a failed transfer and hands a good
 * body to the handler given with it. The getAuth answer feeds the banner, list and interstitial at
 * once, while the other answers refresh one of them. Handlers use those displays unchecked, so
 * requests with an answer to handle must follow the service's start. Device id and installed games
 * are added only as far as consent allows.
 */
#include "crosspromotion/zen_tiq_requests.h"

#include "crosspromotion/answer_fields.h"
#include "crosspromotion/house_banner.h"
#include "crosspromotion/interstitial_ads.h"
#include "crosspromotion/storage_installed_games.h"
#include "crosspromotion/zen_tiq_path.h"
#include "crosspromotion/zen_tiq_state.h"
#include "privacy/advert_consent.h"
#include "runtime/runtime.h"
#include "runtime/services/requests.h"

#include <stdexcept>

namespace brimlo {

namespace {

constexpr std::string_view NOT_LOADED_KEY = "Cant't load the ZenTiq API. Put a correct game key.";

std::string yesNo(bool value) {
    return value ? "true" : "false";
}

// The static empty string lets a reference be returned even before `init` has stored a key.
const std::string& gameKey() {
    static const std::string none;
    const ZenTiqState& state = zenTiqState();
    return state._initData ? state._initData->key : none;
}

// Sends the word "null" when there is no registry or no right to personalised ads, so the
// parameter itself is always present.
std::string installedGames() {
    StorageInstalledGames* registry = ZenTiq::storageInstalledGames();
    const bool mayTell =
        AdvertConsent::exists() && AdvertConsent::instance().selectPersonalisedAdsSupported();
    return registry && mayTell ? registry->istalledGames() : "null";
}

// Leaves the parameter out when there is no id. It is appended at the end, so where it is called
// decides its place in the address.
void addDevice(UrlParameters& parameters, std::string_view name) {
    if (const auto guid = ZenTiq::getGUID())
        parameters.emplace_back(name, *guid);
}

std::string masterId() {
    return std::to_string(zenTiqState().master_id);
}

/// The integers of a game's campaign and game ids, joined by "_".
std::string pairOf(const Json& game, std::string_view gameField) {
    // The campaign comes first: campaign 7 and game 42 give "7_42". The game's field name is
    // passed in because banner sets use "game_id" and the more-games list "id_game".
    return std::to_string(integerOf(game, "campaign_id")) + "_" + std::to_string(integerOf(game, gameField));
}

/// How the interstitial's reports name its game, as the data give it.
UrlParameters interstitialGame(const Json& game) {
    return {{"id_campaign", textOf(game, "campaign_id")},
            {"master_id", masterId()},
            {"interstitial_creative_id", textOf(game, "interstitial_creative_id")},
            {"game_id", textOf(game, "game_id")},
            {"key", gameKey()}};
}

/// A failed transfer is only logged; a refused answer is an error of its own, which the event loop reports.
void send(std::string_view route, const UrlParameters& parameters,
          std::function<void(const std::string&)> onAnswer) {
    runtime().requests().get(&zenTiqState(), Path::request(route, parameters), {},
                             [onAnswer = std::move(onAnswer)](const HttpResponse& response) {
                                 // The handler does not run after a failed transfer, so a load
                                 // flag at -1 stays there until its timer resets it.
                                 if (!response.ok()) {
                                     ZenTiq::log(response.error);
                                     return;
                                 }
                                 // `report` passes an empty function, and calling that would
                                 // throw.
                                 if (onAnswer)
                                     onAnswer(response.body);
                             });
}

void report(std::string_view route, const UrlParameters& parameters) {
    send(route, parameters, {});
}

// Valid JSON that is not an object, such as a list, is refused too. The error carries the caller's
// prefix and an excerpt of the text.
Json parsedObject(const std::string& text, std::string_view refusal) {
    auto answer = parseAnswer(text);
    if (!answer || !answer->is_object())
        throw std::runtime_error(std::string(refusal) + excerptOf(text));
    return std::move(*answer);
}

} // namespace

void ServerRequests::getAuth(bool install) {
    UrlParameters parameters{{"key", gameKey()}, {"install", yesNo(install)}};
    addDevice(parameters, "udid");
    // Added after `addDevice` so that the device id, when there is one, stands right after
    // "install".
    parameters.insert(
        parameters.end(),
        {{"instantiate", "true"}, {"installed_games", installedGames()}, {"age", ZenTiq::age()}});
    send("getAuth/index", parameters, [](const std::string& text) {
        ZenTiqState& state = zenTiqState();
        // Two requests can be open at once, since the timer reopens the throttle after six
        // seconds. If one sent at 0 s and one at 7 s are answered at 8 s and 9 s, the first answer
        // sets 1 and the second is dropped.
        if (state.getAuthLoaded == 1)
            return;
        state.getAuthLoaded = 1;
        handleAuthAnswer(text);
    });
}

void ServerRequests::getMoreApps() {
    send("campaign/viewMoreapps",
         {{"key", gameKey()}, {"installed_games", installedGames()}, {"age", ZenTiq::age()}},
         [](const std::string& text) {
             // Set before the text is parsed, so a refused answer also counts as loaded and the
             // timer does not put the flag back to 0.
             zenTiqState().moreGameListloaded = 1;
             handleMoreAppsAnswer(text);
         });
}

void ServerRequests::getCampaign() {
    send("campaign/view", {{"key", gameKey()}, {"installed_games", installedGames()}, {"age", ZenTiq::age()}},
         handleCampaignAnswer);
}

// Reports a whole strip in one request, whereas `carouselImpression` names a single game on the
// same route.
void ServerRequests::stripImpression(const Json& set) {
    std::string campaigns;
    const Json& games = fieldOf(set, "games");
    const int total = integerOf(set, "total");
    // Bounded by both numbers: a total of 5 with 3 games gives 3 pairs, a total of 2 gives the
    // first 2.
    for (int index = 0; index < total && index < int(games.size()); ++index)
        campaigns += (campaigns.empty() ? "" : ",") + pairOf(games[index], "game_id");
    UrlParameters parameters{{"id_campaigns", campaigns}, {"master_id", masterId()}};
    addDevice(parameters, "device_id");
    send("sendData/impression", parameters,
         [](const std::string& text) { ZenTiq::log("Impression: " + excerptOf(text)); });
}

void ServerRequests::carouselImpression(const Json& game) {
    UrlParameters parameters{{"id_campaign", std::to_string(integerOf(game, "campaign_id"))},
                             {"master_id", masterId()}};
    addDevice(parameters, "device_id");
    parameters.emplace_back("game_id", std::to_string(integerOf(game, "game_id")));
    report("sendData/impression", parameters);
}

// Sent as a POST with its values in the form. The master id is the caller's argument, not the one
// now in the state.
void ServerRequests::bannerClick(const std::string& gameId, int creativeId, int masterId) {
    UrlParameters form{{"id_game", gameId}};
    addDevice(form, "device_id");
    form.insert(form.end(),
                {{"creative_id", std::to_string(creativeId)}, {"master_id", std::to_string(masterId)}});
    runtime().requests().post(&zenTiqState(), Path::url() + "sendData/click&", form,
                              [](const HttpResponse& response) {
                                  if (!response.ok())
                                      ZenTiq::log(response.error);
                              });
}

// Reports the list text that the last getAuth or more-games answer left in the state; before any
// such answer it has nothing to name.
void ServerRequests::moreAppsImpression() {
    UrlParameters parameters{{"id_campaigns", zenTiqState().moreGamesAppList}, {"master_id", masterId()}};
    addDevice(parameters, "device_id");
    report("sendData/moreappsImpression", parameters);
}

void ServerRequests::moreAppsClick(const MoreGamesApp::GameInfo& game) {
    UrlParameters parameters{{"id_campaign", std::to_string(game.campaign_id)},
                             {"game_id", std::to_string(game.id_game)},
                             {"master_id", masterId()}};
    addDevice(parameters, "device_id");
    report("sendData/moreappsClick", parameters);
}

void ServerRequests::interstitialImpression(const Json& data) {
    // Goes out before the games are checked, so listeners hear of the display even when there is
    // no game to report.
    ZenTiq::DISPACHER().dispatch(Event(ZenTiq::INTERSTITIAL_DISPLAYED));
    const Json& games = fieldOf(data, "games");
    if (!games.is_array() || games.empty())
        return;
    // Only the first game is reported. The answer to this report can bring the next interstitial
    // set, so it goes through `send` with a handler.
    UrlParameters parameters = interstitialGame(games[0]);
    addDevice(parameters, "device_id");
    parameters.insert(parameters.end(), {{"age", ZenTiq::age()}, {"installed_games", installedGames()}});
    send("sendData/interstitialImpression", parameters, handleInterstitialAnswer);
}

void ServerRequests::interstitialClick(const Json& game) {
    UrlParameters parameters = interstitialGame(game);
    addDevice(parameters, "device_id");
    report("sendData/interstitialClick", parameters);
}

// Applies the answer in steps, and a refusal throws before any display is touched. Parts that are
// missing or do not pass their check are passed over, leaving what that display had.
void ServerRequests::handleAuthAnswer(const std::string& text) {
    ZenTiqState& state = zenTiqState();
    const Json answer = parsedObject(text, "ZenTiq.getAuth: ");
    // Stored before the success check, so a refused answer changes the master id as well.
    state.master_id = integerOf(answer, "master_id");
    const Json& success = fieldOf(answer, "success");
    // Only a JSON true passes; the number 1 or the text "true" is refused.
    if (!success.is_boolean() || !success.get<bool>())
        throw std::runtime_error(std::string(NOT_LOADED_KEY));
    state.banner->makeBackgrounds(answer);
    if (const auto banners = checkedGameSet(fieldOf(answer, "banners")))
        state.banner->loadBannerImages(*banners);
    // This answer stands in for a separate list request, so `showMoreGamesApp` sends none from now
    // on, even if "moreapps" is absent.
    state.moreGameListloaded = 1;
    const auto moreApps = checkedGameSet(fieldOf(answer, "moreapps"));
    if (moreApps)
        state.moreGames->newGamesListFromServer(*moreApps);
    if (const Json& interstitials = fieldOf(answer, "interstitials"); interstitials.is_object())
        state.interstitial->newGamesListFromServer(interstitials, true);
    // Without a valid set, both the switch and the impression list keep their values. A total of 0
    // switches the list off and closes it if it is open.
    if (moreApps) {
        if (integerOf(*moreApps, "total") <= 0) {
            state.moreGamesEnable = false;
            state.moreGames->hide();
        } else {
            state.moreGamesEnable = true;
            state.moreGamesAppList = impressionList((*moreApps)["games"]);
        }
    }
    // A value that does not count as true leaves the one given at the start; the same goes for the
    // alignment.
    if (countsAsTrue(answer, "banner_version"))
        state.bannerVersion = integerOf(answer, "banner_version", state.bannerVersion);
    if (countsAsTrue(answer, "banner_align"))
        state.bannerAlign = integerOf(answer, "banner_align", state.bannerAlign);
}

// Refreshes the games and their impression list but leaves `moreGamesEnable` alone, so this answer
// cannot switch the list on.
void ServerRequests::handleMoreAppsAnswer(const std::string& text) {
    ZenTiq::log(excerptOf(text));
    const auto answer = parseAnswer(text);
    const auto set = answer ? checkedGameSet(*answer) : std::nullopt;
    if (!set)
        throw std::runtime_error("ZenTiq.getMoreApps: " + excerptOf(text));
    ZenTiqState& state = zenTiqState();
    state.moreGamesAppList = impressionList((*set)["games"]);
    state.moreGames->newGamesListFromServer(*set);
}

// Replaces only the banner's games. A bad set throws before the banner is reached.
void ServerRequests::handleCampaignAnswer(const std::string& text) {
    const auto answer = parseAnswer(text);
    const auto set = answer ? checkedGameSet(*answer) : std::nullopt;
    if (!set)
        throw std::runtime_error("ZenTiq.getCampaign: " + excerptOf(text));
    zenTiqState().banner->loadBannerImages(*set);
}

// Unlike the other handlers it throws nothing for an unusable answer: the interstitial simply
// keeps the set it has.
void ServerRequests::handleInterstitialAnswer(const std::string& text) {
    const auto answer = parseAnswer(text);
    if (!answer || textOf(*answer, "result") != "ok")
        return;
    if (const Json& interstitials = fieldOf(*answer, "interstitials"); interstitials.is_object())
        zenTiqState().interstitial->newGamesListFromServer(interstitials, false);
}

// Takes in every game, whatever the set's total says: campaigns 7 and 8 with games 42 and 43 give
// "7_42,8_43", and no games give an empty text.
std::string ServerRequests::impressionList(const Json& games) {
    std::string list;
    for (const Json& game : games)
        list += (list.empty() ? "" : ",") + pairOf(game, "id_game");
    return list;
}

} // namespace brimlo
