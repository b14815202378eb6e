/*
 * Opens the skip panel in a running game, taps its tiles and checks which step and screen follow.
 * A tile's name gives its step, and the screen number is one higher. The panel slides in and out
 * over ticks, so its place is checked only after settling.
 */
#include "shell/step_driver.h"
#include "support/game_run.h"
#include "webgame/widgets/skip_step_panel.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

// Names p1 to p9 lie one below their step, while p12 to p16 equal it. A result of 0 means the name
// leads to no step, as with a missing number or trailing letters.
TEST(SkipStepPanel, ButtonNamesGiveTheirSteps) {
    const std::vector<std::pair<std::string_view, int>> cases{
        {"p1", 2}, {"p9", 10}, {"p12", 12}, {"p16", 16}, {"p", 0}, {"q3", 0}, {"p3x", 0}, {"btnClose", 0}};
    for (const auto& [name, step] : cases)
        EXPECT_EQ(SkipStepPanel::stepOf(name), step) << name;
}

struct SkipPanelTest : testing::Test, GameRun {
    SkipPanelTest() { reachTitle(); }

    SkipStepPanel& panel() { return main().child<SkipStepPanel>("skipPanel"); }
    void settle() { tick(Stage::FRAME_RATE); }
};

TEST_F(SkipPanelTest, TheButtonDropsThePanelAndATileJumpsToItsStep) {
    const auto buttons = findAll(runtime.stage(), "SkipBtn");
    ASSERT_EQ(buttons.size(), 1U);
    tap(pressPoint(runtime.stage(), *buttons[0]).value());
    settle();
    ASSERT_TRUE(panel().isShow());
    EXPECT_NEAR(panel().y(), SkipStepPanel::HIDDEN_Y + panel().height() + SkipStepPanel::SHOWN_DROP, 0.5);
    EXPECT_GE(panel().stageBounds().y, 0);
    EXPECT_LE(panel().stageBounds().bottom(), Stage::HEIGHT);

    tapOn("root.main.skipPanel.p9");
    EXPECT_EQ(root().driver().currentStep(), 10);
    // The panel counts as hidden right after the tap, while its slide off the stage still needs
    // the ticks below.
    EXPECT_FALSE(panel().isShow());
    settle();
    EXPECT_LE(panel().stageBounds().bottom(), 0);
}

TEST_F(SkipPanelTest, EveryTileCanBeReachedAndLeadsToItsScreen) {
    for (int button : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16}) {
        // The paint screen's slot panel covers everything until a slot is chosen.
        settle();
        if (const auto* slots = main().find("slotMc"); slots && slots->visible()) {
            tapOn("root.main.slotMc.a1");
            tapOn("root.main.slotMc.overwriteMc.bsMc.noBtn");
        }
        // A jump hides the panel, so each round opens it again.
        panel().show();
        settle();
        tapOn("root.main.skipPanel.p" + std::to_string(button));
        EXPECT_EQ(screen(), SkipStepPanel::stepOf("p" + std::to_string(button)) + 1) << button;
    }
}

TEST_F(SkipPanelTest, CloseHidesThePanel) {
    panel().show();
    settle();
    tapOn("root.main.skipPanel.btnClose");
    EXPECT_FALSE(panel().isShow());
    // Still the screen the fixture reached: closing jumps nowhere.
    EXPECT_EQ(screen(), 1);
}

} // namespace
} // namespace brimlo
