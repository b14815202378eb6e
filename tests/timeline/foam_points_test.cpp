/*
 * Compares the foam points that BubbleData gives for each model with expected counts, bounds and
 * single rows, and then with the hit boxes on the bicycle clip. The first tests read the lists
 * alone; the later one makes the bicycle from the library, stops it on each model's frame and
 * matches box origins to points by index. The order of a list therefore matters as much as its
 * content.
 */
#include "runtime/core/json.h"
#include "runtime/timeline/library.h"
#include "support/test_run.h"
#include "timeline/bicycle_clips.h"
#include "timeline/foam_points.h"
#include "timeline/hit_box.h"
#include "webgame/state/data_vo.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <set>

namespace brimlo {
namespace {

using testing::IsEmpty;

struct Group {
    int model;
    std::size_t points;
    Rect bounds; ///< from the smallest x and y to the largest
};

// Takes the edges as smallest and largest values and stores a width and height: for model 1, x
// from -63.3 to 693.05 gives a width of 756.35.
Group group(int model, std::size_t points, double x0, double x1, double y0, double y1) {
    return {model, points, {x0, y0, x1 - x0, y1 - y0}};
}

const std::vector<Group>& table() {
    static const std::vector<Group> groups{
        group(1, 235, -63.3, 693.05, -108.75, 422.1),  group(2, 251, -63.3, 693.05, -108.75, 442.25),
        group(3, 267, -63.3, 693.05, -175.6, 422.1),   group(4, 247, -81.05, 693.05, -134.3, 422.1),
        group(5, 237, -80.45, 714.5, -149.2, 422.1),   group(6, 235, -81.7, 709.45, -140.25, 422.1),
        group(7, 255, -82.2, 693.05, -143.7, 435.95),  group(8, 240, -80.75, 717, -137.7, 441.2),
        group(9, 258, -80.75, 736.05, -160.7, 441.2),  group(10, 272, -65.65, 732.1, -165.95, 436.6),
        group(11, 260, -72.9, 742.95, -165.95, 436.2), group(12, 252, -74.85, 734.9, -165.95, 435.2),
        group(13, 235, -70.05, 731, -159.7, 443.15),   group(14, 260, -68.15, 729.6, -161.35, 425.35)};
    return groups;
}

// Starting at the infinities lets the first point set all four edges. An empty list keeps x and y
// infinite, which then fails the comparison with the table.
Rect boundsOf(const std::vector<Point>& points) {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Point point : points) {
        x0 = std::min(x0, point.x), x1 = std::max(x1, point.x);
        y0 = std::min(y0, point.y), y1 = std::max(y1, point.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Coordinates are multiples of 0.05, so times 20 they are whole: -63.3 becomes -1266. The
// tolerance is needed because most such fractions have no exact binary form.
bool onTheGrid(double value) {
    return std::abs(value * 20 - std::round(value * 20)) < 1e-6;
}

struct FoamPointsTest : testing::Test, TestRun {};

TEST_F(FoamPointsTest, EveryModelHasItsCountOfDistinctPointsWithinItsBounds) {
    std::size_t all = 0;
    for (const Group& expected : table()) {
        const auto points = BubbleData::getPtList(expected.model);
        all += points.size();
        EXPECT_EQ(points.size(), expected.points) << "model " << expected.model;
        const Rect bounds = boundsOf(points);
        EXPECT_NEAR(bounds.x, expected.bounds.x, 1e-9) << "model " << expected.model;
        EXPECT_NEAR(bounds.y, expected.bounds.y, 1e-9) << "model " << expected.model;
        EXPECT_NEAR(bounds.right(), expected.bounds.right(), 1e-9) << "model " << expected.model;
        EXPECT_NEAR(bounds.bottom(), expected.bounds.bottom(), 1e-9) << "model " << expected.model;
        // A set keeps equal pairs once, so a repeated point makes it smaller than the list.
        std::set<std::pair<double, double>> distinct;
        for (const Point point : points) {
            distinct.insert({point.x, point.y});
            EXPECT_TRUE(onTheGrid(point.x) && onTheGrid(point.y)) << point.x << "," << point.y;
        }
        EXPECT_EQ(distinct.size(), points.size()) << "model " << expected.model;
    }
    // The sum of the 14 counts in the table.
    EXPECT_EQ(all, 3504u);
    EXPECT_THAT(log.traces, IsEmpty());
}

TEST_F(FoamPointsTest, TheRowsThatTheGameReliesOnStandAsTheyAre) {
    const std::vector<Point> frontWheel{{-49.45, 326}, {-63.3, 295.75}, {-63.3, 263}};
    for (int model : {1, 2, 3}) {
        const auto points = BubbleData::getPtList(model);
        EXPECT_EQ(std::vector(points.begin(), points.begin() + 3), frontWheel) << "model " << model;
    }
    const auto fourth = BubbleData::getPtList(4);
    EXPECT_EQ(std::vector(fourth.begin(), fourth.begin() + 3),
              (std::vector<Point>{{-60.15, 328.3}, {-75.9, 295.75}, {-81.05, 261.5}}));
    EXPECT_EQ(BubbleData::getPtList(14).back(), (Point{195.55, 143.5}));

    // Without an argument the list is that of petNo, which starts at 6. Models 1 and 13 also have
    // 235 points, so the first point is checked as well.
    ASSERT_EQ(DataVo::instance().petNo, 6);
    const auto chosen = BubbleData::getPtList();
    EXPECT_EQ(chosen.size(), 235u);
    EXPECT_EQ(chosen.front(), (Point{-69.5, 331.3}));
}

// The sponge finds the boxes as the children of the bicycle on its model's frame; their origins are the
// points of the foam that the rinse lays again.
TEST_F(FoamPointsTest, EveryModelsFrameOfTheBicycleHoldsHitBoxesOnItsPoints) {
    bindBicycleClips();
    const auto bicycle = runtime.library().make("Bicycle");
    for (int model = 1; model <= DataVo::MODEL_COUNT; ++model) {
        bicycle->gotoAndStop(model);
        std::vector<Point> origins;
        for (const auto& child : bicycle->children())
            if (dynamic_cast<const IBox*>(child.get())) {
                // Origins are gathered in child order and compared with the points one by one, so
                // boxes at the right places in another order would fail too.
                origins.push_back(child->position());
                EXPECT_GT(child->width(), 0);
                EXPECT_GT(child->height(), 0);
                EXPECT_EQ(child->alpha(), 0) << "never seen";
            }
        const auto points = BubbleData::getPtList(model);
        // Has to stop the test on a mismatch, because the loop below indexes origins up to the
        // number of points.
        ASSERT_EQ(origins.size(), points.size()) << "model " << model;
        for (std::size_t i = 0; i < points.size(); ++i)
            EXPECT_LT(distance(origins[i], points[i]), 1e-9) << "model " << model << " box " << i;
    }
}

TEST_F(FoamPointsTest, AModelOutsideTheTableHasNoPoints) {
    // 15 and 0 lie just outside the models 1 to 14. An unknown model gives an empty list and
    // leaves a trace, while the known ones leave none.
    EXPECT_THAT(BubbleData::getPtList(15), IsEmpty());
    EXPECT_THAT(BubbleData::getPtList(0), IsEmpty());
    EXPECT_FALSE(log.traces.empty());
}

} // namespace
} // namespace brimlo
