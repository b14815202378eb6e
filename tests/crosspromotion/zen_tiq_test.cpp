#include "crosspromotion/zen_tiq.h"

#include "crosspromotion/more_games_app.h"
#include "runtime/services/requests.h"
#include "support/promotion_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view KEY = Promotion::KEY;
constexpr std::string_view TRACKING_ID = Promotion::TRACKING_ID;

struct ZenTiqTest : testing::Test {
    TempDir data;
    PromotionServer server;
};

TEST_F(ZenTiqTest, TheStartUpRequestNamesTheDeviceAndReportsTheInstallOnce) {
    {
        Promotion promotion(server, data.path(), consent_rights::GROWN_UP);
        for (int frame = 0; frame < 3; ++frame)
            ZenTiq::initByEvent();
        ASSERT_TRUE(promotion.awaitRequests("getAuth/index"));
        promotion.settle();
        EXPECT_EQ(std::ranges::count(promotion.run.log.traces, "[ZENTIQ] [ZenTiq] \t\t+++INIT [v3.7]"), 1);
    }
    Promotion again(server, data.path(), consent_rights::GROWN_UP);
    ZenTiq::initByEvent();
    ASSERT_TRUE(again.awaitRequests("getAuth/index", 2));

    const auto requests = server.requestsTo("getAuth/index");
    EXPECT_THAT(requests[0].names(),
                ElementsAre("key", "install", "udid", "instantiate", "installed_games", "age"));
    EXPECT_EQ(requests[0].value("key"), KEY);
    EXPECT_EQ(requests[0].value("install"), "true");
    EXPECT_EQ(requests[0].value("udid"), TRACKING_ID);
    EXPECT_EQ(requests[0].value("instantiate"), "true");
    EXPECT_EQ(requests[0].value("age"), "");
    EXPECT_EQ(requests[1].value("install"), "false");
}

TEST_F(ZenTiqTest, WithoutTheRightsNoIdentifierOrInstalledGameIsSentAndNothingStored) {
    Promotion promotion(server, data.path(), consent_rights::EU_GROWN_UP, consent_rights::REFUSING,
                        consent_rights::REFUSING);
    ZenTiq::initByEvent();
    ASSERT_TRUE(promotion.awaitRequests("getAuth/index"));
    ZenTiq::showMoreGamesApp(promotion.run.runtime.stage());
    promotion.seconds(2);
    ZenTiq::showMoreGamesApp(promotion.run.runtime.stage());
    ASSERT_TRUE(promotion.awaitRequests("campaign/viewMoreapps"));

    const auto start = server.requestsTo("getAuth/index").front();
    EXPECT_THAT(start.names(), ElementsAre("key", "install", "instantiate", "installed_games", "age"));
    EXPECT_EQ(start.value("install"), "false");
    EXPECT_EQ(start.value("installed_games"), "null");
    EXPECT_EQ(server.requestsTo("campaign/viewMoreapps").front().value("installed_games"), "null");
    EXPECT_FALSE(std::filesystem::exists(data.path() / "stores"));
    for (const auto& request : server.requests())
        EXPECT_FALSE(request.value("device_id") || request.value("udid")) << request.route;
}

TEST_F(ZenTiqTest, NetworkChangesAskAgainOnlyOnceTheSixSecondsHavePassed) {
    Promotion promotion(server, data.path(), consent_rights::GROWN_UP);
    ZenTiq::hndNewWork();
    promotion.seconds(1);
    EXPECT_THAT(server.requests(), IsEmpty()) << "nothing before the start";

    ZenTiq::initByEvent();
    ASSERT_TRUE(promotion.awaitRequests("getAuth/index"));
    promotion.seconds(2);
    promotion.run.runtime.setNetworkReachable(false);
    promotion.run.runtime.setNetworkReachable(true);
    promotion.seconds(1);
    EXPECT_EQ(server.requestsTo("getAuth/index").size(), 1u);
    promotion.seconds(4);
    promotion.run.runtime.setNetworkReachable(false);
    promotion.run.runtime.setNetworkReachable(true);
    EXPECT_TRUE(promotion.awaitRequests("getAuth/index", 2));
}

TEST_F(ZenTiqTest, TheListIsAskedForAfterItsThrottleAndNeverOnceAStartUpAnswerBroughtOne) {
    Promotion promotion(server, data.path(), consent_rights::GROWN_UP);
    ZenTiq::initByEvent();
    ZenTiq::showMoreGamesApp(promotion.run.runtime.stage());
    promotion.seconds(1);
    EXPECT_THAT(server.requestsTo("campaign/viewMoreapps"), IsEmpty()) << "within 1.5 s of the start";
    promotion.seconds(1);
    ZenTiq::showMoreGamesApp(promotion.run.runtime.stage());
    ASSERT_TRUE(promotion.awaitRequests("campaign/viewMoreapps"));
    EXPECT_THAT(server.requestsTo("campaign/viewMoreapps").front().names(),
                ElementsAre("key", "installed_games", "age"));

    server.setAnswer("getAuth/index", R"({"success": true, "master_id": 7, "moreapps": {"total": 1, "games": [
        {"campaign_id": 3, "id_game": 9, "title": "Dino Dig", "icon_url": "", "icon_last_update": "1",
         "market_url": "", "priority": 1, "featured": 0}]}})");
    promotion.seconds(7);
    promotion.run.runtime.setNetworkReachable(false);
    promotion.run.runtime.setNetworkReachable(true);
    ASSERT_TRUE(promotion.awaitRequests("getAuth/index", 2));
    promotion.settle();
    EXPECT_TRUE(ZenTiq::moreGamesEnable());
    EXPECT_EQ(ZenTiq::master_id(), 7);
    promotion.seconds(2);
    ZenTiq::showMoreGamesApp(promotion.run.runtime.stage());
    promotion.seconds(1);
    promotion.settle();
    EXPECT_EQ(server.requestsTo("campaign/viewMoreapps").size(), 1u);
    const auto impressions = server.requestsTo("sendData/moreappsImpression");
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_THAT(impressions[0].names(), ElementsAre("id_campaigns", "master_id", "device_id"));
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
    promotion.run.runtime.application().addListener(KeyEvent::KEY_DOWN,
                                                    {&listener, [&](Event&) { ++reachedLater; }});

    promotion.run.runtime.keyInput(Key::Back);
    EXPECT_FALSE(promotion.run.runtime.exited());
    EXPECT_EQ(reachedLater, 1);

    ZenTiq::setMoreGamesEnable(true);
    ZenTiq::showMoreGamesApp(promotion.run.runtime.stage());
    ASSERT_TRUE(ZenTiq::moreGamesApp()->isOpen());
    promotion.run.runtime.keyInput(Key::Back);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(reachedLater, 1);
    EXPECT_FALSE(ZenTiq::moreGamesApp()->isOpen());
}

struct RefusedAnswer {
    std::string_view name;
    std::string_view body;
    std::string_view error;
};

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
    EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& line) {
        return line.find(GetParam().error) != std::string::npos;
    })) << testing::PrintToString(errors);
    EXPECT_FALSE(ZenTiq::moreGamesEnable());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedStartUpAnswer,
    testing::Values(RefusedAnswer{"WrongKey", R"({"success": false, "master_id": 4})",
                                  "Put a correct game key"},
                    RefusedAnswer{"NotJson", "<html>busy</html>", "ZenTiq.getAuth: <html>busy</html>"},
                    RefusedAnswer{"NotAnObject", "[1, 2]", "ZenTiq.getAuth: "},
                    RefusedAnswer{"SuccessAsText", R"({"success": "yes"})", "Put a correct game key"}),
    [](const auto& info) { return std::string(info.param.name); });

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
