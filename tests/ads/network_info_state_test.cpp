/*
 * Drives a network watcher through changes of reachability and counts the reloads that follow. The
 * fixture joins the watcher to an advert service; each network change takes effect with a tick,
 * and a reload shows both in the cross-promotion counter and in new advert requests. The tests fix
 * which changes count, what happens in the background, and what happens once the service has gone.
 */
#include "ads/network_info_state.h"
#include "support/advert_bench.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

/// A watcher over a service whose interstitials never arrive, so that every reload shows as a new load.
struct WatchedNetwork : AdvertBench {
    WatchedNetwork() {
        sdk.behaviour.loadsFail = true;
        ready();
        watcher = std::make_shared<NetworkInfoState>(service);
        watcher->hndNewWork = [this] { ++crossPromotionReloads; };
    }
    void network(bool reachable) {
        run.runtime.setNetworkReachable(reachable);
        run.tick();
    }
    // One request is taken off for the load made while the bench got ready: three requests in all
    // read as two reloads.
    int interstitialLoads() { return int(interstitial().requests.size()) - 1; }

    std::shared_ptr<NetworkInfoState> watcher;
    int crossPromotionReloads = 0;
};

TEST(NetworkInfoState, TheFirstChangeIsOnlyRecordedAndEveryLaterReturnReloads) {
    WatchedNetwork watched;
    watched.network(false);
    EXPECT_EQ(watched.crossPromotionReloads, 0);
    watched.network(true);
    watched.network(false);
    watched.network(true);
    EXPECT_EQ(watched.crossPromotionReloads, 2);
    EXPECT_EQ(watched.interstitialLoads(), 2);
    EXPECT_EQ(int(watched.rewarded().requests.size()) - 1, 2);
}

TEST(NetworkInfoState, AFirstChangeThatReportsTheNetworkBackDoesNotReload) {
    WatchedNetwork watched;
    // With no watcher alive the loss goes unseen, so the return is the first change the new
    // watcher hears of.
    watched.watcher.reset();
    watched.network(false);
    watched.watcher = std::make_shared<NetworkInfoState>(watched.service);
    watched.watcher->hndNewWork = [&] { ++watched.crossPromotionReloads; };
    watched.network(true);
    EXPECT_EQ(watched.crossPromotionReloads, 0);
}

TEST(NetworkInfoState, AReturnInTheBackgroundWaitsForTheActivationAndReloadsOnce) {
    WatchedNetwork watched;
    watched.network(false);
    watched.run.runtime.setActive(false);
    // Two returns while inactive must add up to one reload at activation, not two.
    watched.network(true);
    watched.network(false);
    watched.network(true);
    EXPECT_EQ(watched.crossPromotionReloads, 0);

    watched.run.runtime.setActive(true);
    watched.run.tick();
    EXPECT_EQ(watched.crossPromotionReloads, 1);
    EXPECT_EQ(watched.interstitialLoads(), 1) << "the load came after the service was active again";
}

TEST(NetworkInfoState, AWatcherThatOutlivesTheServiceDoesNothing) {
    WatchedNetwork watched;
    watched.network(false);
    // The return that follows would be a second change and would count if the service were still
    // there.
    watched.service.reset();
    watched.network(true);
    EXPECT_EQ(watched.crossPromotionReloads, 0);
}

} // namespace
} // namespace brimlo
