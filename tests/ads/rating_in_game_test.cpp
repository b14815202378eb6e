#include "support/game_run.h"

#include <algorithm>

namespace brimlo {

// A desktop has no adverts, so the game makes no prompt: the home screen's button is there, as on any
// device without adverts, and a tap on it asks nothing.
TEST(RatingInGameTest, OnADesktopTheRateUsButtonShowsAndATapAsksNothing) {
    GameRun run;
    run.reachTitle();
    EXPECT_EQ(run.root().rateBox(), nullptr);
    ASSERT_TRUE(run.main().child("rateus_btn").visible());
    run.tapOn("root.main.rateus_btn");
    run.tick();
    EXPECT_TRUE(std::ranges::none_of(run.log.traces, [](const std::string& line) {
        return line.starts_with("did rate version") || line.starts_with("[RateBox]");
    }));
}

} // namespace brimlo
