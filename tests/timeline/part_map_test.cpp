/*
 * Checks that a screen's bicycle receives the chosen model's part frames and painted layers from
 * DataVo, on the right clips and at the right moment. choose() fills DataVo, goToStep() enters a
 * screen, and frameOf() and paintedLayers() read the bicycle named pet on the main clip. Where a
 * screen has no bicycle of its own, putBicycle() supplies a plain one built from the same paths.
 */
#include "runtime/display/bitmap.h"
#include "runtime/render/bitmap_data.h"
#include "runtime/timeline/library.h"
#include "support/game_run.h"
#include "timeline/main_timeline.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/state/data_vo.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::IsEmpty;

constexpr std::string_view BODY_LAYER = "m3.bodyMC.changeMC.cont";
constexpr std::string_view FENDER_LAYER = "m2.fender.changeMC.cont";
constexpr std::array PART_CLIPS{"p1", "p2.mc", "p3", "p4.mc", "m2.fender.mc", "p6.mc", "m3.bodyMC.mc"};
/// A clip with a frame for every model, stopped on each: enough frames to see where a part was sent.
constexpr std::string_view FRAMED_CLIP = "bikeChoicePictures";

/// The sprite at a path of names below `root`, made where it is missing.
Sprite& holderAt(Sprite& root, std::string_view path) {
    Sprite* parent = &root;
    for (std::size_t start = 0; start < path.size();) {
        // For the last name find() gives npos, and the clamp to the path's size is what ends the
        // loop: npos + 1 would wrap to 0 and start the path again. With m2.fender the names are
        // cut at 0 and 3, and start then becomes 10, past the size of 9.
        const std::size_t dot = std::min(path.find('.', start), path.size());
        const std::string name(path.substr(start, dot - start));
        auto* next = parent->find<Sprite>(name);
        if (!next) {
            next = &parent->addChild(std::make_shared<Sprite>());
            next->setName(name);
        }
        parent = next;
        start = dot + 1;
    }
    return *parent;
}

/// The bicycle as the screens address it: the part clips and the two paint layers, by their paths.
std::shared_ptr<Sprite> makeBicycle() {
    auto bike = std::make_shared<Sprite>();
    bike->setName("pet");
    for (std::string_view path : PART_CLIPS) {
        // Splits off the last name: m3.bodyMC.mc becomes the clip mc in the holder m3.bodyMC,
        // while p1 has no dot and goes straight on the bicycle.
        const std::size_t dot = path.rfind('.');
        Sprite& parent = dot == std::string_view::npos ? *bike : holderAt(*bike, path.substr(0, dot));
        auto& part = parent.addChild(runtime().library().make(FRAMED_CLIP));
        part.setName(std::string(dot == std::string_view::npos ? path : path.substr(dot + 1)));
    }
    // The layers are made empty, so any child counted in them later was put there by the game.
    holderAt(*bike, BODY_LAYER);
    holderAt(*bike, FENDER_LAYER);
    return bike;
}

struct PartMapTest : testing::Test, GameRun {
    PartMapTest() { reachTitle(); }
    ~PartMapTest() override { EXPECT_THAT(log.errors, IsEmpty()); }

    /// The chosen model with parts 1 to 6 on frames 2 to 7, and a painted body but no painted fender.
    void choose(int model) {
        DataVo& game = DataVo::instance();
        game.petNo = model;
        // The frames all differ and none is 1, the frame a fresh clip shows, so a 1 read later
        // means the part was not set.
        for (int part = 1; part <= DataVo::PART_COUNT; ++part)
            game.curFrameArr[model][part] = part + 1;
        game.bmpArr_1[model][game.selectSlot].body = m_paint;
    }
    /// A fresh bicycle on the main clip, which keeps it on every screen that has no bicycle of its own.
    Sprite& putBicycle() {
        if (auto* old = main().find("pet"))
            main().removeChild(*old);
        return main().addChild(makeBicycle());
    }
    // Lets no frame pass, so a test can tell what a screen does at once from what it does some
    // frames later.
    void goToStep(int step) { API::eventListener().send(GameType::SKIP, step); }
    int frameOf(std::string_view path) {
        return main().child<Sprite>("pet").child<MovieClip>(path).currentFrame();
    }
    int paintedLayers(std::string_view layer) {
        return main().child<Sprite>("pet").child<Sprite>(layer).numChildren();
    }

    std::shared_ptr<BitmapData> m_paint = std::make_shared<BitmapData>(4, 4);
};

TEST_F(PartMapTest, EachModelShowsItsPartsOnItsOwnPartClips) {
    constexpr int ABSENT = 0;
    struct Case {
        int model;
        std::vector<int> frames; ///< of p1, p2.mc, p3, p4.mc, m2.fender.mc, p6.mc, m3.bodyMC.mc
    };
    // Models 1 and 12 have no body clip, hence ABSENT, which no real frame equals. Model 13 sends
    // part 4, on frame 5, to the body and leaves p4.mc on 1; model 14 does so with part 5, on
    // frame 6, and leaves the fender on 1.
    const std::vector<Case> cases{{1, {2, 3, 4, 5, 6, 7, ABSENT}},
                                  {12, {2, 3, 4, 5, 6, 7, ABSENT}},
                                  {13, {2, 3, 4, 1, 6, 7, 5}},
                                  {14, {2, 3, 4, 5, 1, 7, 6}}};
    for (const Case& bicycle : cases) {
        choose(bicycle.model);
        goToStep(3);
        auto& pet = main().child<MovieClip>("pet");
        EXPECT_EQ(pet.currentFrame(), bicycle.model);
        std::vector<int> frames;
        for (std::string_view path : PART_CLIPS) {
            auto* part = pet.find<MovieClip>(path);
            frames.push_back(part ? part->currentFrame() : ABSENT);
        }
        EXPECT_EQ(frames, bicycle.frames) << "model " << bicycle.model;
        goToStep(0);
    }
}

TEST_F(PartMapTest, EachScreensBicycleGetsThePaintedLayersOfTheSlot) {
    choose(3);
    goToStep(6);
    ASSERT_EQ(paintedLayers(BODY_LAYER), 1);
    auto& body = main().child<Sprite>("pet").child<Sprite>(BODY_LAYER);
    EXPECT_EQ(dynamic_cast<Bitmap&>(*body.children().back()).data(), m_paint) << "the pixels are shared";
    EXPECT_EQ(paintedLayers(FENDER_LAYER), 0) << "a slot without a fender layer adds none";

    goToStep(7);
    EXPECT_EQ(paintedLayers(BODY_LAYER), 1) << "the next screen's bicycle gets its own copy";

    goToStep(15);
    EXPECT_EQ(paintedLayers(BODY_LAYER), 0) << "the paint screen sets the parts only";
    EXPECT_EQ(frameOf("p1"), 2);
}

TEST_F(PartMapTest, TheWashScreensSetThePartsALittleLater) {
    choose(5);
    putBicycle();
    goToStep(4);
    EXPECT_EQ(paintedLayers(BODY_LAYER), 1) << "the shower lays the paint at once";
    EXPECT_EQ(frameOf("p1"), 1);
    tick(2);
    EXPECT_EQ(frameOf("p1"), 2);

    // A fresh bicycle takes the count of layers back to 0 and the parts to frame 1, so the
    // shower's work is not read as this screen's.
    putBicycle();
    goToStep(5);
    EXPECT_EQ(paintedLayers(BODY_LAYER), 0);
    EXPECT_EQ(frameOf("p1"), 1);
    tick(2);
    EXPECT_EQ(paintedLayers(BODY_LAYER), 1);
    EXPECT_EQ(frameOf("p1"), 2);
}

TEST_F(PartMapTest, ALateSetUpOfAScreenAlreadyLeftDoesNothing) {
    choose(2);
    putBicycle();
    goToStep(5);
    // Leaves before a frame has passed, while the set-up of step 5 is still due. If it ran after
    // all, it would add a second layer to the bicycle that step 6 has already painted.
    goToStep(6);
    EXPECT_EQ(paintedLayers(BODY_LAYER), 1);
    tick(3);
    EXPECT_EQ(paintedLayers(BODY_LAYER), 1) << "the towel screen's paint came after it was gone";

    putBicycle();
    goToStep(4);
    goToStep(10);
    // Three frames outlast the two after which the wash screens have set their parts, so a late
    // call would have shown by now.
    tick(3);
    EXPECT_EQ(frameOf("p1"), 1) << "the race choice sets no parts, and the shower's came too late";
}

} // namespace
} // namespace brimlo
