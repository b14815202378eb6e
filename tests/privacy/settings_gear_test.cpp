#include "app/drive/inspection.h"
#include "support/game_run.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

/// The parents' settings belong to the title alone: the gear goes with its screen.
TEST(SettingsGear, LeavesWithTheTitle) {
    GameRun run;
    run.reachTitle();
    ASSERT_EQ(findAll(run.runtime.stage(), "btnConfig").size(), 1u);
    const int title = run.screen();
    run.tapOn("root.main.stepMC.btnPlay");
    ASSERT_TRUE(run.tickUntil([&] { return run.screen() != title; }));
    run.tick(2);
    EXPECT_TRUE(findAll(run.runtime.stage(), "btnConfig").empty());
    EXPECT_TRUE(findAll(run.runtime.stage(), "privacyTxtMc_48").empty());
}

} // namespace
} // namespace brimlo
