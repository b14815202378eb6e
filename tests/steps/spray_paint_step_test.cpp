#include "runtime/display/bitmap.h"
#include "runtime/render/bitmap_data.h"
#include "shell/step_driver.h"
#include "steps/spray_paint_step.h"
#include "support/game_run.h"
#include "timeline/main_timeline.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/state/data_vo.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr int PAINT_STEP = 15;

struct SprayPaintTest : testing::Test, GameRun {
    SprayPaintTest() {
        reachTitle();
        API::eventListener().send(GameType::SKIP, PAINT_STEP);
        tick();
        // The slot panel opens first; a new design in slot 1 clears the way to the paint.
        EXPECT_TRUE(tickUntil([this] { return main().child("slotMc").visible(); }));
        tapOn("root.main.slotMc.a1");
        tick();
        tapOn("root.main.slotMc.overwriteMc.bsMc.noBtn");
        tick();
    }
    ~SprayPaintTest() override { EXPECT_THAT(log.errors, IsEmpty()); }

    GameStep11& step() { return dynamic_cast<GameStep11&>(*root().driver().gameStep()); }
    Sprite& pet() { return main().child<Sprite>("pet"); }

    /// Presses at `from`, moves in steps to `to`, a frame each, and lets go.
    void stroke(Point from, Point to, int steps = 20) {
        down(from);
        for (int at = 1; at <= steps; ++at) {
            move(from + Point{(to.x - from.x) * at / steps, (to.y - from.y) * at / steps});
            tick();
        }
        up(to);
        tick();
    }

    /// The paint's colour at a stage point, through the bitmap that the layer shows.
    static Argb paintAt(const BitmapData& paint, const DisplayObject& shown, Point stagePoint) {
        const Point local = shown.globalToLocal(stagePoint);
        return paint.pixel(int(local.x), int(local.y));
    }
    DisplayObject& bodyPaint() { return *main().child<Sprite>("pet.m3.bodyMC.changeMC").children().back(); }
};

TEST_F(SprayPaintTest, TheChosenColourLandsWhereTheCanSprays) {
    EXPECT_TRUE(main().child("btnNext").shown()) << "Next is there from the start";
    tapOn("root.main.color_mc.color_mc.s2");
    EXPECT_EQ(main().child<MovieClip>("hands").currentFrame(), 2);

    // Across the middle of the frame, where the body is on every model.
    const Point across = main().child("pet").localToGlobal({352, 180});
    audio.takePlayed();
    stroke(across - Point{60, 0}, across + Point{60, 0});
    EXPECT_THAT(audio.takePlayed(), Contains("PaintSpray"));

    const Argb painted = paintAt(*step().bodyPaint(), bodyPaint(), across);
    EXPECT_EQ(painted >> 24, 0xFFU) << "the middle of a stroke is fully painted";
    EXPECT_EQ(painted & 0xFFFFFF, DataVo::instance().colorIndex.swatches[2]);
    EXPECT_EQ(paintAt(*step().bodyPaint(), bodyPaint(), across + Point{0, 120}) >> 24, 0U)
        << "nothing lands away from the stroke";
}

TEST_F(SprayPaintTest, SprayingAwayFromTheBicycleLeavesNoPaintAndNoSound) {
    audio.takePlayed();
    stroke({40, 740}, {200, 740});
    EXPECT_THAT(audio.takePlayed(), Not(Contains("PaintSpray")));
    const BitmapData& paint = *step().bodyPaint();
    for (int y = 0; y < paint.height(); y += 7)
        for (int x = 0; x < paint.width(); x += 7)
            ASSERT_EQ(paint.pixel(x, y) >> 24, 0U) << x << ", " << y;
}

TEST_F(SprayPaintTest, NextKeepsThePaintForTheSlotAndTheNextScreenShowsIt) {
    // Along the whole frame, so that paint far from the layer's origin is seen to stay too.
    const Point from = main().child("pet").localToGlobal({40, 180});
    stroke(from, from + Point{640, 0}, 64);
    tick(Stage::FRAME_RATE / 2);
    tapOn("root.main.btnNext");
    ASSERT_EQ(screen(), MainTimeline::DRESS_UP);
    DataVo& game = DataVo::instance();
    const auto& slot = game.bmpArr_1[game.petNo][game.selectSlot];
    ASSERT_TRUE(slot.body);
    ASSERT_TRUE(slot.fender);
    EXPECT_TRUE(game.colorIndex.bodyPaint) << "the step leaves its paint in the colour table";
    // The dress-up bicycle shows the same paint at the same place on the frame, wherever the body is.
    const auto& layer = main().child<Sprite>("pet.m3.bodyMC.changeMC");
    ASSERT_TRUE(layer.mask());
    int onBody = 0;
    int painted = 0;
    for (int x = 40; x <= 680; x += 4) {
        const Point same = main().child("pet").localToGlobal({double(x), 180});
        if (!layer.mask()->covers(same))
            continue;
        ++onBody;
        for (const auto& child : layer.child<Sprite>("cont").children()) {
            auto* shown = dynamic_cast<Bitmap*>(child.get());
            if (!shown || !shown->data())
                continue;
            const Point local = shown->globalToLocal(same);
            if ((shown->data()->pixel(int(local.x), int(local.y)) >> 24) == 0xFF) {
                ++painted;
                break;
            }
        }
    }
    EXPECT_GT(onBody, 0);
    EXPECT_EQ(painted, onBody) << "every point of the stroke on the body is painted";
}

} // namespace
} // namespace brimlo
