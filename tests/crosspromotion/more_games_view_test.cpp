/*
 * Opens the games page on a test stage and works it by simulated touches and frames, then reads
 * the result from the display tree. The fixture fills a list, shows it and finds the page as the
 * stage's last child. Scrolling is read from the y of the content sprite, which falls as the page
 * moves down the list, from 384 at the top to 75 - 128 x (games - 9) at the bottom. Touch points
 * are stage coordinates, so they are taken from the bounds of the object to be hit. After a
 * release the page coasts, so tests tick on before they read a resting place.
 */
#include "crosspromotion/answer_fields.h"
#include "crosspromotion/zen_tiq.h"
#include "runtime/display/bitmap.h"
#include "runtime/render/bitmap_data.h"
#include "runtime/render/image_codec.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/movie_clip.h"
#include "support/loopback_server.h"
#include "support/more_games_fixture.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

// The content's y when the page rests at the top. With the holder at -268 the first row then
// starts at 384 - 268 = 116 in the skin.
constexpr int TOP = 384;
/// The skin's y of a row at `offset`: the holder stands 268 above the skin's top.
constexpr int HOLDER_Y = -268;

// The helpers below work only while the page is open and nothing has been added to the stage above
// it. They cast by reference, so a changed child order in the skin throws instead of reading the
// wrong object.
struct MoreGamesPageTest : MoreGamesFixture {
    MoreGamesApp& open(int count) {
        MoreGamesApp& list = make();
        list.newGamesListFromServer(answer(games(count)));
        list.show(run().runtime.stage());
        run().tick();
        return list;
    }

    Sprite& page() {
        auto& stage = run().runtime.stage();
        return dynamic_cast<Sprite&>(*stage.children().back());
    }
    Sprite& content() {
        return dynamic_cast<Sprite&>(*dynamic_cast<Sprite&>(*page().children()[1]).children()[0]);
    }
    int offset() { return int(content().y()); }
    bool shown(std::string_view name) { return page().child(name).visible(); }
    // Takes the bounds on the stage, which include the page's vertical scaling, because touches
    // are given in stage coordinates.
    Point centreOf(const DisplayObject& object) {
        const Rect box = object.stageBounds();
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    /// The shown rows, each with the index of the game that its place stands for and its title.
    std::vector<std::pair<int, std::string>> shownRows() {
        std::vector<std::pair<int, std::string>> rows;
        for (const auto& child : content().children()) {
            auto& row = dynamic_cast<Sprite&>(*child);
            if (row.visible())
                rows.emplace_back(int(row.y()) / 128, row.child<TextField>("txtTitle").text());
        }
        // Recycled rows move to new places without moving among the children, so child order says
        // nothing about place. Sorting puts the lowest index first.
        std::ranges::sort(rows);
        return rows;
    }
    /// Every shown row's title belongs to the game of its place.
    void expectRowsInPlace() {
        // A row that was moved but not filled again would still carry the title of its former game
        // and fail here.
        for (const auto& [index, title] : shownRows())
            EXPECT_EQ(title, "game 1_" + std::to_string(index));
    }

    // Returns at the moment of release, with the page possibly still coasting.
    void holdArrow(std::string_view name, int frames) {
        run().down(centreOf(page().child(name)));
        run().tick(frames);
        run().up(centreOf(page().child(name)));
    }
};

TEST_F(MoreGamesPageTest, OpensOnTopOfTheStageScaledFromItsTallDesign) {
    open(3);
    EXPECT_EQ(page().className(), "McMoreGamesAppSkin");
    // Only the height is scaled, 768 / 960 = 0.8. Positions in the skin are therefore compared
    // through globalToLocal(), which takes the scale out again.
    EXPECT_DOUBLE_EQ(page().scaleY(), 768.0 / 960);
    EXPECT_DOUBLE_EQ(page().scaleX(), 1);
    EXPECT_EQ(page().child<TextField>("mcHead.txt").text(), "MORE GAMES");
    const auto& row = dynamic_cast<Sprite&>(*content().children()[0]);
    EXPECT_EQ(row.child<TextField>("btnInstall.txt").text(), "INSTALL");
    EXPECT_FALSE(row.child("featured").visible());
    EXPECT_THAT(shownRows(), testing::SizeIs(3));
    EXPECT_NEAR(page().globalToLocal(row.localToGlobal()).y, 116, 1e-9) << "the first row's top";
}

TEST_F(MoreGamesPageTest, ArrowsShowOnlyWhereThereIsMoreToSee) {
    struct Case {
        int games;
        bool upAtTop, downAtTop;
    };
    for (const auto& [count, up, down] :
         {Case{8, false, false}, Case{9, false, true}, Case{30, false, true}}) {
        // A fresh list for each count, as answers would otherwise add to the games already on the
        // page. The last case, with 30 games, stays open for the steps after the loop.
        restart();
        open(count);
        EXPECT_EQ(shown("btnUp"), up) << count;
        EXPECT_EQ(shown("btnDown"), down) << count;
    }
    // The way down is 384 + 2613 = 2997, about 94 frames at 32 each, so 400 frames surely reach
    // the end.
    holdArrow("btnDown", 400);
    run().tick(60);
    EXPECT_EQ(offset(), 75 - 128 * (30 - 9)) << "the last row rests on the bottom edge";
    EXPECT_TRUE(shown("btnUp"));
    EXPECT_FALSE(shown("btnDown"));
}

TEST_F(MoreGamesPageTest, NineGamesScrollOneRowAndTheDownArrowGoesAbove153) {
    open(9);
    holdArrow("btnDown", 60);
    run().tick(60);
    EXPECT_EQ(offset(), 75);
    EXPECT_FALSE(shown("btnDown"));
    const auto& last = dynamic_cast<Sprite&>(*content().children()[8]);
    // The point {0, 128} is the row's lower edge. Its place in the skin is 75 + 9 x 128 - 268 =
    // 959, the last line of the 960 high design.
    EXPECT_NEAR(page().globalToLocal(last.localToGlobal({0, 128})).y, 959, 1e-9);
}

TEST_F(MoreGamesPageTest, AHeldArrowMoves32PerFrameAndThenCoasts) {
    open(30);
    run().down(centreOf(page().child("btnDown")));
    run().tick();
    EXPECT_EQ(offset(), TOP) << "the first step only settles the shift counter at the top";
    run().tick();
    EXPECT_EQ(offset(), TOP - 32);
    run().tick();
    EXPECT_EQ(offset(), TOP - 64);
    run().up(centreOf(page().child("btnDown")));
    run().tick();
    EXPECT_EQ(offset(), TOP - 64 - 29) << "36 x 0.9 x 0.9, truncated";
    // The speed shrinks by a factor of 0.9, so the page must come to rest, and five more frames
    // must not move it.
    run().tick(200);
    const int rested = offset();
    run().tick(5);
    EXPECT_EQ(offset(), rested);
    expectRowsInPlace();
}

TEST_F(MoreGamesPageTest, AFewGamesStayAtTheTop) {
    open(6);
    run().down({640, 700});
    // Ten steps of 40 pull the page up by 400, with a tick after each so that every step is seen
    // as its own movement. Six rows end at 116 + 768 = 884, above the lower edge, so the page has
    // to return to the top.
    for (int step = 1; step <= 10; ++step) {
        run().move({640, 700 - 40.0 * step});
        run().tick();
    }
    run().up({640, 300});
    run().tick(30);
    EXPECT_EQ(offset(), TOP);
}

TEST_F(MoreGamesPageTest, ATapOpensTheGameButADragDoesNot) {
    open(12);
    const auto& second = dynamic_cast<Sprite&>(*content().children()[1]);
    run().tap(centreOf(second.child("txtTitle")));
    EXPECT_THAT(clicked, testing::ElementsAre("1_1"));
    EXPECT_TRUE(page().stage()) << "the page stays open";

    run().down(centreOf(second.child("txtTitle")));
    // The tick after the move matters: the page has to see the finger's new place in a frame
    // before the release.
    run().move(centreOf(second.child("txtTitle")) - Point{0, 5});
    run().tick();
    run().up(centreOf(second.child("txtTitle")) - Point{0, 5});
    EXPECT_THAT(clicked, testing::SizeIs(1)) << "a finger that moved 5 in a frame was scrolling";

    run().down(centreOf(page().child("mcHead")));
    run().up(centreOf(second.child("txtTitle")));
    EXPECT_THAT(clicked, testing::SizeIs(1)) << "a press elsewhere ending on the row is no tap";
}

TEST_F(MoreGamesPageTest, RowsAreRecycledTwoAtATimeThroughAThousandGames) {
    // A list keeps its first hundred games.
    constexpr int KEPT = int(MOST_GAMES);
    open(1000);
    // Eleven row sprites serve the whole list, so scrolling has to refill them with other games.
    EXPECT_EQ(content().numChildren(), 11);
    for (int round = 0; round < 50; ++round) {
        // Hold times run from 1 to 90 frames. Two rounds out of three wait only 2 frames after the
        // release, so the next press often meets a page that is still coasting.
        holdArrow("btnDown", 1 + round * 7 % 90);
        run().tick(round % 3 == 0 ? 40 : 2);
        expectRowsInPlace();
    }
    // The last of the hundred games rests at 75 - 128 x 91 = -11573, about 374 frames from the
    // top, so 5000 frames reach either end from anywhere.
    holdArrow("btnDown", 5000);
    run().tick(60);
    EXPECT_EQ(offset(), 75 - 128 * (KEPT - 9));
    EXPECT_EQ(shownRows().back(),
              (std::pair<int, std::string>{KEPT - 1, "game 1_" + std::to_string(KEPT - 1)}));
    expectRowsInPlace();
    holdArrow("btnUp", 5000);
    run().tick(60);
    EXPECT_EQ(offset(), TOP);
    EXPECT_EQ(shownRows().front(), (std::pair<int, std::string>{0, "game 1_0"}));
    expectRowsInPlace();
}

TEST_F(MoreGamesPageTest, ClosingKeepsThePlaceAndSaysSoOnlyWhenOpen) {
    int dismissed = 0;
    struct Listener : Owner {
    } owner;
    ZenTiq::DISPACHER().addListener(ZenTiq::MOREAPPS_DISMISSED, {&owner, [&dismissed] { ++dismissed; }});
    MoreGamesApp& list = open(40);
    holdArrow("btnDown", 20);
    run().tick(60);
    const int place = offset();
    EXPECT_TRUE(list.hide());
    // The second call finds the page closed, returns false and sends no event, so the count stays
    // at 1.
    EXPECT_FALSE(list.hide());
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(list.isOpen());

    list.show(run().runtime.stage());
    // Read without a tick in between, so show() itself must bring the former place back.
    EXPECT_EQ(offset(), place);
    // The close button has to send the same event as hide(), which raises the count to 2.
    run().tap(centreOf(page().child("mcHead.btnClose")));
    EXPECT_EQ(dismissed, 2);
    EXPECT_FALSE(list.isOpen());
}

TEST_F(MoreGamesPageTest, ARowSpinsUntilItsIconArrivesAndShowsTheBadge) {
    const BitmapData picture(64, 64, false, 0xFF20A040);
    const std::string png = encodePng(picture);
    const LoopbackServer server([&png](httplib::Server& http) {
        http.Get("/icon.png", [&png](const httplib::Request&, httplib::Response& response) {
            response.set_content(png, "image/png");
        });
    });
    useSite(server.url("/"));
    MoreGamesApp& list = make();
    Json featured = game(1, 0, "Farm", "1", server.url("/icon.png"));
    featured["featured"] = 1;
    list.newGamesListFromServer(answer({featured}));
    list.show(run().runtime.stage());
    const auto& row = dynamic_cast<Sprite&>(*content().children()[0]);
    auto& spinner = row.child<MovieClip>("loadingCircle");
    // Three frames take the spinner from frame 1 to 4. They also come well before a first
    // download, which the list's own test sees at frame 30.
    run().tick(3);
    EXPECT_TRUE(spinner.visible());
    EXPECT_EQ(spinner.currentFrame(), 4) << "the spinner turns while the page is open";
    EXPECT_TRUE(row.child("featured").visible());
    EXPECT_EQ(row.child<TextField>("featured.txt").text(), "NEW");

    ASSERT_TRUE(tickUntil([&] { return list.getGameInfo(0)->icon_bmp != nullptr; }));
    // Checked with no further tick, so the row must change in the same frame in which the record
    // gets its icon.
    EXPECT_FALSE(spinner.visible());
    EXPECT_FALSE(row.child("ico.skeleton").visible());
    const auto* icon = row.child<Sprite>("ico").find<Bitmap>("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width(), row.child("ico.skeleton").width()) << "the icon takes the placeholder's size";
}

} // namespace
} // namespace brimlo
