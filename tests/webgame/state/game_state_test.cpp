#include "webgame/state/data_vo.h"

#include "runtime/render/bitmap_data.h"
#include "support/test_run.h"

#include <gmock/gmock.h>

#include <optional>

namespace brimlo {
namespace {

TEST(GameState, StartsOnModelSixWithTheUnchosenWheelAndTheHardestRace) {
    TestRun run;
    const DataVo& state = DataVo::instance();
    EXPECT_EQ(state.petNo, 6);
    EXPECT_EQ(state.bikeWheelIndex, 27);
    EXPECT_EQ(state.selectRace, 2);
    EXPECT_EQ(state.selectSlot, 1);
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
    EXPECT_EQ(parts[6], 6);
    for (const int outside : {0, 7})
        EXPECT_THROW(parts[outside], std::out_of_range);
    EXPECT_THROW(DataVo::instance().curFrameArr[15], std::out_of_range);
    EXPECT_THROW(DataVo::instance().bmpArr_1[1][0], std::out_of_range);
}

TEST(GameState, LastsForTheRunAndBeginsAfreshWithTheNext) {
    std::optional<TestRun> run(std::in_place);
    DataVo& first = DataVo::instance();
    first.selectRace = 0;
    first.petNo = 3;
    first.bmpArr_1[3][3] = {std::make_shared<BitmapData>(4, 4), std::make_shared<BitmapData>(4, 4)};
    EXPECT_EQ(DataVo::instance().selectRace, 0) << "a later ride without the choice keeps level 0";

    first.bmpArr_1[3][3] = {}; // a new design begun in slot 3
    EXPECT_FALSE(DataVo::instance().bmpArr_1[3][3].body || DataVo::instance().bmpArr_1[3][3].fender);

    run.emplace();
    EXPECT_EQ(DataVo::instance().selectRace, 2);
    EXPECT_EQ(DataVo::instance().petNo, 6);
}

} // namespace
} // namespace brimlo
