// The pump step's tyre holder and the wrench step's inner tube: the frames the steps move and what they show.
#include "runtime/render/bitmap_data.h"
#include "runtime/timeline/library.h"
#include "runtime/timeline/movie_clip.h"
#include "support/test_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

constexpr int TYRE_CHOICES = 25;
constexpr int PUMP_FRAMES = 100;
constexpr int TUBE_FRAMES = 30;
constexpr int PICTURE_SIZE = 800; ///< bike coordinates (0, 0) .. (800, 800)
constexpr int REAR_HUB_X = 575;
constexpr int TYRE_TOP_Y = 295 - 152; ///< near the top of a full tyre, above a flat one
constexpr int GROUND_Y = 295 + 155;   ///< just above the ground, under the hub
constexpr int TUBE_OUT_X = 575 + 183; ///< behind the rear wheel, where the pulled tube ends up
constexpr int TUBE_OUT_Y = 295 + 85;

bool drawnAt(const MovieClip& clip, int x, int y) {
    BitmapData out(PICTURE_SIZE, PICTURE_SIZE);
    out.draw(clip, Matrix::translation(0, 0));
    return (out.pixel(x, y) >> 24) != 0;
}

TEST(PumpClips, EveryTyreChoiceHasATyreThatSwellsFromFlatToRound) {
    TestRun run;
    auto holder = run.runtime.library().make<MovieClip>("Symbol163_474");
    ASSERT_EQ(holder->totalFrames(), TYRE_CHOICES + 1);
    for (int frame = 1; frame <= TYRE_CHOICES + 1; ++frame) {
        holder->gotoAndStop(frame);
        auto& tire = holder->child<MovieClip>("tire");
        ASSERT_EQ(tire.totalFrames(), PUMP_FRAMES) << frame;
        tire.gotoAndStop(1);
        EXPECT_FALSE(drawnAt(*holder, REAR_HUB_X, TYRE_TOP_Y)) << "a flat tyre stands low, frame " << frame;
        EXPECT_TRUE(drawnAt(*holder, REAR_HUB_X, GROUND_Y))
            << "a flat tyre sags onto the ground, frame " << frame;
        tire.gotoAndStop(PUMP_FRAMES);
        EXPECT_TRUE(drawnAt(*holder, REAR_HUB_X, TYRE_TOP_Y)) << "a full tyre is round, frame " << frame;
    }
    EXPECT_THAT(run.log.errors, testing::IsEmpty());
}

TEST(PumpClips, TheTubeComesOutOfTheWheelOverItsFrames) {
    TestRun run;
    auto tube = run.runtime.library().make<MovieClip>("BicycleTube");
    ASSERT_EQ(tube->totalFrames(), TUBE_FRAMES);
    tube->gotoAndStop(1);
    EXPECT_FALSE(drawnAt(*tube, TUBE_OUT_X, TUBE_OUT_Y));
    tube->gotoAndStop(TUBE_FRAMES);
    EXPECT_TRUE(drawnAt(*tube, TUBE_OUT_X, TUBE_OUT_Y));
}

} // namespace
} // namespace brimlo
