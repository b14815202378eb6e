/*
 * Checks the state shared by the game's screens: its starting values, the bounds of its tables and
 * how long it lives. The tables for models, parts and slots count from 1. The last test plays
 * through real screens, choosing a race and then riding, and compares the road on show with the
 * chosen level. It then starts a second run to see the defaults return.
 */
#include "webgame/state/data_vo.h"

#include "runtime/render/bitmap_data.h"
#include "support/game_run.h"
#include "support/test_run.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

TEST(GameState, StartsOnModelSixWithTheUnchosenWheelAndTheHardestRace) {
    TestRun run;
    const DataVo& state = DataVo::instance();
    EXPECT_EQ(state.petNo, 6);
    EXPECT_EQ(state.bikeWheelIndex, 27);
    EXPECT_EQ(state.selectRace, 2);
    EXPECT_EQ(state.selectSlot, 1);
    // Models are numbered from 1, so the loop includes MODEL_COUNT itself.
    for (int model = 1; model <= DataVo::MODEL_COUNT; ++model) {
        EXPECT_THAT(state.curFrameArr[model], testing::Each(1));
        EXPECT_FALSE(state.bmpArr[model].body || state.bmpArr[model].fender);
        for (const PaintedLayers& slot : state.bmpArr_1[model])
            EXPECT_FALSE(slot.body || slot.fender);
    }
}

TEST(GameState, AModelHasExactlySixPartsAndNoPlaceholder) {
    TestRun run;
    DataVo::PartFrames& parts = DataVo::instance().curFrameArr[14];
    int visited = 0;
    for (int& frame : parts)
        frame = ++visited;
    EXPECT_EQ(visited, 6);
    // The sixth frame visited is the part with index 6, so walking the parts and indexing them
    // agree.
    EXPECT_EQ(parts[6], 6);
    // Both neighbours of the range 1 to 6 must throw instead of reaching another part's frame.
    for (const int outside : {0, 7})
        EXPECT_THROW(parts[outside], std::out_of_range);
    EXPECT_THROW(DataVo::instance().curFrameArr[15], std::out_of_range);
    EXPECT_THROW(DataVo::instance().bmpArr_1[1][0], std::out_of_range);
}

/// The road that the race ride shows, or empty off the ride.
std::string roadShown(GameRun& run) {
    // The roads are tried in order and the first visible one is the answer. Road number is level
    // plus one: level 0 shows road1 and level 2 shows road3.
    for (const std::string road : {"road1", "road2", "road3"})
        if (const auto* shown = run.main().find(road); shown && shown->visible())
            return road;
    return {};
}

TEST(GameState, LastsForTheRunAndBeginsAfreshWithTheNext) {
    constexpr int CHOICE_STEP = 10;
    constexpr int RIDE_STEP = 11;
    // Held outside the run's block, so the test has its own share of the picture while comparing
    // pointers.
    const auto picture = std::make_shared<BitmapData>(4, 4);
    {
        // The block ends this run before the next one is built.
        GameRun run;
        run.reachTitle();
        API::eventListener().send(GameType::SKIP, CHOICE_STEP);
        // The new screen is there only after a tick, so a tap or a look at the road has to wait
        // for it.
        run.tick();
        run.tapOn("root.main.mc0");
        run.tick();
        ASSERT_EQ(roadShown(run), "road1");
        DataVo::instance().bmpArr_1[3][3] = {picture, picture}; // as a design saved in slot 3 leaves it

        // Home, and back to the ride without the choice, as the wheel screen's small Next button goes.
        API::eventListener().send(GameType::SKIP, 0);
        run.tick(Stage::FRAME_RATE);
        API::eventListener().send(GameType::SKIP, RIDE_STEP);
        run.tick();
        EXPECT_EQ(roadShown(run), "road1") << "a later ride without the choice keeps level 0";
        EXPECT_EQ(DataVo::instance().selectRace, 0);
        // Comparing addresses shows that the slot still holds the same picture, not merely an
        // equal one.
        EXPECT_EQ(DataVo::instance().bmpArr_1[3][3].body.get(), picture.get())
            << "the slot's paint stays for the run";
    }

    GameRun next;
    next.reachTitle();
    // Goes straight to the ride without a choice, so the road comes from the starting level.
    API::eventListener().send(GameType::SKIP, RIDE_STEP);
    next.tick();
    EXPECT_EQ(roadShown(next), "road3") << "a new run rides at level 2";
    EXPECT_EQ(DataVo::instance().petNo, 6);
    EXPECT_FALSE(DataVo::instance().bmpArr_1[3][3].body || DataVo::instance().bmpArr_1[3][3].fender);
}

} // namespace
} // namespace brimlo
