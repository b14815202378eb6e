/*
 * Checks how parts are put on the bicycle, first through the dress-up screen of the running game
 * and then through a separate item list that is dragged from. DressUpTest chooses a model in
 * DataVo, skips to the screen and presses category buttons and items; ItemDragTest adds its own
 * container to the stage with a bicycle and a list in it, and records what the list reports as
 * dropped. The last test steps a PartSwing alone, without the game.
 */
#include "runtime/timeline/library.h"
#include "support/game_run.h"
#include "timeline/dress_controller_panel.h"
#include "timeline/dress_up_panel.h"
#include "timeline/main_timeline.h"
#include "timeline/part_map.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/bus/param_event.h"
#include "webgame/state/data_vo.h"

#include <gmock/gmock.h>

#include <any>
#include <cmath>

namespace brimlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int DRESS_UP_STEP = 16;

struct DressUpTest : testing::Test, GameRun {
    DressUpTest() { reachTitle(); }
    ~DressUpTest() override { EXPECT_THAT(log.errors, IsEmpty()); }

    void enter(int model) {
        // The model is chosen before the skip, because the screen takes its bicycle from petNo
        // when it is entered.
        DataVo::instance().petNo = model;
        API::eventListener().send(GameType::SKIP, DRESS_UP_STEP);
        tick();
    }
    Sprite& panel() { return main().child<Sprite>("panel1"); }
    MovieClip& pages() { return main().child<MovieClip>("panel1.pann"); }
    void press(int category) { tapOn("root.main.btn" + std::to_string(category)); }
};

struct PickCase {
    int model;
    int category;
    int item;
    std::string_view partClip;
};

TEST_F(DressUpTest, AnItemGoesOnItsPartClipOfEachModel) {
    // A category does not have one fixed clip. Category 4 lands on p4.mc for model 7 but on the
    // body for model 13, and category 5 on the fender for model 3 but on the body for model 14.
    // The item's number is also the frame expected on that clip.
    for (const PickCase& pick :
         {PickCase{13, 4, 3, "m3.bodyMC.mc"}, PickCase{7, 4, 3, "p4.mc"}, PickCase{14, 5, 4, "m3.bodyMC.mc"},
          PickCase{3, 5, 4, "m2.fender.mc"}, PickCase{9, 1, 4, "p1"}, PickCase{9, 3, 2, "p3"}}) {
        enter(pick.model);
        press(pick.category);
        // Long enough for the half-second pause before a closed panel opens and for the slide
        // after it; the item can be tapped only once it is in view.
        tick(Stage::FRAME_RATE + 2);
        tapOn("root.main.panel1.pann.p" + std::to_string(pick.category) + "_" + std::to_string(pick.item));
        tick();
        EXPECT_EQ(main().child<MovieClip>("pet." + std::string(pick.partClip)).currentFrame(), pick.item)
            << pick.model << " " << pick.partClip;
        EXPECT_EQ(DataVo::instance().curFrameArr[pick.model][pick.category], pick.item) << pick.model;
    }
}

TEST_F(DressUpTest, TheFirstPressOpensAfterAPauseAndTheOpenCategoryStaysAsItIs) {
    enter(2);
    EXPECT_EQ(pages().currentFrame(), DressUpPanel::CLOSED_PAGE);
    press(2);
    tick(Stage::FRAME_RATE * 4 / 10);
    EXPECT_DOUBLE_EQ(panel().x(), DressUpPanel::HIDDEN_X) << "a closed panel waits half a second";
    tick(Stage::FRAME_RATE * 7 / 10);
    EXPECT_DOUBLE_EQ(panel().x(), DressUpPanel::OPEN_X);
    EXPECT_EQ(pages().currentFrame(), 2);
    EXPECT_DOUBLE_EQ(pages().y(), 0);

    audio.takePlayed();
    press(2);
    // A slide that began with the press would have moved the panel off OPEN_X by now, so this
    // catches a close and reopen that would end in the same place.
    tick(Stage::FRAME_RATE / 4);
    EXPECT_THAT(audio.takePlayed(), ElementsAre("pop"));
    EXPECT_DOUBLE_EQ(panel().x(), DressUpPanel::OPEN_X) << "the open category does not slide away";

    tapOn("root.main.panel1.btnClose");
    tick(Stage::FRAME_RATE + 2);
    EXPECT_DOUBLE_EQ(panel().x(), DressUpPanel::HIDDEN_X);
    EXPECT_EQ(pages().currentFrame(), DressUpPanel::CLOSED_PAGE);
    // Closing has to forget which category was open; otherwise this press would be taken as one on
    // the open category and the panel would stay hidden.
    press(2);
    tick(Stage::FRAME_RATE + 2);
    EXPECT_DOUBLE_EQ(panel().x(), DressUpPanel::OPEN_X) << "after Close the same category opens again";
}

TEST_F(DressUpTest, AJumpToPaintOrDressUpShowsTheChosenBicycle) {
    constexpr int PAINT_STEP = 15;
    DataVo& game = DataVo::instance();
    game.petNo = 11;
    game.bikeWheelIndex = 5;
    game.curFrameArr[11] = DataVo::PartFrames{1};
    // Each part gets a frame of its own, 3 for part 1, 4 for part 2 and so on, so a part sent to
    // another part's clip shows up as a wrong number.
    for (int part = 1; part <= DataVo::PART_COUNT; ++part)
        game.curFrameArr[11][part] = part + 2;
    for (int step : {PAINT_STEP, DRESS_UP_STEP}) {
        API::eventListener().send(GameType::SKIP, step);
        tick();
        EXPECT_EQ(main().child<MovieClip>("pet.m3").currentFrame(), 11) << step;
        EXPECT_EQ(main().child<MovieClip>("pet.bikeWheel").currentFrame(), 5) << step;
        for (int part = 1; part <= DataVo::PART_COUNT; ++part)
            EXPECT_EQ(main().child<MovieClip>("pet." + std::string(partPath(11, part))).currentFrame(),
                      part + 2)
                << step << " part " << part;
    }
}

/// The item list's own drag path, beside a bicycle as it would need one.
struct ItemDragTest : DressUpTest {
    ItemDragTest() {
        enter(1);
        auto& stage = runtime.stage();
        container = &stage.addChild(std::make_shared<Sprite>());
        bike = &runtime.library().place<MovieClip>(*container, "Bicycle", "pet");
        bike->setPosition({310, 258});
        list = &runtime.library().place<DressControllerPanel>(*container, DressControllerPanel::LIBRARY_NAME);
        list->addListener(ParamEvent::PARAM_EVENT,
                          {list, [this](Event& event) {
                               // The data is the item's number and the data type the category's
                               // name, so dropping p3_2 is recorded as 2 with p3. Either cast
                               // throws if the event or its data is of another type.
                               const auto& chosen = dynamic_cast<ParamEvent&>(event);
                               dropped.emplace_back(std::any_cast<int>(chosen.data()), chosen.dataType());
                           }});
        list->showDressIndex(3);
        tick(Stage::FRAME_RATE);
    }
    /// Presses the item and carries it to `to`.
    void carry(const std::string& item, Point to) {
        const auto from = pressPoint(runtime.stage(), list->child(item));
        ASSERT_TRUE(from);
        down(*from);
        // Ten equal moves with a frame after each let the carried item follow the finger; the
        // tenth ends on the target, where the finger is lifted.
        for (int step = 1; step <= 10; ++step) {
            move(*from + Point{(to.x - from->x) * step / 10, (to.y - from->y) * step / 10});
            tick();
        }
        up(to);
        tick();
    }

    Sprite* container = nullptr;
    MovieClip* bike = nullptr;
    DressControllerPanel* list = nullptr;
    std::vector<std::pair<int, std::string>> dropped;
};

TEST_F(ItemDragTest, OnlyADropOnTheBicyclesShapeCounts) {
    const Rect box = bike->stageBounds();
    carry("p3_2", {box.x + 15, box.y + 15});
    EXPECT_THAT(dropped, IsEmpty()) << "the corner of the bounding box is not the bicycle";
    EXPECT_DOUBLE_EQ(list->child("p3_2").alpha(), 1) << "the item is back in the list";
    carry("p3_2", bike->localToGlobal({352, 300}));
    EXPECT_THAT(dropped, ElementsAre(std::pair{2, std::string("p3")}));
    // The fixture's container is one of the two children, so a copy left behind on the stage would
    // make a third.
    EXPECT_EQ(runtime.stage().numChildren(), 2) << "the carried copy is gone";
}

TEST_F(ItemDragTest, TheWornItemIsHiddenFromTheList) {
    DataVo& game = DataVo::instance();
    // Frame 1 hides none of the items 2 to 24, while 7 hides p3_7 alone of the two checked below.
    // The index is the category.
    game.data[3] = 1;
    list->refreshPanel();
    for (int item = 2; item <= 24; ++item)
        EXPECT_TRUE(list->child("p3_" + std::to_string(item)).visible()) << item;
    game.data[3] = 7;
    list->refreshPanel();
    EXPECT_FALSE(list->child("p3_7").visible());
    EXPECT_TRUE(list->child("p3_6").visible());
}

TEST(PartSwingTest, TrailsTheMoveAndSettlesUpright) {
    PartSwing swing;
    // Angles are compared through std::remainder, which brings them to between -180 and 180
    // degrees: 350 reads as -10, so a tilt to the left is not mistaken for one to the right.
    EXPECT_DOUBLE_EQ(std::remainder(swing.step(0), 360), 0);
    // Starting from rest at 0 makes step(100) a move of 100 pixels; repeating the same 100 then
    // means standing still while the swing dies down.
    swing.speed = 0;
    swing.anchorX = 0;
    const double tilted = swing.step(100);
    EXPECT_GT(std::remainder(tilted, 360), 0) << "a move to the right tilts clockwise";
    double angle = tilted;
    for (int frame = 0; frame < 60; ++frame)
        angle = swing.step(100);
    EXPECT_NEAR(std::remainder(angle, 360), 0, 1e-6);
}

} // namespace
} // namespace brimlo
