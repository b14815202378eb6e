/*
 * Plays rewarded adverts and banners through the advert service against an SDK whose loads, shows
 * and rewards the test steers. Each test builds its own bench, gets the service from ready() or
 * from make() followed by consent(), and then reads the events heard, the SDK's counters and the
 * traces. Delays are counted in frames of a thirtieth of a second, so a test has to tick before it
 * looks for anything that comes later than the call itself.
 */
#include "support/advert_bench.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

constexpr int REWARD_DELAY_FRAMES = 45; // 1500 ms, under the 2000 ms after a return

TEST(RewardedAdverts, TheFlagTellsWhetherTheChildEarnedTheReward) {
    AdvertBench bench;
    // The overwrite form needs no rewarded video from the SDK.
    bench.sdk.unsupportedKinds = {AdKind::RewardedVideo};
    AdMobAsV3& service = bench.ready();

    service.showRewardAd();
    bench.run.tick();
    bench.rewarded().reward(5, "stars");
    bench.rewarded().close();
    bench.run.tick();
    EXPECT_THAT(bench.heard, testing::ElementsAre(AdMobAsV3::REWARDED_OPENED, AdMobAsV3::REWARDED_REWARDED,
                                                  AdMobAsV3::REWARDED_CLOSED));
    EXPECT_TRUE(service.didReceiveReward());
    EXPECT_TRUE(bench.traced("Reward amount 5 won for type stars"));
    EXPECT_EQ(bench.rewarded().requests.size(), 2u) << "the next one loads after the close";

    bench.run.tick();
    // The flag is still true from the first show, so the false at the end also shows that an old
    // reward does not carry over.
    service.showRewardAd();
    bench.run.tick();
    bench.rewarded().close();
    bench.run.tick();
    EXPECT_FALSE(service.didReceiveReward()) << "closed before the reward";
    EXPECT_EQ(AdMobAsV3::interstialShowedUp(), 0) << "rewarded adverts count for nothing";
}

// The wait after a return is 2000 ms. 45 frames make 1500, so the first show is refused before it
// reaches the SDK; 90 make 3000, so the second reaches it and fails there. Both send FAILED_LOAD,
// and the count runs on from 1 to 2 because heard is not cleared in between.
TEST(RewardedAdverts, SoonAfterAReturnOrAfterAFailedShowTheChildGetsNoReward) {
    AdvertBench bench;
    AdMobAsV3& service = bench.ready();
    bench.activateAgain();
    bench.run.tick(REWARD_DELAY_FRAMES);
    service.showRewardAd();
    EXPECT_EQ(bench.rewarded().shows, 0);
    EXPECT_EQ(bench.heardCount(AdMobAsV3::FAILED_LOAD), 1);

    service.rewardVideoLoadNewOne();
    EXPECT_EQ(bench.rewarded().requests.size(), 1u) << "a loaded advert is not loaded again";

    bench.sdk.behaviour.showsFail = true;
    bench.run.tick(REWARD_DELAY_FRAMES);
    service.showRewardAd();
    bench.run.tick();
    EXPECT_EQ(bench.rewarded().shows, 1);
    EXPECT_EQ(bench.heardCount(AdMobAsV3::FAILED_LOAD), 2);
    EXPECT_FALSE(service.didReceiveReward());
}

TEST(RewardedAdverts, OfflineWithNoneLoadedTheNoNetworkDialogComes) {
    AdvertBench bench;
    // Set before ready(), so that the load made there fails and no advert is waiting.
    bench.sdk.behaviour.loadsFail = true;
    AdMobAsV3& service = bench.ready();
    int dialogs = 0;
    service.setNoNetworkDialog([&] { ++dialogs; });
    service.showRewardAd();
    EXPECT_EQ(dialogs, 0) << "the network is there";
    bench.run.runtime.setNetworkReachable(false);
    service.showRewardAd();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(bench.heardCount(AdMobAsV3::FAILED_LOAD), 2);
}

TEST(RewardedAdverts, WithoutTheSwitchTheUnitIsAVideo) {
    AdvertBench bench;
    // The false selects the rewarded video; the first test shows that ready() does without that
    // kind.
    bench.make(AdvertBench::UNITS, false);
    bench.consent();
    ASSERT_NE(bench.sdk.unit(AdKind::RewardedVideo), nullptr);
    EXPECT_EQ(bench.sdk.unit(AdKind::RewardedInterstitial), nullptr);
    EXPECT_TRUE(bench.service->isRewardAdLoaded());
}

TEST(RewardedAdverts, WithoutARewardedIdThereIsNoneToShow) {
    AdvertBench ios;
    ios.make({.iosInterstitial = "interstitial-unit"});
    ios.consent();
    ios.service->rewardVideoLoadNewOne();
    ios.service->showRewardAd();
    EXPECT_EQ(ios.sdk.unit(AdKind::RewardedInterstitial), nullptr);
    EXPECT_TRUE(ios.traced("rewardVideoLoadNewOne() Reward Interstitial Ad interstitial reward id : "));
    EXPECT_EQ(ios.heardCount(AdMobAsV3::FAILED_LOAD), 1);
}

/// The strips on the stage, from the top down, as [top, bottom] pairs.
std::vector<std::pair<double, double>> strips(Stage& stage) {
    std::vector<std::pair<double, double>> found;
    for (const auto& child : stage.children())
        if (dynamic_cast<const Shape*>(child.get())) {
            const Rect bounds = child->stageBounds();
            found.emplace_back(bounds.y, bounds.y + bounds.height);
        }
    // Pairs sort by their top edge first, so the result does not depend on the order of the
    // stage's children.
    std::ranges::sort(found);
    return found;
}

TEST(BannerSpace, StripsBackTheBannerAtTheTopOrTheBottomAndHideWithIt) {
    AdvertBench bench({.kind = DeviceKind::Ios, .language = "en", .screen = {.width = 2560, .height = 1536}});
    AdMobAsV3& service = bench.ready({.iosBanner = "banner-unit"});
    Stage& stage = bench.run.runtime.stage();
    service.setVisibility(true);
    EXPECT_TRUE(strips(stage).empty()) << "nothing before a banner has loaded";

    service.showAdTop();
    bench.run.tick();
    using Strip = std::pair<double, double>;
    // These are stage units, not screen pixels: a strip of 58 with one of 4 on its inner side. At
    // the bottom the same sizes count up from 768, half the screen's 1536: 768 - 58 = 710 and 710
    // - 4 = 706.
    EXPECT_THAT(strips(stage), testing::ElementsAre(Strip{0, 58}, Strip{58, 62}));
    service.setVisibility(false);
    EXPECT_TRUE(strips(stage).empty());
    service.setVisibility(true);
    EXPECT_EQ(strips(stage).size(), 2u);

    service.destroyAd();
    EXPECT_TRUE(strips(stage).empty());
    service.showAdBottom();
    bench.run.tick();
    EXPECT_THAT(strips(stage), testing::ElementsAre(Strip{706, 710}, Strip{710, 768}));
}

TEST(BannerSpace, ADelayedDestroyUnderASecondIsAtOnceAndOverItEndsTwice) {
    AdvertBench bench;
    AdMobAsV3& service = bench.ready();
    service.timerHandlerEndDestroyBannerStart(500);
    EXPECT_EQ(bench.heardCount(AdMobAsV3::DESTROY_BANNER), 1);

    bench.heard.clear();
    service.timerHandlerEndDestroyBannerStart(1500);
    // 1500 ms are 45 frames: after 44 (1467 ms) nothing has been heard, and after 46 (1533 ms)
    // both events have come twice.
    bench.run.tick(44);
    EXPECT_TRUE(bench.heard.empty());
    bench.run.tick(2);
    EXPECT_EQ(bench.heardCount(AdMobAsV3::TIMER_ENDED), 2);
    EXPECT_EQ(bench.heardCount(AdMobAsV3::DESTROY_BANNER), 2);
}

} // namespace
} // namespace brimlo
