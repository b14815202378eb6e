// The advertising SDK's stand-in through a real runtime: its adverts load, show as test cards that a tap
// closes, grant rewards, and fail as a test tells them to.
#include "app/drive/inspection.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/movie_clip.h"
#include "support/test_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int FRAMES_A_SECOND = Stage::FRAME_RATE;
constexpr std::string_view UNIT = "unit-interstitial";

struct StandInAdvertSdkTest : testing::Test {
    StandInAdvertSdkTest(const DeviceOptions& device = {.kind = DeviceKind::Android, .language = "en"})
        : run(assetsFolder(), data.path(), device) {}

    StandInAdvertSdk& sdk() { return run.phone.adverts; }
    // Rounds down and adds a frame, so the full time has surely passed: at 30 frames a second, 0.5
    // would give 16 ticks. Two halves therefore cover one whole second.
    void seconds(double count) { run.tick(int(count * FRAMES_A_SECOND) + 1); }

    /// Events that are written down in `heard`.
    AdEvents recorder() {
        // The lambdas hold this, so the adverts they are given to report into the running
        // fixture's list. Codes are written into the text, which lets one comparison check both
        // the event and its number.
        return {.loaded = [this] { heard.emplace_back("loaded"); },
                .failedToLoad = [this](int code) { heard.push_back("failedToLoad " + std::to_string(code)); },
                .failedToShow = [this](int code) { heard.push_back("failedToShow " + std::to_string(code)); },
                .shown = [this] { heard.emplace_back("shown"); },
                .dismissed = [this] { heard.emplace_back("dismissed"); },
                .rewarded =
                    [this](double amount, const std::string& type) {
                        heard.push_back("rewarded " + std::to_string(int(amount)) + " " + type);
                    }};
    }
    // Made and listened to, but not loaded: the tests decide when load is called and what reply it
    // gets.
    std::unique_ptr<AdUnit> advert(AdKind kind = AdKind::Interstitial) {
        auto made = sdk().make(kind, std::string(UNIT));
        made->listen(recorder());
        return made;
    }
    /// One that has loaded and is on screen.
    std::unique_ptr<AdUnit> shownAdvert(AdKind kind) {
        auto made = advert(kind);
        made->load({});
        // The load takes a second and show acts on the following tick, hence the two waits.
        seconds(1);
        made->show();
        run.tick();
        // Drops "loaded" and "shown", so a test sees only what happens from here on.
        heard.clear();
        return made;
    }

    // Null while no card is on the stage, which the tests use as the sign that nothing is up.
    MovieClip* card() { return run.runtime.stage().find<MovieClip>(StandInAdvertSdk::ADVERT); }
    std::string text(std::string_view path) { return card()->child<TextField>(path).text(); }
    // Closes the card as a player would, by a tap at a point where the button can be pressed. The
    // assertions end only this helper, so a calling test runs on after a failure here.
    void tapClose() {
        ASSERT_TRUE(card());
        const auto point = pressPoint(run.runtime.stage(), card()->child("btnClose"));
        ASSERT_TRUE(point);
        run.tap(*point);
    }

    // Declared before run, which is built from its path and needs the folder for as long as it
    // lives.
    TempDir data;
    TestRun run;
    std::vector<std::string> heard;
};

TEST_F(StandInAdvertSdkTest, AnInterstitialLoadsShowsAsATestCardAndClosesOnItsButton) {
    bool initialised = false;
    sdk().initialise([&] { initialised = true; });
    auto interstitial = advert();
    EXPECT_EQ(interstitial->load({}), std::nullopt);
    EXPECT_FALSE(initialised) << "answers never come inside the call";
    EXPECT_FALSE(interstitial->isLoaded());
    seconds(0.5);
    EXPECT_TRUE(initialised);
    EXPECT_THAT(heard, IsEmpty()) << "the load takes a second";
    seconds(0.5);
    EXPECT_THAT(heard, ElementsAre("loaded"));
    EXPECT_TRUE(interstitial->isLoaded());

    interstitial->show();
    // show only asks for the card; it goes up on the next tick, and "shown" is reported then.
    EXPECT_FALSE(card());
    run.tick();
    ASSERT_TRUE(card());
    EXPECT_THAT(heard, ElementsAre("loaded", "shown"));
    EXPECT_THAT(text("badge"), HasSubstr("TEST ADVERT"));
    EXPECT_THAT(text("badge"), HasSubstr("stand-in"));
    // The reward part belongs to the rewarded kinds and stays hidden on a plain interstitial.
    EXPECT_FALSE(card()->child("reward").visible());
    EXPECT_FALSE(interstitial->isLoaded()) << "an advert is shown once";
    EXPECT_EQ(sdk().shows, 1);

    run.runtime.setActive(false);
    seconds(10);
    run.runtime.setActive(true);
    ASSERT_TRUE(card()) << "going to the background leaves the advert up";
    tapClose();
    EXPECT_FALSE(card());
    EXPECT_THAT(heard, ElementsAre("loaded", "shown", "dismissed"));
}

TEST_F(StandInAdvertSdkTest, TheCardStaysAboveWhatTheGameAddsWhileItIsUp) {
    auto interstitial = shownAdvert(AdKind::Interstitial);
    Stage& stage = run.runtime.stage();
    // A new child lands on top of the card, so a tick is needed before the card is last in the
    // child order again.
    stage.addChild(std::make_shared<Shape>());
    run.tick();
    EXPECT_EQ(stage.childIndex(*card()), stage.numChildren() - 1);
}

TEST_F(StandInAdvertSdkTest, ARewardedAdvertRewardsOnlyAfterItsSecondsInTheForeground) {
    for (const AdKind kind : {AdKind::RewardedVideo, AdKind::RewardedInterstitial}) {
        auto rewarded = shownAdvert(kind);
        EXPECT_TRUE(card()->child("reward").visible());
        // The reward is due after 5 seconds in the foreground. Three pass here, the ten in the
        // background don't count, and the card still says "2 s"; 2.5 more then bring the reward.
        seconds(3);
        run.runtime.setActive(false);
        seconds(10);
        run.runtime.setActive(true);
        EXPECT_THAT(heard, IsEmpty()) << "the advert waits while the app is in the background";
        EXPECT_THAT(text("reward.txt"), HasSubstr("2 s"));
        seconds(2.5);
        EXPECT_THAT(heard, ElementsAre("rewarded 1 coins"));
        seconds(5);
        // The card has to go before the next kind is tried, since a second advert can't be shown
        // over it.
        tapClose();
        EXPECT_THAT(heard, ElementsAre("rewarded 1 coins", "dismissed"));
        heard.clear();
    }
}

TEST_F(StandInAdvertSdkTest, ARewardedAdvertClosedEarlyGivesNoReward) {
    auto rewarded = shownAdvert(AdKind::RewardedInterstitial);
    // One second short of the reward. The five seconds after the tap run past the moment when it
    // would have come.
    seconds(4);
    tapClose();
    seconds(5);
    EXPECT_THAT(heard, ElementsAre("dismissed"));
}

TEST_F(StandInAdvertSdkTest, ARewardedCardTakenAwayByOthersEndsItsProgressQuietly) {
    auto rewarded = shownAdvert(AdKind::RewardedVideo);
    // Removed without its button, the card reports neither a reward nor a dismissal, though six
    // seconds outlast the five it needed.
    card()->removeFromParent();
    seconds(6);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(StandInAdvertSdkTest, LoadsFailWithoutNetworkOrWhenToldAndStaySilentWhenTold) {
    struct Case {
        std::string_view name;
        bool network;
        StandInReply reply;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases{{"network off", false, StandInReply::Answer, {"failedToLoad 2"}},
                                  {"told to fail", true, StandInReply::Fail, {"failedToLoad 2"}},
                                  {"told to be silent", true, StandInReply::Silent, {}}};
    for (const Case& each : cases) {
        heard.clear();
        // Both settings outlive a single case, so each case sets the two of them anew.
        run.runtime.setNetworkReachable(each.network);
        sdk().loadReply = each.reply;
        auto interstitial = advert();
        EXPECT_EQ(interstitial->load({}), std::nullopt) << each.name;
        // Far longer than the one second a load takes, so an empty list means silence and not a
        // late answer.
        seconds(5);
        EXPECT_EQ(heard, each.heard) << each.name;
        EXPECT_FALSE(interstitial->isLoaded()) << each.name;
    }
}

TEST_F(StandInAdvertSdkTest, ShowsThatCannotBeMadeFailLaterAndPutNothingUp) {
    auto interstitial = advert();
    // Showing without a load gives code 1, and as with other answers it comes on the next tick and
    // not inside the call.
    interstitial->show();
    EXPECT_THAT(heard, IsEmpty());
    run.tick();
    EXPECT_THAT(heard, ElementsAre("failedToShow 1")) << "not loaded";

    heard.clear();
    interstitial->load({});
    seconds(1);
    // Set after the load has succeeded, so only the show fails. That gives code 0, and shows stays
    // at 0 because no card went up.
    sdk().showReply = StandInReply::Fail;
    interstitial->show();
    run.tick();
    EXPECT_THAT(heard, ElementsAre("loaded", "failedToShow 0"));
    EXPECT_FALSE(card());
    EXPECT_EQ(sdk().shows, 0);

    sdk().showReply = StandInReply::Answer;
    // This advert keeps its card up while the other loads again. Loading works meanwhile, and only
    // the show is turned down, with code 3. The helper has cleared heard, so the list begins with
    // that second load.
    auto first = shownAdvert(AdKind::Interstitial);
    interstitial->load({});
    seconds(1);
    interstitial->show();
    run.tick();
    EXPECT_THAT(heard, ElementsAre("loaded", "failedToShow 3")) << "one advert on screen at a time";
}

TEST_F(StandInAdvertSdkTest, ARefusedLoadAnswersAtOnceAndEveryLoadIsWrittenDown) {
    const AdRequest settings{.maxContentRating = ContentRating::PG,
                             .tagForUnderAgeOfConsent = true,
                             .nonPersonalised = true,
                             .testDevices = {"0123456789abcdef0123456789abcdef"}};
    auto interstitial = advert();
    interstitial->load(settings);
    // Set after the first load was accepted, so that one still reports "loaded". The refused one
    // answers through its return value alone and sends no event.
    sdk().refusal = "no unit of that id";
    auto rewarded = advert(AdKind::RewardedInterstitial);
    EXPECT_EQ(rewarded->load({}), "no unit of that id");
    seconds(2);
    EXPECT_THAT(heard, ElementsAre("loaded"));

    // The refused load counts too. This check stops the test, because the lines below index into
    // the list.
    ASSERT_EQ(sdk().requests.size(), 2U);
    const auto& first = sdk().requests[0];
    EXPECT_EQ(first.kind, AdKind::Interstitial);
    EXPECT_EQ(first.unitId, UNIT);
    EXPECT_EQ(first.settings.maxContentRating, ContentRating::PG);
    EXPECT_TRUE(first.settings.tagForUnderAgeOfConsent);
    // Left out of the settings above, so the default has to arrive as false.
    EXPECT_FALSE(first.settings.tagForChildDirectedTreatment);
    EXPECT_TRUE(first.settings.nonPersonalised);
    EXPECT_EQ(first.settings.testDevices, settings.testDevices);
    EXPECT_EQ(sdk().requests[1].kind, AdKind::RewardedInterstitial);
}

TEST_F(StandInAdvertSdkTest, AKindThatThePhoneLacksHasNoAdvertObject) {
    // Only the listed kind is lacking; the other rewarded kind can still be made.
    sdk().missingKinds = {AdKind::RewardedVideo};
    EXPECT_FALSE(sdk().supports(AdKind::RewardedVideo));
    EXPECT_EQ(sdk().make(AdKind::RewardedVideo, "unit"), nullptr);
    EXPECT_NE(sdk().make(AdKind::RewardedInterstitial, "unit"), nullptr);
}

// The same fixture on an iOS device with a large screen. The stage is told the screen's size as
// well, so that pixels and stage units relate as the device says.
struct StandInBannerTest : StandInAdvertSdkTest {
    StandInBannerTest()
        : StandInAdvertSdkTest({.kind = DeviceKind::Ios, .language = "en", .screen = {2560, 1536, 320}}) {
        run.runtime.stage().setScreenSize(2560, 1536);
    }
    MovieClip* strip() { return run.runtime.stage().find<MovieClip>(StandInAdvertSdk::BANNER); }
};

TEST_F(StandInBannerTest, ALoadedBannerIsATestStripAtTheScreensDensityCentredAtTheBottomOrTop) {
    auto banner = sdk().makeBanner("unit-banner");
    banner->listen(recorder());
    banner->place(BannerView::Place::Bottom);
    banner->load({});
    // No size is reported before the load, so a caller can't make room for a strip that isn't
    // there.
    EXPECT_EQ(banner->widthInPixels(), 0);
    EXPECT_FALSE(strip()) << "nothing shows before the banner has loaded";
    seconds(1);
    ASSERT_THAT(heard, ElementsAre("loaded"));
    EXPECT_EQ(banner->widthInPixels(), 640);
    EXPECT_EQ(banner->heightInPixels(), 100);
    ASSERT_TRUE(strip());
    EXPECT_THAT(strip()->child<TextField>("badge").text(), HasSubstr("TEST BANNER"));
    // 640 x 100 device pixels are 320 x 50 stage units on a screen twice the stage's size.
    const Rect bounds = strip()->stageBounds();
    // The stage is half the screen, 1280 by 768, so the left edge is expected at (1280 - 320) / 2
    // = 480.
    EXPECT_NEAR(bounds.x, (Stage::WIDTH - 320) / 2.0, 1);
    EXPECT_NEAR(bounds.width, 320, 1);
    // The lower edge is what must meet the stage's end, at 768.
    EXPECT_NEAR(bounds.y + bounds.height, Stage::HEIGHT, 1);

    // A loaded strip moves at once, with no new load and no tick.
    banner->place(BannerView::Place::Top);
    EXPECT_NEAR(strip()->stageBounds().y, 0, 1);
    banner->setVisible(false);
    // Hidden is not removed: the strip is still found on the stage, and setVisible(true) brings it
    // back.
    EXPECT_FALSE(strip()->shown());
    banner->setVisible(true);
    EXPECT_TRUE(strip()->shown());

    banner->destroy();
    EXPECT_FALSE(strip());
    EXPECT_EQ(banner->widthInPixels(), 0);
    EXPECT_TRUE(banner->load({}).has_value()) << "a destroyed view loads no more";
    // The load after destroy is turned away before it is written down, unlike one refused by the
    // refusal setting.
    EXPECT_EQ(sdk().requests.size(), 1U);
}

TEST_F(StandInBannerTest, ABannerThatFailsToLoadShowsNothing) {
    auto banner = sdk().makeBanner("unit-banner");
    banner->listen(recorder());
    run.runtime.setNetworkReachable(false);
    banner->load({});
    seconds(1);
    EXPECT_THAT(heard, ElementsAre("failedToLoad 2"));
    EXPECT_FALSE(strip());
    // The size stays 0 after a failure, as it was before any load.
    EXPECT_EQ(banner->heightInPixels(), 0);
}

TEST(StandInAdvertSdkOnDesktop, HasNoAdverts) {
    TestRun run;
    StandInAdvertSdk& sdk = run.phone.adverts;
    EXPECT_FALSE(sdk.isSupported());
    EXPECT_FALSE(sdk.supports(AdKind::Interstitial));
    EXPECT_EQ(sdk.make(AdKind::Interstitial, "unit"), nullptr);
    EXPECT_EQ(sdk.makeBanner("unit"), nullptr);
    bool initialised = false;
    sdk.initialise([&] { initialised = true; });
    // A full second, though on a phone the answer came within half of one.
    run.tick(Stage::FRAME_RATE);
    EXPECT_FALSE(initialised);
}

} // namespace
} // namespace brimlo
