// The shipped bicycle clips: the children that game code addresses, and paint that stays on the canvas.
#include "runtime/core/json.h"
#include "runtime/display/shape.h"
#include "runtime/render/bitmap_data.h"
#include "runtime/timeline/library.h"
#include "runtime/timeline/movie_clip.h"
#include "support/test_run.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace brimlo {
namespace {

constexpr int MODELS = 14;
// On this model the chain guard is reached through the body, as m3.bodyMC.mc, and the one in its
// usual holder p4 is hidden.
constexpr int CHAIN_GUARD_ON_BODY = 13;
constexpr int FENDER_TOP_ON_BODY = 14;
const std::vector<std::string> HOLDERS = {"m2", "m3", "p2", "p4", "p6"};

/// The bicycle as the game shows model `model`: the holders pick the model's frame themselves.
std::shared_ptr<MovieClip> bicycle(Runtime& runtime, int model) {
    auto bike = runtime.library().make<MovieClip>("Bicycle");
    bike->gotoAndStop(model);
    for (const std::string& holder : HOLDERS)
        bike->child<MovieClip>(holder).gotoAndStop(model);
    return bike;
}

// A dotted path of child names and the number of frames expected of the clip it leads to.
struct Part {
    std::string path;
    int frames;
};

/// The clips that show the dress items, by the path that reaches them from the bicycle.
std::vector<Part> partsOf(int model) {
    std::vector<Part> parts = {{"p1", 25}, {"p2.mc", 25}, {"p3", 24}, {"p6.mc", 25}, {"bikeWheel", 27}};
    // Model 13 gives m3.bodyMC.mc for the guard and m2.fender.mc for the fender; model 14 gives
    // p4.mc and m3.bodyMC.mc. The two constants differ, so the body's path is never listed twice.
    parts.push_back({model == CHAIN_GUARD_ON_BODY ? "m3.bodyMC.mc" : "p4.mc", 25});
    parts.push_back({model == FENDER_TOP_ON_BODY ? "m3.bodyMC.mc" : "m2.fender.mc", 25});
    return parts;
}

TEST(BicycleClips, EveryModelHasTheChildrenTheGameAddresses) {
    TestRun run;
    for (int model = 1; model <= MODELS; ++model) {
        SCOPED_TRACE("model " + std::to_string(model));
        const auto bike = bicycle(run.runtime, model);
        EXPECT_EQ(bike->totalFrames(), MODELS);
        for (const Part& part : partsOf(model)) {
            SCOPED_TRACE(part.path);
            auto& clip = bike->child<MovieClip>(part.path);
            EXPECT_EQ(clip.totalFrames(), part.frames);
            EXPECT_TRUE(clip.visible());
        }
        // The last two paths are the paint layers that the spraying test fills. find is used here
        // so that a missing child is reported by its path.
        for (const char* path : {"gr", "dirt", "m3.bodyMC.changeMC.cont", "m2.fender.changeMC.cont"})
            EXPECT_NE(bike->find(path), nullptr) << path;
        bike->discard();
    }
    // Checked once after the loop, so an error logged for one model shows up here without that
    // model's number.
    EXPECT_THAT(run.log.errors, testing::IsEmpty());
}

TEST(BicycleClips, AnItemCarriedByTheBodyIsNotShownTwice) {
    TestRun run;
    const auto guarded = bicycle(run.runtime, CHAIN_GUARD_ON_BODY);
    EXPECT_FALSE(guarded->child("p4.mc").visible());
    EXPECT_TRUE(guarded->child("m2.fender.mc").visible());
    const auto decorated = bicycle(run.runtime, FENDER_TOP_ON_BODY);
    EXPECT_FALSE(decorated->child("m2.fender.mc").visible());
    EXPECT_TRUE(decorated->child("p4.mc").visible());
}

TEST(BicycleClips, ItemsAndPaintStayWhenTheModelChanges) {
    TestRun run;
    const auto bike = bicycle(run.runtime, 1);
    auto& guard = bike->child<MovieClip>("p4.mc");
    // Frame 5 differs from the frames the bicycle and the holder are sent to, so finding it again
    // shows the choice was kept and not set anew.
    guard.gotoAndStop(5);
    // Kept for its address only: the later comparison never reads through it, so it does no harm
    // if the layer has been replaced by then.
    const DisplayObject* fenderPaint = &bike->child("m2.fender.changeMC.cont");
    bike->gotoAndStop(3);
    bike->child<MovieClip>("p4").gotoAndStop(3);
    EXPECT_EQ(&bike->child<MovieClip>("p4.mc"), &guard);
    EXPECT_EQ(guard.currentFrame(), 5);
    bike->child<MovieClip>("m2").gotoAndStop(1);
    EXPECT_EQ(&bike->child("m2.fender.changeMC.cont"), fenderPaint);
}

constexpr Point ORIGIN{200, 300}; ///< where bike coordinates (0, 0) land in the test picture
// With the origin at (200, 300) the picture spans bike x from -200 to 799 and y from -300 to 499.
// A point outside that range could not be compared.
constexpr int PICTURE_WIDTH = 1000;
constexpr int PICTURE_HEIGHT = 800;
constexpr Rgb PAINT = 0x00FF00;

BitmapData picture(const MovieClip& bike) {
    BitmapData out(PICTURE_WIDTH, PICTURE_HEIGHT);
    out.draw(bike, Matrix::translation(ORIGIN.x, ORIGIN.y));
    return out;
}

// Fills x from -300 to 1100 and y from -400 to 600 in the layer's own coordinates. That is larger
// than the whole picture, so a bare spot should come from the clip's limits and not from a
// rectangle that was too small.
void spray(MovieClip& bike, const std::string& layer) {
    auto& cont = bike.child<MovieClip>(layer);
    cont.addChild(std::make_shared<Shape>()).fillRect({-300, -400, 1400, 1000}, PAINT);
}

// Pads the number to two digits, so model 7 reads 07/model.json. A file that cannot be opened
// leaves the text empty, and text that does not parse becomes a null Json, which the caller tells
// apart with is_object.
Json modelFile(int model) {
    std::ostringstream name;
    name << "art/bicycles/models/" << (model < 10 ? "0" : "") << model << "/model.json";
    std::ifstream in(assetsFolder() / name.str());
    std::stringstream text;
    text << in.rdbuf();
    return parseJson(text.str()).value_or(Json());
}

// Compares whole pixels, alpha included, at a point given in bike coordinates: (-60, 0) is looked
// up at (140, 300).
bool changed(const BitmapData& before, const BitmapData& after, Point bikePoint) {
    const int x = int(ORIGIN.x + bikePoint.x);
    const int y = int(ORIGIN.y + bikePoint.y);
    return before.pixel(x, y) != after.pixel(x, y);
}

TEST(BicycleClips, SprayedPaintShowsOnTheBodyAndMudguardsAlone) {
    TestRun run;
    // Places that no model covers: the hubs' surroundings inside the wheels, the ground, the open sky.
    const std::vector<Point> bare = {{85, 200}, {575, 380}, {330, 440}, {-60, 0}, {700, -60}, {40, 380}};
    for (int model = 1; model <= MODELS; ++model) {
        const Json file = modelFile(model);
        if (!file.is_object())
            continue;
        SCOPED_TRACE("model " + std::to_string(model));
        const auto bike = bicycle(run.runtime, model);
        // The dress items lie over the paint, so they are put away to see every stain.
        for (const Part& part : partsOf(model))
            if (part.path != "bikeWheel")
                bike->child(part.path).setVisible(false);
        // Taken after the items are hidden and before the paint goes on, so that paint is the one
        // difference between the two pictures.
        const BitmapData clean = picture(*bike);
        spray(*bike, "m3.bodyMC.changeMC.cont");
        spray(*bike, "m2.fender.changeMC.cont");
        const BitmapData painted = picture(*bike);
        for (const Point& point : bare)
            EXPECT_FALSE(changed(clean, painted, point)) << point.x << ", " << point.y;
        int shown = 0;
        // Each stain starts with its x and y in bike coordinates. A changed pixel adds one, so the
        // total matches the list's size only if every stain shows.
        for (const Json& stain : file.at("stains"))
            shown += changed(clean, painted, {stain.at(0).get<double>(), stain.at(1).get<double>()});
        EXPECT_EQ(shown, int(file.at("stains").size()));
        bike->discard();
    }
}

} // namespace
} // namespace brimlo
