/*
 * Runs the ZenTiq promotion service against a local server and checks both what it sends and what
 * it makes of the answers. A test usually sets the start-up answer, builds a Promotion, calls
 * initByEvent and waits for the getAuth/index request. That answer feeds the games list, the
 * banner and the interstitial, whose showing and tapping send further requests. The server records
 * requests by route, so the tests can compare field names, values and counts. Game time moves
 * through seconds and ticks, which matters because several requests are throttled.
 */
#include "crosspromotion/zen_tiq.h"

#include "crosspromotion/house_banner.h"
#include "crosspromotion/more_games_app.h"
#include "crosspromotion/picture_loader.h"
#include "crosspromotion/zen_tiq_state.h"
#include "runtime/services/requests.h"
#include "support/promotion_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view KEY = Promotion::KEY;
constexpr std::string_view TRACKING_ID = Promotion::TRACKING_ID;

/// A start-up answer with one game for the list and one for the interstitial.
const std::string A_LIST_AND_AN_INTERSTITIAL = R"({"success": true, "master_id": 8,
        "moreapps": {"total": 1, "games": [{"campaign_id": 3, "id_game": 9, "title": "Dino Dig", "icon_url": "",
            "icon_last_update": "1", "market_url": "https://store.example/dino", "priority": 1, "featured": 0}]},
        "interstitials": {"games": [{"campaign_id": 4, "game_id": 12, "interstitial_creative_id": 77,
            "market_url": "https://store.example/fish", "creative_set": [{"ratio": 100, "creative_url": ""}]}],
            "frame_template": {"fill_width": 80, "fill_height": 80, "x_align": "center", "y_align": "center",
            "btn_close_x": 100, "btn_close_y": 0, "bg_color": 0, "bg_alpha": 50,
            "pic_frame": "default", "pic_btn_close": "default"}}})";

// Both members outlive the Promotion objects of a test. A second Promotion therefore finds the
// data of the first, and the server's request counts run on across them.
struct ZenTiqTest : testing::Test {
    TempDir data;
    PromotionServer server;
};

TEST_F(ZenTiqTest, TheStartUpRequestNamesTheDeviceAndReportsTheInstallOnce) {
    {
        Promotion promotion(server, data.path(), consent_rights::GROWN_UP);
        // Repeated calls must start the service once, as the single INIT trace below shows.
        for (int frame = 0; frame < 3; ++frame)
            ZenTiq::initByEvent();
        ASSERT_TRUE(promotion.awaitRequests("getAuth/index"));
        promotion.settle();
        EXPECT_EQ(std::ranges::count(promotion.run.log.traces, "[ZENTIQ] [ZenTiq] \t\t+++INIT [v3.7]"), 1);
    }
    // Same data folder, new run: the stored data must turn install from "true" to "false".
    Promotion again(server, data.path(), consent_rights::GROWN_UP);
    ZenTiq::initByEvent();
    // Waits for two because the server still counts the request of the first run.
    ASSERT_TRUE(again.awaitRequests("getAuth/index", 2));

    const auto requests = server.requestsTo("getAuth/index");
    // ElementsAre fixes the order of the fields as well as their names, so an additional field
    // fails the test too.
    EXPECT_THAT(requests[0].names(),
                ElementsAre("key", "install", "udid", "instantiate", "installed_games", "age"));
    EXPECT_EQ(requests[0].value("key"), KEY);
    EXPECT_EQ(requests[0].value("install"), "true");
    EXPECT_EQ(requests[0].value("udid"), TRACKING_ID);
    EXPECT_EQ(requests[0].value("instantiate"), "true");
    EXPECT_EQ(requests[0].value("age"), "");
    EXPECT_EQ(requests[1].value("install"), "false");
    EXPECT_TRUE(std::filesystem::exists(data.path() / "storage/stores/ZenTiq_data.json"));
}

// Goes through the list, the interstitial and the banner, with a tap on a list row and one on the
// creative, so that the check for identifiers covers real traffic on every reporting route.
TEST_F(ZenTiqTest, WithoutTheRightsNoIdentifierOrInstalledGameIsSentAndNothingStored) {
    server.setAnswer("getAuth/index", A_LIST_AND_AN_INTERSTITIAL);
    Promotion promotion(server, data.path(), consent_rights::EU_GROWN_UP, consent_rights::REFUSING,
                        consent_rights::REFUSING);
    Stage& stage = promotion.run.runtime.stage();
    ZenTiq::initByEvent();
    ASSERT_TRUE(promotion.awaitRequests("getAuth/index"));
    promotion.settle();
    ZenTiq::showMoreGamesApp(stage);
    promotion.run.tap({400, 144});
    ZenTiq::moreGamesApp()->hide();
    ZenTiq::showInterstitialAds(stage);
    ZenTiq::show(stage, {.type = "horizontal", .width = 780, .height = 300});
    promotion.seconds(3);
    promotion.run.tap({640, 384});
    promotion.settle();

    const auto start = server.requestsTo("getAuth/index").front();
    EXPECT_THAT(start.names(), ElementsAre("key", "install", "instantiate", "installed_games", "age"));
    // The data folder is new, yet no install is reported when the rights are missing.
    EXPECT_EQ(start.value("install"), "false");
    // The field stays in the request but carries the text "null". With the rights given it holds
    // the game's key.
    EXPECT_EQ(start.value("installed_games"), "null");
    EXPECT_EQ(server.requestsTo("campaign/view").at(0).value("installed_games"), "null");
    EXPECT_EQ(server.requestsTo("sendData/interstitialImpression").at(0).value("installed_games"), "null");
    // Makes sure these reports were really sent. Otherwise the search for identifiers below could
    // pass on requests that never happened.
    for (const std::string route :
         {"sendData/moreappsImpression", "sendData/moreappsClick", "sendData/interstitialClick"})
        EXPECT_EQ(server.requestsTo(route).size(), 1u) << route;
    // The start-up request calls the identifier udid and the reports call it device_id, so both
    // names are looked for on every route.
    for (const auto& request : server.requests())
        EXPECT_FALSE(request.value("device_id") || request.value("udid")) << request.route;
    EXPECT_FALSE(std::filesystem::exists(data.path() / "storage/stores/ZenTiq_data.json"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "storage/torvane"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "documents/torvane"));
}

TEST_F(ZenTiqTest, NetworkChangesAskAgainOnlyOnceTheSixSecondsHavePassed) {
    Promotion promotion(server, data.path(), consent_rights::GROWN_UP);
    // A network change before initByEvent must not start the service.
    ZenTiq::hndNewWork();
    promotion.seconds(1);
    EXPECT_THAT(server.requests(), IsEmpty()) << "nothing before the start";

    ZenTiq::initByEvent();
    ASSERT_TRUE(promotion.awaitRequests("getAuth/index"));
    promotion.seconds(2);
    // About 2 seconds after the start the network goes and returns, which is too early. A second
    // later there is still one request.
    promotion.run.runtime.setNetworkReachable(false);
    promotion.run.runtime.setNetworkReachable(true);
    promotion.seconds(1);
    EXPECT_EQ(server.requestsTo("getAuth/index").size(), 1u);
    // Now 2 + 1 + 4 = 7 seconds have passed, so the next return of the network may ask again.
    promotion.seconds(4);
    promotion.run.runtime.setNetworkReachable(false);
    promotion.run.runtime.setNetworkReachable(true);
    EXPECT_TRUE(promotion.awaitRequests("getAuth/index", 2));
}

TEST_F(ZenTiqTest, TheListIsAskedForAfterItsThrottleAndNeverOnceAStartUpAnswerBroughtOne) {
    Promotion promotion(server, data.path(), consent_rights::GROWN_UP);
    ZenTiq::initByEvent();
    // The start-up answer must come within its throttle: arriving later, it would hold the service as
    // answered for the rest of the run, and the network's return would ask nothing.
    promotion.answersInFlight();
    // Called right after the start, so the list request is held back. After 1 second there is
    // none, and the call repeated at 2 seconds, past the 1.5, sends it.
    ZenTiq::showMoreGamesApp(promotion.run.runtime.stage());
    promotion.seconds(1);
    EXPECT_THAT(server.requestsTo("campaign/viewMoreapps"), IsEmpty()) << "within 1.5 s of the start";
    promotion.seconds(1);
    ZenTiq::showMoreGamesApp(promotion.run.runtime.stage());
    ASSERT_TRUE(promotion.awaitRequests("campaign/viewMoreapps"));
    EXPECT_THAT(server.requestsTo("campaign/viewMoreapps").front().names(),
                ElementsAre("key", "installed_games", "age"));

    // Replaces the answer while the service is running. Only the second start-up request, caused
    // by the network's return, brings this game.
    server.setAnswer("getAuth/index", R"({"success": true, "master_id": 7, "moreapps": {"total": 1, "games": [
        {"campaign_id": 3, "id_game": 9, "title": "Dino Dig", "icon_url": "", "icon_last_update": "1",
         "market_url": "", "priority": 1, "featured": 0}]}})");
    // Lets the six seconds between start-up requests run out before the network returns.
    promotion.seconds(7);
    promotion.run.runtime.setNetworkReachable(false);
    promotion.run.runtime.setNetworkReachable(true);
    ASSERT_TRUE(promotion.awaitRequests("getAuth/index", 2));
    promotion.settle();
    EXPECT_TRUE(ZenTiq::moreGamesEnable());
    EXPECT_EQ(ZenTiq::master_id(), 7);
    // Past the 1.5 second throttle, so a missing list request can only mean that the list from the
    // start-up answer was used.
    promotion.seconds(2);
    ZenTiq::showMoreGamesApp(promotion.run.runtime.stage());
    promotion.seconds(1);
    promotion.settle();
    EXPECT_EQ(server.requestsTo("campaign/viewMoreapps").size(), 1u);
    const auto impressions = server.requestsTo("sendData/moreappsImpression");
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_THAT(impressions[0].names(), ElementsAre("id_campaigns", "master_id", "device_id"));
    // Campaign and game are joined with an underscore: campaign_id 3 and id_game 9 give "3_9".
    EXPECT_EQ(impressions[0].value("id_campaigns"), "3_9");
    EXPECT_EQ(impressions[0].value("master_id"), "7");
}

TEST_F(ZenTiqTest, BackOnlyClosesAnOpenListAndNeverLeavesByItself) {
    Promotion promotion(server, data.path(), consent_rights::GROWN_UP);
    ZenTiq::initByEvent();
    int dismissed = 0;
    int reachedLater = 0;
    Owner listener;
    ZenTiq::DISPACHER().addListener(ZenTiq::MOREAPPS_DISMISSED, {&listener, [&](Event&) { ++dismissed; }});
    // Counts the key presses that get past ZenTiq. The first Back, with no list open, arrives
    // here. The second is used up by closing the list, so the count stays at 1.
    promotion.run.runtime.application().addListener(KeyEvent::KEY_DOWN,
                                                    {&listener, [&](Event&) { ++reachedLater; }});

    promotion.run.runtime.keyInput(Key::Back);
    EXPECT_FALSE(promotion.run.runtime.exited());
    EXPECT_EQ(reachedLater, 1);

    // Switches the list on by hand, so this test does not depend on games in the server's answer.
    ZenTiq::setMoreGamesEnable(true);
    ZenTiq::showMoreGamesApp(promotion.run.runtime.stage());
    ASSERT_TRUE(ZenTiq::moreGamesApp()->isOpen());
    promotion.run.runtime.keyInput(Key::Back);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(reachedLater, 1);
    EXPECT_FALSE(ZenTiq::moreGamesApp()->isOpen());
}

// Follows one game of each kind from the answer to the store page. The list row must open the dino
// address and the creative the fish one, and each report must carry the ids its game had in the
// answer.
TEST_F(ZenTiqTest, TheListAndTheInterstitialReportWhatWasShownAndChosen) {
    server.setAnswer("getAuth/index", A_LIST_AND_AN_INTERSTITIAL);
    Promotion promotion(server, data.path(), consent_rights::GROWN_UP);
    Stage& stage = promotion.run.runtime.stage();
    ZenTiq::initByEvent();
    ASSERT_TRUE(promotion.awaitRequests("getAuth/index"));
    promotion.settle();

    ZenTiq::showMoreGamesApp(stage);
    promotion.run.tap({400, 144}); // the first row
    ZenTiq::moreGamesApp()->hide();
    ZenTiq::showInterstitialAds(stage);
    promotion.seconds(3);
    promotion.run.tap({640, 384}); // the creative
    promotion.settle();

    EXPECT_THAT(promotion.run.opened,
                ElementsAre("https://store.example/dino", "https://store.example/fish"));
    const auto chosen = server.requestsTo("sendData/moreappsClick");
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_THAT(chosen[0].names(), ElementsAre("id_campaign", "game_id", "master_id", "device_id"));
    // The list's games name their id id_game in the answer, but the report sends it as game_id.
    EXPECT_EQ(chosen[0].value("game_id"), "9");
    const auto shown = server.requestsTo("sendData/interstitialImpression");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0].names(), ElementsAre("id_campaign", "master_id", "interstitial_creative_id",
                                              "game_id", "key", "device_id", "age", "installed_games"));
    EXPECT_EQ(shown[0].value("interstitial_creative_id"), "77");
    EXPECT_EQ(shown[0].value("installed_games"), KEY) << "the registry holds this game";
    const auto clicked = server.requestsTo("sendData/interstitialClick");
    ASSERT_EQ(clicked.size(), 1u);
    // Unlike the impression, the click carries neither the age nor the installed games.
    EXPECT_THAT(clicked[0].names(), ElementsAre("id_campaign", "master_id", "interstitial_creative_id",
                                                "game_id", "key", "device_id"));
    EXPECT_EQ(clicked[0].value("master_id"), "8");
}

// Sends 5000 banner games and 2000 list games, of which 100 each may be kept. The rest must be
// dropped without an error, and the icons of those kept must not all be requested together.
TEST_F(ZenTiqTest, AHugeStartUpAnswerIsCutToTheGamesKeptWhosePicturesComeAFewAtATime) {
    Json banners = Json::array();
    for (int game = 0; game < 5000; ++game)
        banners.push_back({{"game_id", game},
                           {"campaign_id", 1},
                           {"icon", "b" + std::to_string(game) + ".png"},
                           {"market_url", "https://store.example/b"},
                           {"name", "B"}});
    Json list = Json::array();
    for (int game = 0; game < 2000; ++game)
        list.push_back(
            {{"campaign_id", 2},
             {"id_game", game},
             {"title", "M"},
             {"icon_url", server.site() + "zentiq/images/uploads/m" + std::to_string(game) + ".png"},
             {"icon_last_update", "1"},
             {"market_url", "https://store.example/m"},
             {"priority", 1},
             {"featured", 0}});
    server.setAnswer("getAuth/index", toJsonText({{"success", true},
                                                  {"master_id", 1},
                                                  {"banners", {{"total", 5000}, {"games", banners}}},
                                                  {"moreapps", {{"total", 2000}, {"games", list}}}}));
    Promotion promotion(server, data.path(), consent_rights::GROWN_UP);
    ZenTiq::initByEvent();
    // Only the answers move it until the pictures are in: a retry, due after a second of the game's time,
    // cancels its download, which the server may still be answering while the next one begins.
    promotion.answersInFlight();
    EXPECT_THAT(promotion.run.log.errors, IsEmpty());
    ASSERT_TRUE(zenTiqState().banner->prepared());
    EXPECT_EQ(zenTiqState().banner->prepared()->at("games").size(), 100u);
    // Indices start at 0, so 99 is the last game kept and 100 must find nothing.
    EXPECT_TRUE(ZenTiq::moreGamesApp()->getGameInfo(99));
    EXPECT_FALSE(ZenTiq::moreGamesApp()->getGameInfo(100));

    promotion.run.tick(); // every icon's first attempt: four download, the rest wait their turn
    // Only polls and never ticks, so the game clock stands still while finished downloads make
    // room for waiting ones.
    ASSERT_TRUE(waitUntil([&] {
        promotion.run.runtime.pollRequests();
        return server.picturesServed() >= 100;
    }));
    // An upper bound, not an exact number, because how many downloads really overlap depends on
    // real timing.
    EXPECT_LE(server.mostPicturesAtOnce(), PictureLoader::MOST_DOWNLOADS_AT_ONCE);
}

// One row of the table below: name becomes part of the test's name, and error is a piece of text
// that some logged error must contain. The views own nothing, so the texts behind them must last
// as long as the tests, as literals and namespace constants do.
struct RefusedAnswer {
    std::string_view name;
    std::string_view body;
    std::string_view error;
};

// "<html>busy" has 10 characters, so the padding brings the page to exactly 1000000 bytes, the
// size its row expects in the error.
const std::string LONG_PAGE = "<html>busy" + std::string(1000000 - 10, ' ');

class RefusedStartUpAnswer : public testing::TestWithParam<RefusedAnswer> {};

TEST_P(RefusedStartUpAnswer, IsReportedAndTheGameGoesOn) {
    TempDir data;
    PromotionServer server;
    server.setAnswer("getAuth/index", std::string(GetParam().body));
    Promotion promotion(server, data.path(), consent_rights::GROWN_UP);
    ZenTiq::initByEvent();
    ASSERT_TRUE(promotion.awaitRequests("getAuth/index"));
    promotion.settle();
    const auto& errors = promotion.run.log.errors;
    // One matching line is enough, as other errors may be logged beside it. If none matches, the
    // failure message is itself cut to 1000 characters, so the long page does not flood the test
    // output.
    EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& line) {
        return line.find(GetParam().error) != std::string::npos;
    })) << testing::PrintToString(errors).substr(0, 1000);
    // Matters most for the long page: a log line that repeated the whole body would have a million
    // characters.
    for (const auto& lines : {errors, promotion.run.log.traces})
        for (const std::string& line : lines)
            EXPECT_LT(line.size(), 1000u) << "an excerpt of the body, not all of it";
    EXPECT_FALSE(ZenTiq::moreGamesEnable());
}

// Covers the ways an answer can be refused: a clear no, text that is no JSON, and valid JSON of
// the wrong shape. The array "[1, 2]" parses but is reported under the same prefix as broken text.
// In the last row "yes" must not pass for true, so it ends in the same message as false.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedStartUpAnswer,
    testing::Values(RefusedAnswer{"WrongKey", R"({"success": false, "master_id": 4})",
                                  "Put a correct game key"},
                    RefusedAnswer{"NotJson", "<html>busy</html>", "ZenTiq.getAuth: <html>busy</html>"},
                    RefusedAnswer{"LongNotJson", LONG_PAGE, "(1000000 bytes)"},
                    RefusedAnswer{"NotAnObject", "[1, 2]", "ZenTiq.getAuth: "},
                    RefusedAnswer{"SuccessAsText", R"({"success": "yes"})", "Put a correct game key"}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the refused answers, this one says success, so its odd parts are taken or dropped quietly
// and no error is logged. Numbers sent as text still count: "12" gives master_id 12 and "1" gives
// banner version 1. The banner set claims 40 games but holds one object, a number and a null, and
// the interstitials are an array instead of an object.
TEST_F(ZenTiqTest, MalformedSetsAreCutToWhatIsThere) {
    server.setAnswer("getAuth/index", R"({"success": true, "master_id": "12", "image_h": 5, "image_v": null,
        "banners": {"total": 40, "games": [{"game_id": 1, "campaign_id": "2", "icon": "a.png"}, 7, null]},
        "moreapps": {"total": "many", "games": [{"campaign_id": "x"}]}, "interstitials": [],
        "banner_version": "1", "banner_align": -1})");
    Promotion promotion(server, data.path(), consent_rights::GROWN_UP);
    ZenTiq::initByEvent();
    ASSERT_TRUE(promotion.awaitRequests("getAuth/index"));
    promotion.settle();
    EXPECT_THAT(promotion.run.log.errors, IsEmpty());
    EXPECT_EQ(ZenTiq::master_id(), 12);
    EXPECT_EQ(ZenTiq::bannerVersion(), 1);
    EXPECT_EQ(ZenTiq::bannerAlign(), -1);
    EXPECT_FALSE(ZenTiq::moreGamesEnable()) << "a total that is no number counts as none";
}

} // namespace
} // namespace brimlo
