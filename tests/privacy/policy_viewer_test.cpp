/*
 * Tests the policy viewer, its bottom bar and the settings control with a local web server, stored
 * files and simulated taps. The first facade() call shows a cached text and asks the site for the
 * page, so a test prepares the site and the cache beforehand. Answers come in through settle(),
 * while retries and drags advance with run.tick(). The bar and the two menu buttons are reached
 * through the same PrivacyPolicy instance, which ties the three parts together.
 */
#include "privacy/btn_config.h"
#include "privacy/privacy_bottom_bar.h"
#include "privacy/privacy_fixture.h"
#include "privacy/privacy_policy.h"
#include "runtime/services/requests.h"
#include "runtime/text/text_field.h"
#include "runtime/text/unicode.h"
#include "support/loopback_server.h"
#include "support/wait_until.h"
#include "webgame/services/length_prefixed_text.h"

#include <gmock/gmock.h>

#include <atomic>

namespace brimlo {
namespace {

const std::string POLICY_FILE = "privacyPolicyTorvane/privacypolicy.ptx";
const std::string AGREE_FILE = "privacyPolicyTorvane/agree.ptx";

// Makes a text of exactly the given length: a phrase of 21 characters is repeated until it is long
// enough and then cut, so page(30) is the phrase once and nine characters of it again. The text is
// plain ASCII, so bytes and characters agree.
std::string page(std::size_t length) {
    std::string text;
    while (text.size() < length)
        text += "Words of the policy. ";
    text.resize(length);
    return text;
}

/// Serves the policy page and the notice, and counts what it was asked.
struct ConsentSite {
    // The routes read these strings on the server's thread without a lock, so a test should change
    // them only while no request is open.
    std::string policy;
    std::string notice = R"({"ans": true})";
    std::atomic<int> policyRequests = 0;
    std::string lastQuery;
    // Declared last so that it is destroyed first; its handlers use the members above through
    // this.
    LoopbackServer server{[this](httplib::Server& routes) {
        routes.Get("/privacy.mobile.html", [this](const auto& request, auto& response) {
            ++policyRequests;
            lastQuery = request.target;
            response.body = policy;
        });
        routes.Get("/cookie.privacy.php", [this](const auto&, auto& response) { response.body = notice; });
    }};
};

struct Viewer : PrivacyRun, testing::Test {
    PrivacyPolicy& facade() { return PrivacyPolicy::INS(); }
    TextField& text() { return facade().child<TextField>("txt"); }
    Files& files() { return run.files; }
    std::optional<std::string> cached(const std::string& file) {
        return readLengthPrefixedText(files(), Folder::Storage, file);
    }
    // Waits for the open requests to finish. The wait has to poll as well as look at the count,
    // since pollRequests is what takes the answers in; with nothing open it ends at once. The tick
    // gives the viewer a frame to react before the test looks.
    void settle() {
        EXPECT_TRUE(waitUntil([this] {
            run.runtime.pollRequests();
            return run.runtime.requests().openCount() == 0;
        }));
        run.tick();
    }
    void useSite() { run.runtime.requests().setSite(site.server.url("/")); }

    ConsentSite site;
};

TEST_F(Viewer, APageOfEnoughCharactersIsShownAndCached) {
    useSite();
    site.policy = page(PrivacyPolicy::MIN_TEXT_LEN);
    facade();
    settle();
    EXPECT_EQ(text().text(), site.policy);
    // The cache holds the field's HTML form, not the plain answer.
    EXPECT_EQ(cached(POLICY_FILE), text().htmlText());
    EXPECT_THAT(site.lastQuery, testing::HasSubstr("?application_id="));
    EXPECT_THAT(site.lastQuery, testing::HasSubstr("&os="));
}

TEST_F(Viewer, AShortAnswerShowsTheMessageEndsTheRetriesAndKeepsTheCache) {
    writeLengthPrefixedText(files(), Folder::Storage, POLICY_FILE, page(4000));
    useSite();
    site.policy = page(PrivacyPolicy::MIN_TEXT_LEN - 1);
    facade();
    EXPECT_EQ(text().text(), page(4000)); // the cache at once
    settle();
    EXPECT_EQ(text().text(), PrivacyPolicy::TXT_PLEASE_CONNECT);
    // The refusal is traced with the start of the answer only.
    const auto refused = std::ranges::find_if(run.log.traces, [](const std::string& line) {
        return line.find("policy page is too short") != line.npos;
    });
    ASSERT_NE(refused, run.log.traces.end());
    EXPECT_THAT(*refused, testing::HasSubstr("Words of the policy."));
    EXPECT_LT(refused->size(), 200U);
    // Two retry intervals pass without a second request: an answer that is too short ends the
    // retries, unlike a failed connection.
    run.tick(PrivacyPolicy::CALL_TRY_EVERY_SEC * 2);
    settle();
    EXPECT_EQ(site.policyRequests, 1);
    EXPECT_EQ(cached(POLICY_FILE), page(4000));
}

TEST_F(Viewer, WithoutAnswerThePageIsAskedForSixTimesInAll) {
    useSite();
    site.policy = "";
    run.runtime.setNetworkReachable(false);
    facade();
    // Runs two intervals more than there are retries, so that one retry too many would show in the
    // count of failures below.
    for (int retry = 0; retry < PrivacyPolicy::CALL_TRY_MAX + 2; ++retry) {
        run.tick(PrivacyPolicy::CALL_TRY_EVERY_SEC);
        settle();
    }
    EXPECT_EQ(text().text(), PrivacyPolicy::TXT_PLEASE_CONNECT);
    EXPECT_EQ(site.policyRequests, 0);
    run.runtime.setNetworkReachable(true);
    EXPECT_THAT(run.log.traces, testing::Contains(testing::HasSubstr("[errorPrivacyLoad]")));
    const auto failures = std::ranges::count_if(run.log.traces, [](const std::string& line) {
        return line.find("[errorPrivacyLoad]") != std::string::npos;
    });
    EXPECT_EQ(failures, 1 + PrivacyPolicy::CALL_TRY_MAX);
}

TEST_F(Viewer, ATextTooLongForTheCacheIsShownAndLeavesTheOldCacheWhole) {
    writeLengthPrefixedText(files(), Folder::Storage, POLICY_FILE, page(3500));
    useSite();
    // Ten bytes more than the length-prefixed form takes. The text is still shown in full, but the
    // failed write must not shorten or clear the file already there.
    site.policy = page(LENGTH_PREFIXED_MAX_BYTES + 10);
    facade();
    settle();
    EXPECT_EQ(text().text().size(), LENGTH_PREFIXED_MAX_BYTES + 10);
    EXPECT_EQ(cached(POLICY_FILE), page(3500));
}

TEST_F(Viewer, DraggingStopsAtBothLimitsAndMovesTheThumb) {
    writeLengthPrefixedText(files(), Folder::Storage, POLICY_FILE, page(12000));
    facade().show(stage());
    const double top = text().y();
    EXPECT_DOUBLE_EQ(facade().child("btnScroll").y(), -260);
    // The drag is measured from the press at 700: moving to 600 shifts the text by -100, and
    // moving on to 750 would put it 50 below its start, so it is held at the top.
    run.down({400, 700});
    run.move({400, 600});
    run.tick();
    EXPECT_DOUBLE_EQ(text().y(), top - 100);
    run.move({400, 750});
    run.tick();
    EXPECT_DOUBLE_EQ(text().y(), top); // past the top
    run.up({400, 750});
    // Twenty drags of 600 can carry the text up by 12000, enough to run into the lower limit;
    // further drags then change nothing.
    for (int drag = 0; drag < 20; ++drag) {
        run.down({400, 700});
        run.tick();
        run.move({400, 100});
        run.tick();
        run.up({400, 100});
    }
    // At the lower limit the text's bottom edge stands at y 400 in the viewer. The thumb has then
    // gone from -260 to 295, a travel of 555.
    const double bottom = 400 - text().height();
    EXPECT_DOUBLE_EQ(text().y(), bottom);
    EXPECT_DOUBLE_EQ(facade().child("btnScroll").y(), 295);
}

TEST_F(Viewer, APressOnTheViewerNeverReachesWhatLiesBelowAndCloseHidesIt) {
    auto below = std::make_shared<MovieClip>();
    // Counts presses on a clip beneath and on the stage, because a press can get through by
    // hitting the wrong clip or by bubbling up from the viewer.
    int pressesBelow = 0;
    Owner owner;
    below->addListener(PointerEvent::PRESS, {&owner, [&] { ++pressesBelow; }});
    stage().addChild(below);
    stage().addListener(PointerEvent::PRESS, {&owner, [&] { ++pressesBelow; }});
    facade().show(*below);
    for (const Point point : {Point{640, 384}, Point{5, 5}, Point{1275, 760}})
        run.tap(point);
    EXPECT_EQ(pressesBelow, 0);
    run.tap(facade().child("btnClose").stageBounds().centre());
    EXPECT_EQ(facade().parent(), nullptr);
    facade().show(*below); // again after a hide, with its handlers
    run.tap(facade().child("btnClose").stageBounds().centre());
    EXPECT_EQ(facade().parent(), nullptr);
}

TEST_F(Viewer, TheNoticeAnswerShowsTheBarUnlessAgreedOrNoJson) {
    useSite();
    site.notice =
        R"({"ans": true, "text_msg": "We care.", "learn_more_msg": "More", "okay_button_msg": "Fine"})";
    auto root = std::make_shared<MovieClip>();
    stage().addChild(root);
    facade().EUzone(*root, 120);
    settle();
    PrivacyBottomBar& bar = facade().bottomBar();
    ASSERT_EQ(bar.parent(), &stage());
    EXPECT_EQ(bar.barHeight(), 120);
    // The message ends in a full stop and the link text in e, so this shows that the link text
    // comes last.
    EXPECT_EQ(bar.child<TextField>("txt").text().back(), 'e');
    EXPECT_EQ(bar.child<TextField>("btnOk.txt.txt").text(), "Fine");

    run.tap(bar.child("btnOk").stageBounds().centre());
    EXPECT_EQ(bar.parent(), nullptr);
    EXPECT_EQ(cached(AGREE_FILE), "1");
    facade().EUzone(*root);
    settle();
    EXPECT_EQ(bar.parent(), nullptr);

    // With the agreement file gone, a missing bar can be due to the unreadable answer alone.
    files().remove(Folder::Storage, AGREE_FILE);
    site.notice = "not json";
    facade().EUzone(*root);
    settle();
    EXPECT_EQ(bar.parent(), nullptr);
}

TEST_F(Viewer, TheLinkOfTheBarOpensTheViewer) {
    auto root = std::make_shared<MovieClip>();
    stage().addChild(root);
    PrivacyBottomBar& bar = facade().bottomBar();
    bar.show(*root);
    run.tap(bar.child("link").stageBounds().centre());
    EXPECT_EQ(facade().parent(), &stage());
}

struct Bar : PrivacyRun, testing::Test {
    PrivacyBottomBar& shown(int height = 150, const std::string& message = "") {
        auto& bar = PrivacyPolicy::INS().bottomBar();
        bar.show(stage(), height, message);
        return bar;
    }
};

TEST_F(Bar, ShownWithoutTextsItReadsItsOwnNoticeWithTheLinkInColour) {
    auto& bar = shown();
    const TextField& field = bar.child<TextField>("txt");
    // Wrapping puts line breaks where blanks were, so they are turned back before the comparison.
    std::string flat = field.text();
    std::ranges::replace(flat, '\n', ' ');
    EXPECT_EQ(flat, bar.message() + " Learn More");
    // "Learn More" is 10 characters long, so counting back 10 from the end lands on its L. The
    // count is of characters, not bytes, because format takes a character index.
    const int link = int(characterCount(field.text())) - 10;
    EXPECT_EQ(field.format(link).color, PrivacyBottomBar::LINK_COLOR);
    EXPECT_EQ(field.format(link).bold, true);
    EXPECT_NE(field.format(0).color, PrivacyBottomBar::LINK_COLOR);
    EXPECT_EQ(bar.child<TextField>("btnOk.txt.txt").text(), "Okay");
    EXPECT_DOUBLE_EQ(bar.y() + bar.barHeight() * bar.scaleY(), Stage::HEIGHT);
    EXPECT_DOUBLE_EQ(bar.scaleY(), 1);
    shown(150, "");
    EXPECT_EQ(bar.learnMore(), "Learn More");
}

TEST_F(Bar, ALongNoticeShrinksUntilItFitsThreeLines) {
    std::string longNotice;
    for (int word = 0; word < 40; ++word)
        longNotice += "notice ";
    auto& bar = shown(150, longNotice);
    const TextField& field = bar.child<TextField>("txt");
    EXPECT_LT(*field.format(0).size, 48);
    EXPECT_LE(field.lineCount(), 3);
    EXPECT_LE(field.textHeight() + 5, field.height());
}

TEST_F(Bar, AnOkayTallerThanTheBarShrinksToItKeepingItsProportions) {
    auto& bar = shown(60);
    // Both scales have to shrink together, or the button would be squeezed in height alone.
    const auto& okay = bar.child("btnOk");
    EXPECT_LT(okay.scaleY(), 1.5);
    EXPECT_DOUBLE_EQ(okay.scaleX(), okay.scaleY());
}

struct Settings : PrivacyRun, testing::Test {
    // Without a site the built-in script runs, which hides the consent button.
    Settings() { PrivacyPolicy::INS().init(stage(), Stage::WIDTH, Stage::HEIGHT); }
    static MovieClip& privacyButton() { return *PrivacyPolicy::INS().btnMainPrivacy(); }
    static MovieClip& consentButton() { return *PrivacyPolicy::INS().btnMainConsent(); }
    /// A holder at `at` on a two-frame screen, and the control in it.
    BtnConfig& control(Point at) {
        // The place is built before the control goes in, so that the control finds its final
        // position and screen as it arrives. The holder goes to the bottom of the screen's
        // children, which lets a test see it raised. The stage's tree owns the control, so the
        // reference outlives this call.
        auto& screen = stage().addChild(std::make_shared<MovieClip>());
        screen.addChild(std::make_shared<MovieClip>()); // another child, to be drawn above
        auto holder = std::make_shared<MovieClip>();
        holder->setPosition(at);
        screen.addChildAt(holder, 0);
        auto control = run.runtime.library().make<BtnConfig>(BtnConfig::LIBRARY_NAME);
        holder->addChild(control);
        return *control;
    }
    static int menuFrame(const BtnConfig& control) { return control.child<MovieClip>("menu").currentFrame(); }
};

TEST_F(Settings, TheQuarterChoosesTheMenuFrames) {
    struct Case {
        Point at;
        int quarter;
    };
    // Quarters run clockwise from the top left. With the consent button hidden the menu takes
    // frame 2 * quarter - 1, so (1000, 700) in quarter 3 gives frame 5. A point exactly on a
    // midline, x 640 or y 384, falls to quarter 1.
    for (const Case test : {Case{{100, 100}, 1}, Case{{1000, 100}, 2}, Case{{1000, 700}, 3},
                            Case{{100, 700}, 4}, Case{{640, 700}, 1}, Case{{100, 384}, 1}}) {
        const BtnConfig& made = control(test.at);
        EXPECT_EQ(made.orientation(), test.quarter) << test.at.x << "," << test.at.y;
        EXPECT_EQ(menuFrame(made), 2 * test.quarter - 1);
    }
    // Showing the consent button moves the menu to the even frame: quarter 2 gives 4 instead of 3.
    consentButton().setScaleX(1);
    EXPECT_EQ(menuFrame(control({1000, 100})), 4);
}

TEST_F(Settings, WithTheGatesSettingsItEndsInItsCornerAboveTheScreen) {
    PrivacyPolicy::INS().btnConfigMagnetCorner = true;
    PrivacyPolicy::INS().btnConfigSize = 0.75;
    PrivacyPolicy::INS().btnConfigBorder = -12;
    const BtnConfig& made = control({1000, 100});
    const Point origin = made.localToGlobal();
    const int half = int(made.child("btnConfig").width() / 2);
    // Quarter 2 is the top right, so x counts back from the right edge and y down from the top, by
    // the same distance. With a gear 120 wide, half is 60 and the distance 38.
    EXPECT_EQ(origin.x, Stage::WIDTH - (half - 22));
    EXPECT_EQ(origin.y, half - 22);
    EXPECT_DOUBLE_EQ(made.parent()->scaleX(), 0.75);
    // The holder started at the bottom of the screen's children and must now be the last, which is
    // drawn on top.
    const Sprite& screen = *made.parent()->parent();
    EXPECT_EQ(screen.children().back().get(), made.parent());
}

TEST_F(Settings, WithoutTheMagnetItStaysWhereItsHolderWas) {
    const BtnConfig& made = control({300, 200});
    EXPECT_EQ(made.localToGlobal().x, 300);
    EXPECT_EQ(made.localToGlobal().y, 200);
}

TEST_F(Settings, TheGearTogglesTheMenuWhichStartsClosed) {
    BtnConfig& made = control({300, 200});
    EXPECT_FALSE(made.menuOpen());
    run.tap({300, 200});
    EXPECT_TRUE(made.menuOpen());
    EXPECT_EQ(made.child<MovieClip>("btnConfig").currentFrame(), 2);
    run.tap({300, 200});
    EXPECT_FALSE(made.menuOpen());
    EXPECT_EQ(made.child<MovieClip>("btnConfig").currentFrame(), 1);
}

// A holder can stand on several frames of its screen; the control still belongs to the frame it was set up
// on, and goes, holder and all, once the screen shows another frame or leaves the stage.
TEST_F(Settings, TheHolderGoesWithTheScreensFrameOrTheStage) {
    for (const bool frameChange : {true, false}) {
        SCOPED_TRACE(frameChange ? "another frame" : "off the stage");
        // Any clip of many frames will do as the screen.
        auto screen = run.runtime.library().make<MovieClip>("bikeChoiceHint");
        ASSERT_GT(screen->totalFrames(), 2);
        screen->gotoAndStop(1);
        stage().addChild(screen);
        auto holder = std::make_shared<MovieClip>();
        holder->setPosition({300, 200});
        screen->addChild(holder);
        holder->addChild(run.runtime.library().make<BtnConfig>(BtnConfig::LIBRARY_NAME));
        // A few frames without a change come first, to show that the holder does not go by itself.
        run.tick(3);
        ASSERT_EQ(holder->parent(), screen.get()) << "it stays while the screen stays";
        if (frameChange)
            screen->gotoAndStop(2);
        else
            screen->removeFromParent();
        run.tick();
        EXPECT_EQ(holder->parent(), nullptr);
        screen->removeFromParent();
    }
}

TEST_F(Settings, ALaterControlTakesTheButtons) {
    const BtnConfig& first = control({100, 100});
    // The controls share one privacy button. Adding it to the second menu takes it out of the
    // first, so the first is checked before the second is made.
    EXPECT_EQ(first.child<Sprite>("menu.btnPrv").children().front().get(), &privacyButton());
    const BtnConfig& second = control({100, 100});
    EXPECT_EQ(first.child<Sprite>("menu.btnPrv").numChildren(), 0);
    EXPECT_EQ(privacyButton().parent(), second.find("menu.btnPrv"));
}

} // namespace
} // namespace brimlo
