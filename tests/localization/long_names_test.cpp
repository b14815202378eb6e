/*
 * Runs the cross-promotion banner on very long game names and times each frame. Both server
 * answers are set before ZenTiq::init, because the test then waits for the getAuth/index request
 * and settles before it shows the banner. After that it ticks frame by frame, keeping the slowest
 * tick and each change of title, and checks both at the end.
 */
#include "crosspromotion/house_banner.h"
#include "crosspromotion/zen_tiq_state.h"
#include "localization_fixture.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/movie_clip.h"
#include "support/promotion_run.h"

#include <gmock/gmock.h>

#include <chrono>

namespace brimlo {
namespace {

/// Games whose names are a thousand characters long, words or one word, as a server may send them.
std::string gamesNamed(const std::vector<std::string>& names) {
    // The name at index 2 gets game_id 103, campaign_id "13" as text and icon-2.png, so no two
    // games share an id.
    Json games = Json::array();
    for (std::size_t index = 0; index < names.size(); ++index)
        games.push_back({{"game_id", 101 + int(index)},
                         {"campaign_id", std::to_string(11 + index)},
                         {"icon", "icon-" + std::to_string(index) + ".png"},
                         {"market_url", "https://store.example/game" + std::to_string(index)},
                         {"name", names[index]}});
    return toJsonText({{"total", names.size()}, {"games", games}});
}

// A frame under a second: the banner fitted each name once per character, for up to a hundred sizes.
TEST(LongGameNamesTest, TheBannerFitsEachInAFrameOfItsOwn) {
    constexpr std::size_t NAME_LENGTH = 1000;
    TempDir data;
    PromotionServer server;
    Promotion promotion{server, data.path(), consent_rights::GROWN_UP};
    // The three names break differently: at spaces, nowhere, and at spaces between Cyrillic
    // letters that take two bytes each in UTF-8.
    const std::string games = gamesNamed({repeated("Bike Wash ", NAME_LENGTH), repeated("w", NAME_LENGTH),
                                          repeated("\u0434\u0432\u043e\u0440 ", NAME_LENGTH)});
    server.setAnswer("getAuth/index", R"({"success": true, "master_id": 5, "image_h": "banner-h.png",
        "image_v": "banner-v.png", "banners": )" +
                                          games + "}");
    server.setAnswer("campaign/view", games);
    Stage& stage = promotion.run.runtime.stage();
    ZenTiq::init(stage, std::string(Promotion::KEY), 2);
    ZenTiq::initByEvent();
    ASSERT_TRUE(promotion.awaitRequests("getAuth/index"));
    promotion.settle();

    auto dialog = std::make_shared<Sprite>();
    ZenTiq::show(
        stage.addChild(dialog),
        {.type = "horizontal", .width = 780, .height = 300, .containerWidth = 742, .containerHeight = 264});
    using Clock = std::chrono::steady_clock;
    Clock::duration slowest{};
    std::vector<std::string> titles;
    // Sixteen seconds of game time, counted in frames, so a slow machine still gets the same
    // number of ticks.
    for (int frame = 0; frame < 16 * Promotion::FRAMES_A_SECOND; ++frame) {
        const auto start = Clock::now();
        promotion.run.tick();
        slowest = std::max(slowest, Clock::now() - start);
        // The banner or its carousel may not exist yet, and such frames add no title.
        if (MovieClip* carousel = zenTiqState().banner ? zenTiqState().banner->carousel() : nullptr) {
            const std::string& title = carousel->child<TextField>("txt").text();
            if (titles.empty() || titles.back() != title)
                titles.push_back(title);
        }
    }
    EXPECT_LT(slowest, std::chrono::seconds(1));
    EXPECT_GE(titles.size(), 3U) << "every name was shown in turn";
    // The size counts bytes, so a Cyrillic title reaches the limit with about half as many
    // letters.
    for (const std::string& title : titles)
        EXPECT_LE(title.size(), 4096U);
}

} // namespace
} // namespace brimlo
