/*
 * Draws a stage through the renderer onto a small screen and checks both the pixels and how little
 * is repainted. The screen has half the stage's width and a quarter of its height, so sizes and
 * areas that render returns are in screen pixels, not stage units. Most tests change display
 * objects, render again and read the same screen, which makes every wrong partial repaint visible;
 * errorOfScreen compares it with a picture painted from nothing. Further tests watch the picture
 * cache, whose contents depend on what was drawn or prepared in earlier renders.
 */
#include "runtime/display/bitmap.h"
#include "runtime/display/picture.h"
#include "runtime/display/shape.h"
#include "runtime/render/bitmap_data.h"
#include "runtime/render/picture_cache.h"
#include "runtime/render/renderer.h"
#include "runtime/render/svg_image.h"
#include "support/test_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brimlo {
namespace {

constexpr Argb WHITE = 0xFFFFFFFF;
constexpr Argb RED = 0xFFFF0000;
constexpr Argb BLUE = 0xFF0000FF;

class RendererTest : public testing::Test, public TestRun {
protected:
    RendererTest() {
        // The blue bar lies only to the right of the centre, from 10 to 40, so that mirroring and
        // turning the disc can be told apart by one pixel.
        dataDir.write("disc.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">
            <circle r="50" fill="#f00"/><rect x="10" y="-10" width="30" height="20" fill="#00f"/></svg>)");
    }

    Picture& addDisc(Sprite& parent, Point position) {
        auto& disc = parent.addChild(std::make_shared<Picture>(dataDir.path() / "disc.svg"));
        disc.setPosition(position);
        return disc;
    }

    std::vector<Rect> render() { return renderer.render(stage, screen.surface()); }
    // Renders first, so a change made just before is on the screen, then turns stage coordinates
    // into screen ones. Each call is a partial repaint of whatever changed since the last.
    Argb shownAt(int stageX, int stageY) {
        render();
        return screen.pixel(stageX / 2, stageY / 4);
    }

    /// The largest difference of a channel between the screen and a picture painted from nothing.
    int errorOfScreen() const {
        BitmapData fresh(screen.width(), screen.height(), false);
        Renderer().render(stage, fresh.surface());
        int worst = 0;
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x) {
                const Argb a = fresh.pixel(x, y);
                const Argb b = screen.pixel(x, y);
                // Shifts 0, 8 and 16 pick blue, green and red; alpha is left out, and equal pixels
                // skip the loop.
                for (int shift = 0; a != b && shift < 24; shift += 8)
                    worst = std::max(worst, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
            }
        return worst;
    }

    Stage& stage = runtime.stage();
    BitmapData screen{Stage::WIDTH / 2, Stage::HEIGHT / 4, false};
    Renderer renderer;
};

TEST_F(RendererTest, PicturesAreStretchedMirroredTurnedAndTinted) {
    auto& disc = addDisc(stage, {400, 400});
    EXPECT_EQ(shownAt(424, 400), BLUE);
    disc.setScaleX(-1);
    EXPECT_EQ(shownAt(376, 400), BLUE);
    disc.setRotation(90);
    // The bar is mirrored first and then turned: (24, 0) becomes (-24, 0) and, a quarter turn
    // clockwise, (0, -24), which is (400, 376) on the stage.
    EXPECT_EQ(shownAt(400, 376), BLUE);
    disc.setColorTransform(ColorTransform::tint(0x00FF00));
    EXPECT_EQ(shownAt(400, 376), 0xFF00FF00);
    // 46 across and 46 down is about 65 from the centre, outside the radius of 50 though inside
    // the picture's square.
    EXPECT_EQ(shownAt(446, 446), WHITE);
}

TEST_F(RendererTest, AMirroredPictureWithAGroupOfItsOwnOpacityIsDrawn) {
    dataDir.write("cheeks.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">
        <g fill="#00f" opacity=".85"><rect x="10" y="-10" width="30" height="20"/></g></svg>)");
    auto& cheeks = stage.addChild(std::make_shared<Picture>(dataDir.path() / "cheeks.svg"));
    cheeks.setPosition({400, 400});
    // A half turn and a mirroring both bring the bar to the left of the centre, so one point
    // serves for both.
    for (const auto& [turn, mirrored] : {std::pair{180.0, Point{376, 400}}, {0.0, Point{376, 400}}}) {
        cheeks.setRotation(turn);
        cheeks.setScaleX(turn == 0 ? -1 : 1);
        const Argb shown = shownAt(int(mirrored.x), int(mirrored.y));
        // Blue at 0.85 over white keeps full blue and leaves about 38 of red; the wide limits
        // allow for rounding but not for a bar that is absent.
        EXPECT_GT(shown & 0xFF, 0xC0U) << turn;
        EXPECT_LT((shown >> 16) & 0xFF, 0x60U) << turn;
    }
}

TEST_F(RendererTest, MasksOfAnyShapeCutAndAreNotDrawn) {
    auto& paint = stage.addChild(std::make_shared<Shape>());
    paint.fillRect({0, 0, 400, 768}, 0x0000FF);
    paint.setMask(addDisc(stage, {400, 400}).shared_from_this());
    EXPECT_EQ(shownAt(370, 400), BLUE);
    // Inside the square around the mask but outside its circle, so the mask cuts by its shape and
    // not by its bounds.
    EXPECT_EQ(shownAt(354, 354), WHITE);
    // Inside the mask but to the right of the paint, which ends at 400; the red disc would show
    // here if masks were drawn.
    EXPECT_EQ(shownAt(410, 430), WHITE);

    // This mask is never added to the stage. Moving it must still repaint what it masks, as the
    // last two checks show.
    const auto window = std::make_shared<Shape>();
    window->fillRect({0, 0, 100, 100}, 0);
    paint.setMask(window);
    EXPECT_EQ(shownAt(50, 50), BLUE);
    window->setX(200);
    EXPECT_EQ(shownAt(50, 50), WHITE);
    EXPECT_EQ(shownAt(250, 50), BLUE);
}

// A masked group left alone is cut out once and copied; whatever changes in it or in its mask shows.
TEST_F(RendererTest, AMaskedGroupLeftAloneStaysRightWhenItChanges) {
    constexpr Argb GREEN = 0xFF00FF00;
    auto& paint = stage.addChild(std::make_shared<Shape>());
    paint.fillRect({0, 0, 400, 768}, 0x0000FF);
    auto& mask = addDisc(stage, {380, 400});
    paint.setMask(mask.shared_from_this());
    // It moves over the lower edge of the masked paint, so that the paint is repainted with it.
    auto& over = addDisc(stage, {300, 480});
    for (int frame = 0; frame < 4; ++frame) {
        over.setX(300 + 40 * frame);
        // (340, 400) lies in the mask, which reaches from 330 to 430, and 80 above the centre of
        // the moving disc, whose radius is 50. It therefore has to keep its colour through all
        // frames.
        EXPECT_EQ(shownAt(340, 400), BLUE) << frame;
    }
    // The paint is redrawn in place, with the same object and mask, so a cut-out kept from before
    // would still show blue here.
    paint.clear();
    paint.fillRect({0, 0, 400, 768}, 0x00FF00);
    EXPECT_EQ(shownAt(340, 400), GREEN);
    for (int frame = 0; frame < 4; ++frame) {
        over.setX(300 - 40 * frame);
        EXPECT_EQ(shownAt(340, 400), GREEN) << frame;
    }
    // Now only the mask changes: it covers 370 to 470, which gives up 340 and still includes 390.
    mask.setX(420);
    EXPECT_EQ(shownAt(340, 400), WHITE);
    EXPECT_EQ(shownAt(390, 400), GREEN);
}

TEST_F(RendererTest, OnlyWhatChangedIsRepainted) {
    auto& disc = addDisc(stage, {400, 400});
    auto& hidden = addDisc(stage, {100, 100});
    hidden.setVisible(false);
    const auto data = std::make_shared<BitmapData>(40, 40);
    stage.addChild(std::make_shared<Bitmap>(data));
    render();
    // Neither moving a hidden object nor a tick in which nothing moves may cause any repaint.
    hidden.setX(200);
    tick();
    EXPECT_TRUE(render().empty());

    disc.setX(410);
    const auto areas = render();
    ASSERT_EQ(areas.size(), 1U);
    // The old and new places together are 110 wide on the stage, 55 on the screen; the limit
    // leaves some room for a margin.
    EXPECT_LT(areas[0].width, 70);

    // The bitmap object itself is untouched: the change is made in the data it shares, and has to
    // reach the screen all the same.
    data->fillRect(data->rect(), RED);
    EXPECT_EQ(shownAt(20, 20), RED);
}

TEST_F(RendererTest, PartialRepaintsMatchAWholeOneAfterAnyChange) {
    std::vector<Sprite*> holders;
    const auto anywhere = [&] { return Point{runtime.random() * 700 - 50, runtime.random() * 500 - 50}; };
    for (int i = 0; i < 12; ++i) {
        holders.push_back(&stage.addChild(std::make_shared<Sprite>()));
        holders.back()->setPosition(anywhere());
        addDisc(*holders.back(), {});
        addDisc(*holders.back(), {40, 20});
    }
    // Each entry is one kind of change to a holder. Several rely on the first two children, which
    // the loop above adds and none of the changes removes; others toggle, so repeated use both
    // sets and undoes a state.
    const std::vector<std::function<void(Sprite&)>> changes{
        [&](Sprite& s) { s.setPosition(anywhere()); },
        [&](Sprite& s) { s.setScale(runtime.random() * 3); },
        [&](Sprite& s) { s.setRotation(runtime.random() * 360); },
        [&](Sprite& s) { s.setAlpha(runtime.random()); },
        [&](Sprite& s) { s.setVisible(!s.visible()); },
        [&](Sprite& s) { stage.setChildIndex(s, int(runtime.random() * 12)); },
        [&](Sprite& s) { s.children()[1]->setX(runtime.random() * 60); },
        [&](Sprite& s) { s.children()[0]->setMask(s.children()[0]->mask() ? nullptr : s.children()[1]); },
        [&](Sprite& s) { s.setFilters({GlowFilter{.color = 0x00FF00, .blurX = 20, .blurY = 20}}); },
        [&](Sprite& s) { s.setFilters({DropShadowFilter{.distance = 20}}); },
        [&](Sprite& s) { s.setFilters({}); },
        [&](Sprite& s) { s.setCacheAsBitmap(!s.cachesAsBitmap()); },
        [&](Sprite& s) {
            addDisc(s, {runtime.random() * 80, runtime.random() * 80});
        },
        [&](Sprite& s) { s.children().back()->setAlpha(runtime.random()); },
    };
    // Every second holder starts out with a kept picture, so the changes meet both ways of drawing
    // from the first step.
    for (std::size_t holder = 0; holder < holders.size(); holder += 2)
        holders[holder]->setCacheAsBitmap(true);
    render();
    // A kept picture is the object's own, so a fresh renderer would show it too: the whole repaint that
    // the screen is held against is made with none kept, and they are made again before the next change.
    const auto errorWithoutKeptPictures = [&] {
        std::vector<Sprite*> cached;
        for (Sprite* holder : holders)
            if (holder->cachesAsBitmap()) {
                cached.push_back(holder);
                holder->setCacheAsBitmap(false);
            }
        // errorOfScreen only reads the screen, which still shows what was painted with the kept
        // pictures, while its own renderer draws without them.
        const int error = errorOfScreen();
        for (Sprite* holder : cached)
            holder->setCacheAsBitmap(true);
        // Switching the caching off and on marks nothing as settled, so the whole screen is drawn
        // once more; otherwise the next change would be measured together with these.
        renderer.invalidate();
        render();
        return error;
    };
    for (std::size_t step = 0; step < 140; ++step) {
        // With 14 changes, 140 steps use each kind ten times, each on a holder picked at random.
        changes[step % changes.size()](*holders[std::size_t(runtime.random() * 12)]);
        // Rendered both before and after the ticks, so that the repaint in the middle of a zoom
        // and the one that follows it both have to join up with what is already on the screen.
        render();
        tick(4); // a zoom comes to rest
        render();
        const int error = errorWithoutKeptPictures();
        // Up to 6 of 255 in a channel is accepted, as edges may be rounded differently when drawn
        // in parts.
        ASSERT_LE(error, 6) << "after change " << step << ": " << error;
    }
}

// A picture already drawn on the screen is hit-tested from its raster instead of being drawn once more. That
// hits where drawing afresh would, save in cells on the edge of the ink, at any scale of the raster.
TEST(PictureCoverageTest, ARasterAlreadyDrawnIsHitWhereADrawingAfreshWouldBe) {
    const auto art = assetsFolder() / "art";
    for (const char* file : {"show/stage.svg", "bicycles/models/06/body-lines.svg",
                             "show/cheer/girl-body.svg", "show/lights/cone-pink.svg"}) {
        for (const Point scale : {Point{1, 1}, Point{2, 2}, Point{1.5, 3}}) {
            SCOPED_TRACE(std::string(file) + " at " + std::to_string(scale.x) + " x " +
                         std::to_string(scale.y));
            // Two separate images of one file: only `drawn` is given a raster to measure, so
            // `fresh` keeps answering in its own way and can serve as the yardstick.
            const SvgImage fresh(art / file);
            const SvgImage drawn(art / file);
            drawn.measureCoverageIn(drawn.rasterise(scale), scale);
            const Rect box = fresh.bounds();
            int points = 0;
            int differ = 0;
            int inked = 0;
            constexpr int ROWS = 97;
            constexpr int COLUMNS = 89;
            for (int row = 0; row < ROWS; ++row)
                for (int column = 0; column < COLUMNS; ++column) {
                    // The grid is laid over the bounds of the picture, whatever their size, with
                    // each point a quarter of the way into its cell.
                    const double x = box.x + (column + 0.25) * box.width / COLUMNS;
                    const double y = box.y + (row + 0.25) * box.height / ROWS;
                    ++points;
                    inked += fresh.covers({x, y});
                    differ += fresh.covers({x, y}) != drawn.covers({x, y});
                }
            // Without enough ink, two images that both hit nothing would agree everywhere. Of the
            // 8633 points, more than 863 must be inked and fewer than 172 may differ.
            EXPECT_GT(inked, points / 10);
            EXPECT_LT(differ, points / 50) << differ << " of " << points << " points differ";
        }
    }
}

TEST_F(RendererTest, AHiddenClipMovesWithoutAChangeAndShowsWhereItGotTo) {
    auto& hidden = stage.addChild(std::make_shared<Sprite>());
    auto& disc = addDisc(hidden, {200, 400});
    hidden.setVisible(false);
    render();
    const std::uint64_t revision = displayRevisionNow();
    disc.setX(600);
    disc.setScale(1.5);
    // Changes beneath a hidden parent do not raise the revision, so nothing is drawn for them.
    EXPECT_EQ(displayRevisionNow(), revision);
    EXPECT_TRUE(render().empty());

    hidden.setVisible(true);
    // Showing the parent has to pick up the position and scale set in the meantime: the disc is
    // red at its new centre and gone from the old one.
    EXPECT_EQ(shownAt(600, 400), RED);
    EXPECT_EQ(shownAt(200, 400), WHITE);
}

TEST_F(RendererTest, WhatIsAboutToSlideIntoViewIsRasterisedBeforeItArrives) {
    auto& coming = addDisc(stage, {Stage::WIDTH + 200, 384});
    auto& far = addDisc(stage, {Stage::WIDTH + 2000, 384});
    far.setScale(2);
    render();
    const std::size_t prepared = runtime.pictures().bytes();
    // Both discs are still outside the stage, so whatever the cache holds was made ahead of need.
    EXPECT_GT(prepared, 0U);

    coming.setPosition({1200, 384});
    EXPECT_EQ(shownAt(1200, 384), RED);
    // The same number of bytes after the disc has arrived means its prepared raster was used and
    // no second one was made.
    EXPECT_EQ(runtime.pictures().bytes(), prepared);
    far.setPosition({300, 384});
    EXPECT_EQ(shownAt(300, 384), RED);
    // The far disc was beyond the reach of preparation, so its raster is made only now and adds to
    // the cache.
    EXPECT_GT(runtime.pictures().bytes(), prepared);
}

TEST_F(RendererTest, MakingARasterReadyPushesOutNoneThatWasJustShown) {
    dataDir.write("other.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">
        <circle r="50" fill="#00f"/></svg>)");
    auto& shown = addDisc(stage, {640, 384});
    auto& coming = stage.addChild(std::make_shared<Picture>(dataDir.path() / "other.svg"));
    // Stretched tenfold, the picture reaches 500 to each side, so its left edge waits 100 beyond
    // the stage: near enough to be prepared, but not visible.
    coming.setPosition({Stage::WIDTH + 600, 384});
    // Each raster takes a little more than half the cache.
    for (Picture* disc : {&shown, &coming}) {
        disc->setScaleX(10);
        disc->setScaleY(240);
    }
    PictureCache& cache = runtime.pictures();
    const auto rastered = [&](const char* file) {
        // A least scale of 0 accepts a raster of any size, so this asks only whether one is held.
        return cache.rasterAtLeast(*cache.load(dataDir.path() / file), 0).has_value();
    };
    render();
    // Confirms the premise of the test: two such rasters do not fit, so making one ready would
    // cost the other its place.
    EXPECT_GT(2 * cache.bytes(), cache.byteLimit());
    EXPECT_TRUE(rastered("disc.svg"));
    EXPECT_FALSE(rastered("other.svg"));

    // It slides closer on each frame.
    stage.removeChild(shown);
    coming.setX(coming.x() - 1);
    render();
    // The disc has left the stage but was shown in the render before this one, so it still keeps
    // its raster; one render later it gives way.
    EXPECT_TRUE(rastered("disc.svg"));
    EXPECT_FALSE(rastered("other.svg"));
    coming.setX(coming.x() - 1);
    render();
    EXPECT_FALSE(rastered("disc.svg"));
    EXPECT_TRUE(rastered("other.svg"));
    coming.setPosition({640, 384});
    EXPECT_EQ(shownAt(640, 384), BLUE);
}

TEST_F(RendererTest, AHugePictureIsDrawnAndTheCacheKeepsItsLimit) {
    auto& disc = addDisc(stage, {640, 384});
    // Each scale asks for a raster of another size, so the cache has to drop old ones to stay
    // within its limit; at 1000 the disc would be 100000 wide on the stage.
    for (const double scale : {60, 61, 62, 63, 64, 65, 66, 1000}) {
        disc.setScale(scale);
        renderer.invalidate();
        // 40 to the left of the centre is less than one unit of the picture at these scales, hence
        // red at every one.
        EXPECT_EQ(shownAt(600, 384), RED);
        EXPECT_LE(runtime.pictures().bytes(), runtime.pictures().byteLimit());
    }
}

TEST_F(RendererTest, WhatCannotBeDrawnIsTracedOnceAndLeftOutWhileTheRestIsDrawn) {
    addDisc(stage, {640, 384});
    auto& blue = stage.addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(4, 4, false, BLUE)));
    blue.setName("speck");
    blue.setPosition({100, 100});
    auto& shadowed = stage.addChild(std::make_shared<Shape>());
    shadowed.setName("shadowed");
    shadowed.fillRect({1000, 600, 40, 40}, BLUE);
    for (const auto& [speckScale, filters] :
         {std::pair{1e9, std::vector<Filter>{}},
          {1.0, std::vector<Filter>{DropShadowFilter{.distance = 1e5}}},
          {1.0, std::vector<Filter>(100, GlowFilter{.blurX = 255, .blurY = 255})}}) {
        // Enlarged this far, the speck would cover the disc at (600, 384), as it lies above it and
        // spreads right and down. Red there shows that it was left out.
        blue.setScale(speckScale);
        shadowed.setFilters(filters);
        // Makes each case repaint the whole stage, and shownAt renders again, so an object that
        // cannot be drawn is met more than once. The count below therefore shows that the trace is
        // not repeated.
        renderer.invalidate();
        ASSERT_NO_THROW(render());
        EXPECT_EQ(shownAt(600, 384), RED) << "the rest of the stage is drawn";
    }
    EXPECT_EQ(std::ranges::count_if(log.traces,
                                    [](const std::string& line) {
                                        return line.find("cannot make an image") != std::string::npos;
                                    }),
              1)
        << "one line, not one a frame";
    EXPECT_THAT(log.traces, testing::Contains(testing::HasSubstr("filters of shadowed beyond the first 8")));
}

TEST_F(RendererTest, APaintBitmapIsRepaintedWhereItWasPaintedOn) {
    const auto paint = std::make_shared<BitmapData>(600, 300);
    auto& shown = stage.addChild(std::make_shared<Bitmap>(paint));
    shown.setPosition({100, 100});
    const auto brush = std::make_shared<Shape>();
    brush->fillRect({-20, -20, 40, 40}, 0x0000FF);
    // Draws the whole bitmap once, so that the areas measured from here on come from the strokes
    // alone.
    render();
    const auto repainted = [&] {
        double area = 0;
        for (const Rect& each : render())
            area += each.width * each.height;
        return area;
    };
    // The screen has a quarter of the stage's pixels in each direction but one.
    const double brushArea = 40.0 / 2 * 40.0 / 4;
    paint->draw(*brush, Matrix::translation(300, 150));
    // The brush covers 20 by 10 screen pixels, 200 in all, so under 800 may be repainted, against
    // 22500 for the whole bitmap. The error check after it makes sure that this was not too
    // little.
    EXPECT_LT(repainted(), 4 * brushArea);
    EXPECT_LE(errorOfScreen(), 2);

    // Strokes between two drawings are repainted together.
    paint->draw(*brush, Matrix::translation(330, 160));
    paint->fillRect({340, 150, 20, 20}, RED);
    EXPECT_LT(repainted(), 8 * brushArea);
    EXPECT_LE(errorOfScreen(), 2);

    // More changes than are remembered, or new data, repaint all of it.
    for (int stroke = 0; stroke < 40; ++stroke)
        paint->draw(*brush, Matrix::translation(20 + stroke * 10, 30));
    // 600 by 300 on the stage is 300 by 75 on the screen: nothing less than the full bitmap counts
    // here.
    EXPECT_GE(repainted(), 600.0 / 2 * 300.0 / 4);
    EXPECT_LE(errorOfScreen(), 2);
    // The clone has the same pixels but is another object, so the changes remembered for the old
    // data say nothing about it and all of it is repainted.
    shown.setData(paint->clone());
    EXPECT_GE(repainted(), 600.0 / 2 * 300.0 / 4);
}

TEST_F(RendererTest, SmallPiecesFallingAllOverRepaintLittleMoreThanTheyCover) {
    std::vector<DisplayObject*> pieces;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 9; ++column) {
            // The pieces are spread over roughly 1100 by 660, yet each is only 16 by 8. One
            // rectangle around all of them would take in most of the stage, which the limit of 7
            // percent below rules out.
            auto& piece = stage.addChild(std::make_shared<Shape>());
            piece.fillRect({0, 0, 16, 8}, 0xFF00FF);
            piece.setPosition({60.0 + column * 135, 40.0 + row * 120 + column * 7});
            pieces.push_back(&piece);
        }
    // At the stage's own size, where a piece is as small as it looks.
    BitmapData whole(Stage::WIDTH, Stage::HEIGHT, false);
    Renderer wholeRenderer;
    wholeRenderer.render(stage, whole.surface());
    for (int frame = 0; frame < 5; ++frame) {
        for (DisplayObject* piece : pieces) {
            // Each piece falls by about its own height and turns, so its old and new places both
            // need repainting.
            piece->setY(piece->y() + 9);
            piece->setRotation(piece->rotation() + 12);
        }
        double area = 0;
        for (const Rect& each : wholeRenderer.render(stage, whole.surface()))
            area += each.width * each.height;
        EXPECT_LT(area, 0.07 * Stage::WIDTH * Stage::HEIGHT) << frame;
    }
    BitmapData fresh(Stage::WIDTH, Stage::HEIGHT, false);
    Renderer().render(stage, fresh.surface());
    // Compares every third pixel in both directions, and exactly: after five partial repaints
    // nothing of a piece's earlier places may be left.
    for (int y = 0; y < Stage::HEIGHT; y += 3)
        for (int x = 0; x < Stage::WIDTH; x += 3)
            ASSERT_EQ(whole.pixel(x, y), fresh.pixel(x, y)) << x << ", " << y;
}

} // namespace
} // namespace brimlo
