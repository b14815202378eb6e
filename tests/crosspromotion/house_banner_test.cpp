/*
 * Checks the house banner from server answer to screen, through the ZenTiq entry points. The
 * fixture prepares the answers, starts the promotion and lets it settle; a test then shows a
 * banner in a holder and moves time on, since the banner is built a moment after the call. Banner
 * version 2 is a carousel with one game at a time, version 1 a strip of three icons. What the
 * player sees is read from the display tree, and what is reported is read from the requests that
 * reached the server.
 */
#include "crosspromotion/house_banner.h"

#include "app/drive/inspection.h"
#include "crosspromotion/banner_icon.h"
#include "crosspromotion/banner_placeholder.h"
#include "crosspromotion/zen_tiq_state.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/library.h"
#include "runtime/timeline/movie_clip.h"
#include "support/promotion_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Five games, campaign 11 to 15 and game 101 to 105.
std::string fiveGames() {
    Json games = Json::array();
    const char* names[] = {"Cupcake Corner", "Fire Truck Heroes", "Little Garden", "Bubble Fish Tank",
                           "Dino Dig"};
    // The game id is sent as a number and the campaign id as a string. The icons hand the game id
    // back as text, so the tests compare with "101".
    for (int index = 0; index < 5; ++index)
        games.push_back({{"game_id", 101 + index},
                         {"campaign_id", std::to_string(11 + index)},
                         {"icon", "icon-" + std::to_string(index) + ".png"},
                         {"market_url", "https://store.example/game" + std::to_string(index)},
                         {"name", names[index]}});
    return toJsonText({{"total", 5}, {"games", games}});
}

// The container values describe the inner area that holds the icons. A thumbSize of 0 leaves the
// size to be worked out from that area.
const BannerPlacement HORIZONTAL{.type = "horizontal",
                                 .x = 10,
                                 .y = 20,
                                 .width = 780,
                                 .height = 300,
                                 .containerX = 20,
                                 .containerY = 20,
                                 .containerWidth = 742,
                                 .containerHeight = 264,
                                 .thumbSize = 0};

// The promotion runs against a local server. The accessors below follow pointers without a check,
// so call start() first and let a banner be built before asking for its carousel.
struct HouseBannerTest : testing::Test {
    /// Started with five games prepared and every icon arrived.
    void start(int bannerVersion = 2) {
        // The answers have to be in place before the start, which sends the first request. The
        // banners travel inside the getAuth answer and again as the answer to campaign/view.
        server.setAnswer("getAuth/index", R"({"success": true, "master_id": 5, "image_h": "banner-h.png",
            "image_v": "banner-v.png", "banners": )" +
                                              fiveGames() + "}");
        server.setAnswer("campaign/view", fiveGames());
        ZenTiq::init(stage(), std::string(Promotion::KEY), bannerVersion);
        ZenTiq::initByEvent();
        // Settling is not enough by itself: the request has to have gone out before there is an
        // answer to wait for.
        ASSERT_TRUE(promotion.awaitRequests("getAuth/index"));
        promotion.settle();
    }
    Stage& stage() { return promotion.run.runtime.stage(); }
    // The name is set before the holder joins the stage. The stage shares ownership, so the
    // returned reference stays valid while the holder remains a child.
    Sprite& holder(const std::string& name) {
        auto made = std::make_shared<Sprite>();
        made->setName(name);
        return stage().addChild(made);
    }
    /// Where a finger would reach `object`.
    void tap(const DisplayObject& object) {
        // The point is found through the stage, so the test fails here if the object cannot be
        // pressed, and no tap goes astray.
        const auto point = pressPoint(stage(), object);
        ASSERT_TRUE(point);
        promotion.run.tap(*point);
    }
    HouseBanner& banner() { return *zenTiqState().banner; }
    MovieClip& carousel() { return *banner().carousel(); }
    std::string title() { return carousel().child<TextField>("txt").text(); }
    // The game id of the first icon in the carousel's place, or an empty text while there is none.
    // Other children of the place are skipped.
    std::string shownGame() {
        auto& place = carousel().child<MovieClip>("icoCont");
        for (const auto& child : place.children()) {
            if (auto* icon = dynamic_cast<BannerIcon*>(child.get()))
                return icon->game_id();
        }
        return "";
    }

    // The promotion uses the server and the folder, so it is declared last and destroyed first.
    TempDir data;
    PromotionServer server;
    Promotion promotion{server, data.path(), consent_rights::GROWN_UP};
};

TEST_F(HouseBannerTest, TheCarouselShowsEachGameInTurnAndReportsEachOncePerBuild) {
    start();
    Sprite& dialog = holder("dialog");
    ZenTiq::show(dialog, HORIZONTAL);
    promotion.seconds(0.2);
    ASSERT_TRUE(banner().root());
    EXPECT_EQ(banner().root()->parent(), &dialog);
    EXPECT_EQ(title(), "CUPCAKE CORNER");
    EXPECT_EQ(shownGame(), "101");
    // The carousel is fitted to the container's height of 264 with a factor of 1.15: 1.15 * 264 /
    // 240 = 1.265.
    EXPECT_DOUBLE_EQ(carousel().scaleY(), 1.15 * 264 / 240);

    const double titleY = carousel().child("txt").y();
    std::vector<std::string> seen{shownGame()};
    for (int move = 0; move < 5; ++move) {
        // The games change every five seconds. The extra 0.05 keeps each reading just past a
        // change, and over five moves it adds up to 0.25, far too little to skip a game.
        promotion.seconds(5.05);
        seen.push_back(shownGame());
    }
    EXPECT_THAT(seen, ElementsAre("101", "102", "103", "104", "105", "101"));
    EXPECT_DOUBLE_EQ(carousel().child("txt").y(), titleY) << "every title in the same place";
    promotion.settle();
    // The reports travel side by side, so they may reach the server in any order.
    std::vector<std::string> reported;
    for (const auto& impression : server.requestsTo("sendData/impression")) {
        EXPECT_THAT(impression.names(), ElementsAre("id_campaign", "master_id", "device_id", "game_id"));
        EXPECT_EQ(impression.value("master_id"), "5");
        reported.push_back(impression.value("id_campaign").value_or(""));
    }
    // Six showings but five reports: the first game came round again and is not reported twice for
    // the same banner.
    EXPECT_THAT(reported, UnorderedElementsAre("11", "12", "13", "14", "15"));

    const std::string before = shownGame(); // settling may have taken it one further
    promotion.run.runtime.setActive(false);
    // Twelve seconds would bring two changes if the carousel were still running.
    promotion.seconds(12);
    EXPECT_EQ(shownGame(), before) << "it stands still in the background";
    promotion.run.runtime.setActive(true);
}

TEST_F(HouseBannerTest, AnArrowPausesTheCarouselForFiveSeconds) {
    start();
    ZenTiq::show(holder("dialog"), HORIZONTAL);
    // About 1.8 of the 5 seconds are left when the arrow is tapped. With the pause of 5 the next
    // change is due after almost 7 seconds: not yet at 6.5, but done by 8.
    promotion.seconds(3.2);
    tap(carousel().child("btnRight"));
    EXPECT_EQ(shownGame(), "102");
    promotion.seconds(6.5);
    EXPECT_EQ(shownGame(), "102") << "the pause, then the two seconds left of the time";
    promotion.seconds(1.5);
    EXPECT_EQ(shownGame(), "103");
    // The left arrow steps back from the third game to the second, without waiting for the timer.
    tap(carousel().child("btnLeft"));
    EXPECT_EQ(shownGame(), "102");
}

TEST_F(HouseBannerTest, TwoPlacementsCloseTogetherBuildOneBannerWithTheLaterOne) {
    start();
    Sprite& first = holder("first");
    Sprite& second = holder("second");
    ZenTiq::show(first, HORIZONTAL);
    // One tick is too short for the first banner to be built, so the second placement replaces it.
    promotion.run.tick(1);
    BannerPlacement later = HORIZONTAL;
    later.x = 99;
    ZenTiq::show(second, later);
    promotion.seconds(0.3);
    promotion.settle();
    ASSERT_TRUE(banner().root());
    EXPECT_EQ(banner().root()->parent(), &second);
    // The overtaken placement leaves nothing behind in its holder.
    EXPECT_EQ(first.numChildren(), 0);
    EXPECT_EQ(banner().root()->x(), 99);
    const auto asked = server.requestsTo("campaign/view");
    // Both placements ask the server, although one banner comes of it.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_THAT(asked[0].names(), ElementsAre("key", "installed_games", "age"));

    ZenTiq::show(first, HORIZONTAL);
    // No tick lies between, so the old banner is removed by the call itself and not when the new
    // one is built.
    EXPECT_EQ(second.numChildren(), 0) << "taken down at once";
}

TEST_F(HouseBannerTest, TheStripShowsThreeIconsAndReportsTheWholeSet) {
    // Version 1 selects the strip.
    start(1);
    Sprite& dialog = holder("dialog");
    ZenTiq::show(dialog, HORIZONTAL);
    promotion.seconds(0.2);
    promotion.settle();
    const auto impressions = server.requestsTo("sendData/impression");
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_THAT(impressions[0].names(), ElementsAre("id_campaigns", "master_id", "device_id"));
    // The strip sends one report for the set, as pairs of campaign and game id. All five games are
    // in it, though three icons are visible.
    EXPECT_EQ(impressions[0].value("id_campaigns"), "11_101,12_102,13_103,14_104,15_105");

    // The container's width less 5, shared by three icons, gives 245.67 each.
    const double thumb = (742 - 5) / 3.0;
    EXPECT_DOUBLE_EQ(banner().placement().thumbSize, thumb);
    std::vector<double> xs;
    // The icons are in the last child of the root. Children that are not icons are left out of the
    // count.
    const auto& container = *banner().root()->children().back();
    for (const auto& icon : dynamic_cast<const Sprite&>(container).children()) {
        if (dynamic_cast<BannerIcon*>(icon.get()))
            xs.push_back(icon->x());
    }
    // The 5 units left over are split into four equal gaps of 1.25, so the icons start at 1.25,
    // 248.17 and 495.08.
    const double space = (742 - 3 * thumb) / 4;
    EXPECT_THAT(xs, ElementsAre(space, 2 * space + thumb, 3 * space + 2 * thumb));
}

TEST_F(HouseBannerTest, ATappedIconIsReportedAndOpensItsStorePage) {
    start();
    int clicked = 0;
    Owner listener;
    // The listener is in place before the banner is shown, and the owner and the counter it uses
    // live until the test ends.
    ZenTiq::DISPACHER().addListener(ZenTiq::BANNER_CLICKED, {&listener, [&](Event&) { ++clicked; }});
    ZenTiq::show(holder("dialog"), HORIZONTAL);
    promotion.seconds(0.2);
    auto& place = carousel().child<MovieClip>("icoCont");
    const auto icon = std::ranges::find_if(place.children(), [](const auto& child) {
        return dynamic_cast<BannerIcon*>(child.get()) != nullptr;
    });
    // Checked before the iterator is followed; a carousel without an icon ends the test here.
    ASSERT_NE(icon, place.children().end());
    tap(**icon);
    promotion.settle();
    EXPECT_EQ(clicked, 1);
    EXPECT_THAT(promotion.run.opened, ElementsAre("https://store.example/game0"));
    const auto clicks = server.requestsTo("sendData/click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(clicks[0].post);
    EXPECT_THAT(clicks[0].names(), ElementsAre("id_game", "device_id", "creative_id", "master_id"));
    // The creative id of a click is the campaign id of the game, 11 for the first one.
    EXPECT_EQ(clicks[0].value("creative_id"), "11");
}

TEST_F(HouseBannerTest, ThePlaceholderPlacesABannerScaledToItsSize) {
    start();
    Sprite& screen = holder("screenHolder");
    auto placeholder =
        promotion.run.runtime.library().make<BannerPlaceholder>(BannerPlaceholder::LIBRARY_NAME);
    // The size is set before the placeholder joins the stage, because joining is what places the
    // banner.
    placeholder->setWidth(600);
    placeholder->setHeight(200);
    screen.addChild(placeholder);
    // The placement is known at once, before the banner itself is built. It is worked out from 600
    // x 200: the container of 570 leaves 15 on either side.
    const BannerPlacement& placed = banner().placement();
    EXPECT_EQ(placed.type, "horizontal");
    EXPECT_EQ(placed.containerX, 15);
    EXPECT_EQ(placed.containerY, 13);
    EXPECT_EQ(placed.containerWidth, 570);
    EXPECT_EQ(placed.containerHeight, 176);
    EXPECT_EQ(placed.thumbSize, 161);
    EXPECT_EQ(BannerPlaceholder::getInstance(screen), placeholder.get());

    // Time has to pass for the banner to be built; otherwise the check after the removal would
    // prove nothing.
    promotion.seconds(0.2);
    ASSERT_TRUE(banner().root());
    screen.removeChild(*placeholder);
    EXPECT_FALSE(banner().root()) << "taken down with its placeholder";
}

} // namespace
} // namespace brimlo
