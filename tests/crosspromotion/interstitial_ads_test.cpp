/*
 * Checks the full-screen advert from the server's data to its dismissal, on a real stage with a
 * local picture server. InterstitialAds takes in the data, keeps them in a cache folder and lays
 * them out. A show then puts a still picture, a coloured cover and the advert's clip above the
 * hidden game, and a tap on the creative or the close button brings the game back. The clip is
 * laid out in a design of 1280 x 960 and squeezed to the stage's 1280 x 768, so heights on the
 * stage are 0.8 of those in the design. Most steps need ticks, and callbacks are collected in the
 * fixture's event list.
 */
#include "crosspromotion/interstitial_ads.h"

#include "crosspromotion/cache_folder.h"
#include "crosspromotion/interstitial_view.h"
#include "crosspromotion/pic_loader.h"
#include "crosspromotion/zen_tiq.h"
#include "promotion_fixture.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/render/renderer.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

using View = InterstitialView;

// A 16:9 screen, which gives a screen ratio of 133.
constexpr Screen WIDE{1920, 1080};

// Fills 80% of the design: a frame of 1024 x 768 at 128, 96, with the close point at its upper
// right corner, 1152, 96.
Json centredTemplate() {
    return {{"fill_width", 80},          {"fill_height", 80},  {"x_align", "center"},
            {"y_align", "center"},       {"btn_close_x", 100}, {"btn_close_y", 0},
            {"bg_color", 0x204080},      {"bg_alpha", 70},     {"pic_frame", "default"},
            {"pic_btn_close", "default"}};
}

// A game with a visible layer and a hidden panel, ready for an advert. The folder and the server
// outlive a single run, so start() can be called again to act as the next launch of the same
// installation.
struct InterstitialTest : testing::Test {
    std::unique_ptr<TestRun> newRun(Screen screen = WIDE) {
        // The same data folder is used for each run, which is how the cached data get from one to
        // the next.
        auto made = std::make_unique<TestRun>(assetsFolder(), data.path(),
                                              DeviceOptions{.language = "en", .screen = screen});
        grantStorage(*made);
        server.beSiteOf(*made);
        return made;
    }

    void start(Screen screen = WIDE) {
        // Taken down from the user to the used: the adverts work on the stage and the sprites sit
        // on it, so the run goes last and before a new one is made.
        ads.reset();
        game.reset();
        panel.reset();
        run.reset();
        run = newRun(screen);
        game = std::make_shared<Sprite>();
        game->setName("game");
        const auto backdrop = std::make_shared<Shape>();
        backdrop->fillRect({0, 0, 1280, 768}, 0x88CC44);
        game->addChild(backdrop);
        run->runtime.stage().addChild(game);
        panel = std::make_shared<Sprite>();
        // Hidden from the beginning, to tell whether a dismissal makes visible what it did not
        // hide itself.
        panel->setVisible(false);
        run->runtime.stage().addChild(panel);
        ZenTiq::DISPACHER().addListener(ZenTiq::INTERSTITIAL_DISMISSED,
                                        {&listening, [this] { events.emplace_back("dismissed"); }});
        // The callback gets the entry of the tapped game, so the event list shows which advert was
        // opened and in what order it was dismissed.
        ads = std::make_unique<InterstitialAds>("brimlo", [this](const Json& entry) {
            events.push_back("clicked " + entry.value("game_id", std::string()));
        });
    }

    // Data for one game with a creative for the ratios 100 and 133. The pictures are put on the
    // server too, under the game id followed by the ratio: "g1" and 133 make g1133.png.
    Json dataFor(const std::string& gameId, const Json& frameTemplate = centredTemplate()) {
        for (const char* ratio : {"100", "133"})
            server.serve(gameId + ratio + ".png", pictureBytes(64, 48, 0xFFEEAA00));
        Json creatives = Json::array();
        for (int ratio : {100, 133})
            creatives.push_back(
                {{"ratio", ratio}, {"creative_url", server.url(gameId + std::to_string(ratio) + ".png")}});
        const Json entry = {{"campaign_id", 7},
                            {"game_id", gameId},
                            {"interstitial_creative_id", 3},
                            {"market_url", "https://play.example/store?id=" + gameId},
                            {"creative_set", creatives}};
        return {{"games", Json::array({entry})}, {"frame_template", frameTemplate}};
    }

    // Null while no advert is on the stage. The accessors after it need one and do not check.
    Sprite* clip() const { return run->runtime.stage().find<Sprite>(View::CLIP_NAME); }
    template <class T = DisplayObject>
    T& part(std::string_view name) const {
        return clip()->child<T>(name);
    }
    // A part is either the bitmap itself or a sprite with the bitmap as its last child. A last
    // child of another kind makes the cast throw, which fails the test.
    Bitmap& picture(std::string_view holder) const {
        DisplayObject& found = part(holder);
        if (auto* bitmap = dynamic_cast<Bitmap*>(&found))
            return *bitmap;
        return dynamic_cast<Bitmap&>(*dynamic_cast<Sprite&>(found).children().back());
    }

    /// Shows it and waits, in frames, until it has slid into place.
    void showUntilInPlace() {
        // The assertion ends this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop as well. Calling it for an advert that is already up just waits for the slide to
        // end.
        ads->show(*game, 0);
        ASSERT_TRUE(tickUntil(*run, [this] { return clip() && clip()->y() == 0; }));
    }

    void tapOn(const DisplayObject& object) {
        // Stage bounds take the clip's scale and position into account, so the tap lands where the
        // part is drawn.
        const Point middle = object.stageBounds().centre();
        run->tap(middle);
    }

    // Declared before the things that use them, so the server and the folder are destroyed after
    // the run and the adverts.
    PictureServer server;
    TempDir data;
    std::unique_ptr<TestRun> run;
    std::shared_ptr<Sprite> game;
    std::shared_ptr<Sprite> panel;
    Owner listening;
    std::vector<std::string> events;
    std::unique_ptr<InterstitialAds> ads;

    void SetUp() override { start(); }
    // The adverts go first, while the run and the sprites they refer to still exist.
    void TearDown() override { ads.reset(); }
};

TEST_F(InterstitialTest, ComesUpOnlyOnceLaidOutAndNotAgainWhileUp) {
    ads->show(*game, 0);
    run->tick(10);
    EXPECT_FALSE(clip()) << "no data";

    Json noTemplate = dataFor("g1");
    // Without a template there is no close button either, so such data must not bring up an
    // advert.
    noTemplate.erase("frame_template");
    ads->newGamesListFromServer(noTemplate);
    ads->show(*game, 0);
    run->tick(10);
    EXPECT_FALSE(clip()) << "nothing laid out: it could not be closed";

    ads->newGamesListFromServer(dataFor("g1"));
    ads->show(*game, 100);
    // Two ticks are less than the delay of 100, and two more carry it past.
    run->tick(2);
    EXPECT_FALSE(clip()) << "the delay has not passed";
    run->tick(2);
    ASSERT_TRUE(clip());
    const std::size_t gameLayers = 3; // the game, a hidden panel and the privacy layer
    const auto& layers = run->runtime.stage().children();
    ASSERT_EQ(layers.size(), gameLayers + 3);
    // The order of the layers matters: the still picture is lowest, the cover dims it, and the
    // advert lies on top.
    EXPECT_EQ(layers[gameLayers]->name(), View::SCREENSHOT_NAME);
    EXPECT_EQ(layers[gameLayers + 1]->name(), View::BACKGROUND_NAME);
    EXPECT_EQ(layers[gameLayers + 2]->name(), View::CLIP_NAME);
    EXPECT_FALSE(game->visible()) << "the still picture stands in for the game";

    // A second show while one is up must not add another set of layers.
    ads->show(*game, 0);
    run->tick(5);
    EXPECT_EQ(run->runtime.stage().children().size(), gameLayers + 3);
    EXPECT_TRUE(ads->onStage());
}

TEST_F(InterstitialTest, FadesInSlidesUpAndItsCloseButtonSlidesItAwayGivingTheGameBack) {
    ads->newGamesListFromServer(dataFor("g1"));
    ads->show(*game, 0);
    run->tick(3);
    ASSERT_TRUE(clip());
    // The stage is 768 high, so a clip beyond that is still below the lower edge.
    EXPECT_GT(clip()->y(), 768) << "the cover fades in first";
    ASSERT_NO_FATAL_FAILURE(showUntilInPlace());
    // The design's 960 units are squeezed to the stage's 768, a factor of 0.8.
    EXPECT_DOUBLE_EQ(clip()->scaleY(), 768.0 / 960);

    const Rect close = part(View::CLOSE_NAME).stageBounds();
    EXPECT_GT(close.width, 20);
    EXPECT_TRUE(Rect({0, 0, 1280, 768}).contains(close.centre()));
    EXPECT_GE(close.x, 0);
    EXPECT_LE(close.right(), 1280);
    tapOn(part(View::CLOSE_NAME));
    run->tick(2);
    ASSERT_TRUE(clip());
    // Leaving continues the upward movement, so y drops below 0 while the clip is still on the
    // stage.
    EXPECT_LT(clip()->y(), -100) << "it slides up";
    // The dismissal is reported when the slide has ended, not when the button is tapped.
    EXPECT_TRUE(events.empty());

    ASSERT_TRUE(tickUntil(*run, [this] { return !ads->onStage(); }));
    EXPECT_EQ(events, std::vector<std::string>{"dismissed"});
    EXPECT_TRUE(game->visible());
    // Bringing the game back must restore the earlier visibility of each layer, not simply show
    // them.
    EXPECT_FALSE(panel->visible()) << "what was hidden before stays hidden";
    EXPECT_EQ(run->runtime.stage().children().size(), 3u);
}

TEST_F(InterstitialTest, ATapOnTheCreativeOpensItsGameAndReturnsToTheGameAtOnce) {
    ads->newGamesListFromServer(dataFor("g1"));
    ASSERT_NO_FATAL_FAILURE(showUntilInPlace());
    // Waits for the download and for the bitmap to take the picture, since the first does not mean
    // the second.
    ASSERT_TRUE(tickUntil(
        *run, [this] { return server.hits("g1133.png") == 1 && picture(View::CREATIVE_NAME).data(); }));
    EXPECT_EQ(server.hits("g1100.png"), 0) << "a 16:9 screen takes the creative drawn for it";
    // The 64 x 48 picture is stretched to the space inside the frame. These are design units,
    // before the clip's 0.8.
    EXPECT_DOUBLE_EQ(picture(View::CREATIVE_NAME).width(), 1024 - 4);
    EXPECT_DOUBLE_EQ(picture(View::CREATIVE_NAME).height(), 768 - 4);

    tapOn(part(View::CREATIVE_NAME));
    // There is no tick after the tap: unlike the close button, the creative ends the advert
    // without a slide, and the click is reported before the dismissal.
    EXPECT_EQ(events, (std::vector<std::string>{"clicked g1", "dismissed"}));
    EXPECT_FALSE(ads->onStage());
    EXPECT_TRUE(game->visible());
    EXPECT_FALSE(ads->hide()) << "it is gone already";
}

TEST_F(InterstitialTest, ImpressionDataWaitForTheCloseAndTheNextShowPresentsThem) {
    ads->newGamesListFromServer(dataFor("g1"));
    ASSERT_NO_FATAL_FAILURE(showUntilInPlace());
    // With false the new data are stored but the advert on the stage is not laid out again, so a
    // tap must still open the game that is being shown.
    ads->newGamesListFromServer(dataFor("g2"), false);
    EXPECT_EQ(ads->DATA()->at("games")[0]["game_id"], "g2");

    tapOn(part(View::CREATIVE_NAME));
    // The stored data are laid out by this show, which is why the second tap reports g2.
    ads->show(*game, 0);
    ASSERT_TRUE(tickUntil(*run, [this] { return clip() && clip()->y() == 0; }));
    tapOn(part(View::CREATIVE_NAME));
    EXPECT_EQ(events, (std::vector<std::string>{"clicked g1", "dismissed", "clicked g2", "dismissed"}));

    ads->newGamesListFromServer({{"games", Json::array()}});
    // Both an empty list and null leave the earlier data in use.
    ads->newGamesListFromServer(nullptr);
    EXPECT_EQ(ads->DATA()->at("games")[0]["game_id"], "g2") << "data without games are ignored";
}

TEST_F(InterstitialTest, TheCloseButtonStaysWhollyOnScreenAndCentredOnceItsOwnPictureArrives) {
    server.serve("close150.png", pictureBytes(120, 80, 0xFF0000FF));
    server.serve("close177.png", pictureBytes(40, 40, 0xFFFF0000));
    Json frameTemplate = centredTemplate();
    // Filling the whole design puts the close point exactly on the corner, 1280, 0, where three
    // quarters of the button would be cut off.
    frameTemplate.update({{"fill_width", 100},
                          {"fill_height", 100},
                          {"btn_close_scale", 50},
                          {"pic_btn_close", {server.url("close150.png"), server.url("close177.png")}}});
    ads->newGamesListFromServer(dataFor("g1", frameTemplate));
    ads->show(*game, 0);
    run->tick();
    ASSERT_TRUE(clip());
    // The built-in picture for this screen is the one named 177, although the server's pictures
    // are compared with the ratio 133 and give 150.
    EXPECT_EQ(picture(View::CLOSE_NAME).data(), ads->PIC().inMemory("close_default_177"))
        << "the built-in button until its own arrives";

    ASSERT_TRUE(
        tickUntil(*run, [this] { return ads->PIC().inMemory(server.url("close150.png")) != nullptr; }));
    // The picture in memory still has to be taken over by the button, so one more tick is given.
    run->tick();
    // The distances are 17 and 44.
    EXPECT_EQ(server.hits("close177.png"), 0) << "133 lies nearer to 150 than to 177";
    const Bitmap& close = picture(View::CLOSE_NAME);
    EXPECT_EQ(close.data(), ads->PIC().inMemory(server.url("close150.png")));
    // Measured through the stage, where the clip may still be sliding: near, not to the last bit.
    const Rect inDesign = close.boundsIn(*clip());
    constexpr double NEAR = 1e-9;
    // The picture of 120 x 80 at a scale of 50% is 60 x 40 in the design.
    EXPECT_NEAR(inDesign.width, 60, NEAR);
    EXPECT_NEAR(inDesign.height, 40, NEAR);
    // The area that takes a tap, 80 x 80 stage units (80 x 100 in the design), is larger than the picture.
    EXPECT_NEAR(inDesign.centre().x, 1280 - 40, NEAR) << "the corner point, moved just inside";
    EXPECT_NEAR(inDesign.centre().y, 50, NEAR) << "the corner point, moved just inside";
}

TEST_F(InterstitialTest, TheCloseButtonCanBeSeenAndHitWhateverTheServerSendsForIt) {
    // One picture is too small to see and the other is fully transparent. Both arrive without an
    // error, so a failed download is not what is tested here.
    server.serve("speck.png", pictureBytes(1, 1, 0xFF000000));
    server.serve("clear.png", pictureBytes(64, 64, 0));
    // The built-in button stands in for a picture that shows next to nothing.
    for (const auto& [scale, served] :
         {std::pair{0.2, ""}, {100.0, "speck.png"}, {100.0, "clear.png"}, {1e6, ""}}) {
        SCOPED_TRACE(testing::Message() << scale << " " << served);
        // Each case gets a run of its own, so no advert or picture in memory is left from the case
        // before.
        start();
        Json frameTemplate = centredTemplate();
        frameTemplate["btn_close_scale"] = scale;
        if (*served)
            frameTemplate["pic_btn_close"] = server.url(served);
        ads->newGamesListFromServer(dataFor("g1", frameTemplate));
        ASSERT_NO_FATAL_FAILURE(showUntilInPlace());
        if (*served) {
            const std::string address = server.url(served);
            // Without this wait the built-in button would be found simply because the served
            // picture had not arrived yet.
            ASSERT_TRUE(tickUntil(*run, [&] { return ads->PIC().inMemory(address) != nullptr; }));
        }
        run->tick(2);

        const Bitmap& close = picture(View::CLOSE_NAME);
        EXPECT_EQ(close.data(), ads->PIC().inMemory("close_default_177"));
        const Rect seen = close.stageBounds();
        EXPECT_GE(std::min(seen.width, seen.height), 30) << "large enough to see";
        EXPECT_LE(std::max(seen.width, seen.height), 320) << "and not covering the advert";
        // The area that takes the tap is measured separately from the picture and may be larger.
        const Rect hit = part(View::CLOSE_NAME).stageBounds();
        EXPECT_GE(hit.width, 80);
        EXPECT_GE(hit.height, 80);
        // Cutting the area down to the stage must leave it unchanged, so no part of it lies
        // outside.
        EXPECT_EQ(Rect({0, 0, 1280, 768}).intersection(hit), hit) << "all of it on the screen";

        // A point 2 units inside the lower right corner of the area, to show that it reacts right
        // up to its edge.
        run->tap(hit.centre() + Point{hit.width / 2 - 2, hit.height / 2 - 2});
        ASSERT_TRUE(tickUntil(*run, [this] { return !ads->onStage(); }));
        EXPECT_EQ(events, std::vector<std::string>{"dismissed"}) << "a tap near the picture closes it";
        // The next case expects a list with a single dismissal.
        events.clear();
    }
}

TEST_F(InterstitialTest, NumbersFromOutsideAreHeldToWhatCanBeLaidOutAndDrawn) {
    Json frameTemplate = centredTemplate();
    // 2147483648 is one more than a 32-bit int can hold, so the values must be limited before they
    // are converted to whole numbers.
    frameTemplate.update({{"fill_width", 2147483648.0},
                          {"fill_height", 1e9},
                          {"x_offset", -1e300},
                          {"btn_close_x", 1e308},
                          {"btn_close_scale", -1e9}});
    const Json shadow = {{"type", "shadow"}, {"distance", 1e5}, {"blurX", 1e9}, {"color", 1e20}};
    // One hundred filters for each of forty elements are 4000 in total, enough to stall the
    // drawing if they were taken as sent.
    const Json manyShadows(std::vector<Json>(100, shadow));
    Json elements = Json::array();
    for (int copy = 0; copy < 40; ++copy)
        elements.push_back({{"type", "txt"},
                            {"text", std::string(100000, 'W')},
                            {"size", 1e9},
                            {"scaleX", 1e9},
                            {"x", 1e300},
                            {"filtersArr", manyShadows}});
    // The bitmap is the last of 41 elements, with a width and a height that are out of range in
    // opposite directions.
    elements.push_back({{"type", "bmp"}, {"bmd", "ads_default"}, {"width", 1e12}, {"height", -1e12}});
    frameTemplate["additional_elements"] = elements;
    Json data = dataFor("g1", frameTemplate);
    // The ratio of a creative comes from the server too and must not upset the search for the
    // nearest one.
    data["games"][0]["creative_set"][0]["ratio"] = 1e300;
    ads->newGamesListFromServer(data);
    ASSERT_NO_FATAL_FAILURE(showUntilInPlace());
    // More than 100% is held to 100%: 1280 x 960.
    EXPECT_DOUBLE_EQ(picture(View::FRAME_NAME).width(), 1280) << "the frame fills the design at most";
    EXPECT_DOUBLE_EQ(picture(View::FRAME_NAME).height(), 960);

    std::size_t elementCount = 0;
    std::size_t filterCount = 0;
    // What remains after the three fixed parts are the additional elements.
    for (const auto& child : clip()->children()) {
        if (child->name() == View::CREATIVE_NAME || child->name() == View::FRAME_NAME ||
            child->name() == View::CLOSE_NAME)
            continue;
        ++elementCount;
        filterCount += child->filters().size();
    }
    // 16 of the 41 elements are kept. The 8 filters are the sum over those elements, so the limit
    // holds for the whole advert and not for one element.
    EXPECT_EQ(elementCount, 16u);
    EXPECT_EQ(filterCount, 8u);

    Renderer renderer;
    BitmapData screen(1280, 768, false);
    for (int frame = 0; frame < 5; ++frame) {
        run->tick();
        // Being laid out is not enough: the limited values must also pass through the renderer.
        ASSERT_NO_THROW(renderer.render(run->runtime.stage(), screen.surface()));
    }
    tapOn(part(View::CLOSE_NAME));
    ASSERT_TRUE(tickUntil(*run, [this] { return !ads->onStage(); })) << "the child can still leave";
}

TEST_F(InterstitialTest, TheBuiltInPicturesFollowTheScreensShape) {
    // Each row holds the screen, its ratio and the name of the built-in pictures. 133 uses 177,
    // while 112 and 100 both use 150.
    for (const auto& [screen, ratio, pictures] :
         {std::tuple{WIDE, 133, "177"}, {Screen{2160, 1440}, 112, "150"}, {Screen{1024, 768}, 100, "150"}}) {
        start(screen);
        EXPECT_EQ(ads->screenRatio(), ratio);
        ads->newGamesListFromServer(dataFor("g1"));
        ads->show(*game, 0);
        run->tick();
        ASSERT_TRUE(clip());
        EXPECT_EQ(picture(View::FRAME_NAME).data(),
                  ads->PIC().inMemory(std::string("frame_default_") + pictures));
        EXPECT_EQ(picture(View::CLOSE_NAME).data(),
                  ads->PIC().inMemory(std::string("close_default_") + pictures));
        // The size comes from the template, so it is the same whichever picture is used.
        EXPECT_DOUBLE_EQ(picture(View::FRAME_NAME).width(), 1024) << "the frame is stretched to W x H";
        EXPECT_DOUBLE_EQ(picture(View::FRAME_NAME).height(), 768);
    }
}

TEST_F(InterstitialTest, TheDataOutliveTheRunAndABrokenCacheIsIgnored) {
    ads->newGamesListFromServer(dataFor("g1"));
    Json huge = dataFor("g2");
    // 70000 extra characters take the data over what the cache accepts, so the earlier entry must
    // neither be cut short nor replaced.
    huge["games"][0]["padding"] = std::string(70000, 'x');
    ads->newGamesListFromServer(huge);
    EXPECT_EQ(ads->DATA()->at("games")[0]["game_id"], "g2") << "too long to cache, but in use now";
    // The new run reads the cache folder that the previous one left.
    start();
    ASSERT_TRUE(ads->DATA());
    EXPECT_EQ(ads->DATA()->at("games")[0]["game_id"], "g1") << "the cached data stayed whole";
    EXPECT_TRUE(ads->laidOut());
    // Cached data must be good enough for a full show, without the server sending them again.
    ASSERT_NO_FATAL_FAILURE(showUntilInPlace());

    // The text stops in the middle of an array, as after a write that was broken off. It is
    // written directly to the file that the next start reads.
    CacheFolder({.folder = std::string(InterstitialAds::FOLDER)})
        .saveString("{\"games\": [", InterstitialAds::DATA_FILE);
    start();
    EXPECT_FALSE(ads->DATA());
    EXPECT_FALSE(ads->laidOut());
    // With nothing laid out the show does nothing, as on a first launch.
    ads->show(*game, 0);
    run->tick(5);
    EXPECT_FALSE(clip());
}

TEST_F(InterstitialTest, AdditionalElementsComeFromTheTemplateAndGoWithTheNextLayout) {
    server.serve("badge.png", pictureBytes(10, 10, 0xFF00FF00));
    Json frameTemplate = centredTemplate();
    // The percentages xi and yi give a point within the frame, and x and y are added to it. The
    // address of the badge is put together at run time, so it is inserted between two raw strings.
    frameTemplate["additional_elements"] = Json::parse(R"([
        {"type": "txt", "text": "NEW!", "x": 10, "y": 5, "xi": 50, "yi": 0, "width": 200, "size": 30,
         "color": 16777215, "bold": true, "selectable": true, "filtersArr": [{"type": "glow", "color": 65280}]},
        {"type": "video", "x": 3},
        {"type": "bmp", "bmd": ")" + server.url("badge.png") +
                                                       R"(", "width": 50, "height": 40, "xi": 0,
         "yi": 100, "alpha": "0.5", "rotation": "sideways"}
    ])");
    ads->newGamesListFromServer(dataFor("g1", frameTemplate));
    ASSERT_NO_FATAL_FAILURE(showUntilInPlace());
    // The frame, the creative and the close button, followed by the text and the badge. The
    // elements come after the fixed parts and therefore lie above them.
    ASSERT_EQ(clip()->numChildren(), 5) << "the unknown type is skipped";

    const auto& text = dynamic_cast<TextField&>(*clip()->children()[3]);
    EXPECT_EQ(text.text(), "NEW!");
    // The frame starts at 128, 96; 50% of its width is 512, and the offsets are 10 and 5.
    EXPECT_EQ(text.position(), (Point{128 + 512 + 10, 96 + 5}));
    // The text lies above the creative and the button, so it must let taps through, even though
    // the template asks for selectable text.
    EXPECT_FALSE(text.pointerEnabled());
    EXPECT_EQ(text.format().size, 30);
    EXPECT_EQ(text.format().color, 0xFFFFFFu);
    EXPECT_EQ(text.format().bold, true);
    EXPECT_EQ(text.filters(), std::vector<Filter>{GlowFilter{.color = 0x00FF00}});

    const auto& badge = dynamic_cast<Bitmap&>(*clip()->children()[4]);
    // A yi of 100 is the frame's lower edge: 96 + 768.
    EXPECT_EQ(badge.position(), (Point{128, 96 + 768}));
    EXPECT_DOUBLE_EQ(badge.alpha(), 0.5);
    EXPECT_DOUBLE_EQ(badge.rotation(), 0) << "a value the property cannot take is skipped";
    // The picture is 10 x 10. Its arrival must not undo the size of 50 x 40 that the template
    // gives.
    ASSERT_TRUE(tickUntil(*run, [&] { return badge.data() != nullptr; }));
    EXPECT_DOUBLE_EQ(badge.width(), 50);
    EXPECT_DOUBLE_EQ(badge.height(), 40);

    // The advert on the stage is laid out again at once and its elements are removed, so text and
    // badge must not be used after this.
    ads->newGamesListFromServer(dataFor("g1"));
    EXPECT_EQ(clip()->numChildren(), 3);
}

TEST(AdditionalElementFilters, TakeTheUsualValuesForWhatADescriptionLeavesOut) {
    // The glow's null counts as left out, the unknown bevel is skipped without disturbing its
    // neighbours, and the angle is read from a string.
    const auto filters = AdditionalElements::filtersOf(Json::parse(R"([
        {"type": "glow", "color": 255, "blurX": null},
        {"type": "bevel"},
        {"type": "shadow", "distance": 8, "angle": "90", "alpha": 0.5}
    ])"));
    EXPECT_EQ(filters, (std::vector<Filter>{GlowFilter{.color = 0x0000FF},
                                            DropShadowFilter{.distance = 8, .angle = 90, .alpha = 0.5}}));
    // A template without the list gives no filters and no error.
    EXPECT_TRUE(AdditionalElements::filtersOf(nullptr).empty());
}

} // namespace
} // namespace brimlo
