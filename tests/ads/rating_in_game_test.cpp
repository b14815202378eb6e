#include "support/game_run.h"

#include <algorithm>

namespace brimlo {

// A desktop has no adverts, so the game makes no prompt, and the home screen offers no button that would
// do nothing.
TEST(RatingInGameTest, OnADesktopThereIsNoPromptAndNoRateUsButton) {
    GameRun run;
    run.reachTitle();
    EXPECT_EQ(run.root().rateBox(), nullptr);
    EXPECT_FALSE(run.main().child("rateus_btn").visible());
    EXPECT_TRUE(std::ranges::none_of(run.log.traces,
                                     [](const std::string& line) { return line.starts_with("[RateBox]"); }));
}

} // namespace brimlo
