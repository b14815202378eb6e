/*
 * Checks which frame a bicycle's clips stand on when they are made, and that a hit box stays out
 * of the way of presses. The choices live in shared state, the DataVo singleton and the root's
 * choosemodel, and the clips read them while being made. Each test therefore sets its choices
 * first, makes a clip from the library and then reads its frame, with no tick between.
 */
#include "runtime/timeline/library.h"
#include "support/game_run.h"
#include "timeline/bicycle_clips.h"
#include "timeline/hit_box.h"
#include "webgame/state/data_vo.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

/// A clip of the game's art with a frame for each model, which the classes are tried on.
constexpr std::string_view FRAMED_CLIP = "bikeChoicePictures";

// The arguments after the clip's name go on to the constructor of `Clip`, so one helper serves
// classes that are built differently.
struct BicycleClipsTest : testing::Test, GameRun {
    template <class Clip, class... Arguments>
    int frameOfNew(Arguments... arguments) {
        return runtime.library().make<Clip>(FRAMED_CLIP, arguments...)->currentFrame();
    }
};

TEST_F(BicycleClipsTest, EachPicksTheChoiceOfTheMomentItIsMade) {
    DataVo& game = DataVo::instance();
    // These three read the starting state, so they have to come before the writes further down.
    EXPECT_EQ(frameOfNew<ChosenFrameClip>(&ChosenFrameClip::chosenModel), 6) << "the model at start";
    EXPECT_EQ(frameOfNew<ChosenFrameClip>(&ChosenFrameClip::chosenRider), 1) << "no rider chosen yet";
    EXPECT_EQ(frameOfNew<ChosenFrameClip>(&ChosenFrameClip::chosenTyreHolderFrame), 2)
        << "the plain tyre, one frame past the empty holder";

    auto before = runtime.library().make<ChosenFrameClip>(FRAMED_CLIP, &ChosenFrameClip::chosenModel);
    game.petNo = 11;
    // Written to the row of model 11, the one chosen just above. The holder's frame 1 is empty, so
    // a stored 4 shows as frame 5.
    game.curFrameArr[11][DataVo::PART_COUNT] = 4;
    root().choosemodel = 2;
    EXPECT_EQ(before->currentFrame(), 6) << "a clip made before the change keeps its model";
    EXPECT_EQ(frameOfNew<ChosenFrameClip>(&ChosenFrameClip::chosenModel), 11);
    EXPECT_EQ(frameOfNew<ChosenFrameClip>(&ChosenFrameClip::chosenRider), 2);
    EXPECT_EQ(frameOfNew<ChosenFrameClip>(&ChosenFrameClip::chosenTyreHolderFrame), 5);
    EXPECT_FALSE(before->playing());
}

TEST_F(BicycleClipsTest, TheBicyclesWheelShowsTheChosenOneAndALooseWheelWaits) {
    auto unchosen = runtime.library().make("元件5copia2_199");
    EXPECT_EQ(unchosen->currentFrame(), DataVo::UNCHOSEN_WHEEL);
    EXPECT_FALSE(unchosen->handCursor());
    DataVo::instance().bikeWheelIndex = 9;
    EXPECT_EQ(runtime.library().make("元件5copia2_199")->currentFrame(), 9);
    // The index is still 9 here, so frame 1 shows that a wheel made with false does not follow the
    // choice.
    EXPECT_EQ(frameOfNew<WheelClip>(false), 1);
}

TEST_F(BicycleClipsTest, TheHoldersOfANewBicycleShowTheChosenModel) {
    // Set before the bicycle is made, because its holders take their frame at that moment.
    DataVo::instance().petNo = 9;
    auto bicycle = runtime.library().make("Bicycle");
    for (const char* holder : {"m2", "m3", "p2", "p4", "p6"})
        EXPECT_EQ(bicycle->child<MovieClip>(holder).currentFrame(), 9) << holder;
}

TEST_F(BicycleClipsTest, AHitBoxIsUnseenAndTakesNoPress) {
    auto& box = runtime.stage().addChild(runtime.library().make<HitBox>(HitBox::LIBRARY_NAME));
    box.setPosition({100, 100});
    box.setScale(4);
    EXPECT_EQ(box.alpha(), 0);
    EXPECT_NE(dynamic_cast<IBox*>(&box), nullptr);
    // 40 at a scale of 4 means 10 unscaled. The point pressed below lies 20 from the box's
    // position on both axes, half that width.
    EXPECT_DOUBLE_EQ(box.width(), 40);
    EXPECT_NE(&runtime.stage().targetAt({120, 120}), &box);
}

} // namespace
} // namespace brimlo
