// Adverts and the rating prompt in the whole game on both phone devices, with the phone's stand-ins and the
// consent flow in front of them.
#include "ads/ad_mob.h"
#include "ads/advert_run_state.h"
#include "app/drive/inspection.h"
#include "boot/boot_up.h"
#include "privacy/ctrl_eu.h"
#include "privacy/elements/zen_popup.h"
#include "runtime/display/shape.h"
#include "runtime/services/requests.h"
#include "runtime/time/timer.h"
#include "shell/game_main.h"
#include "shell/start_game.h"
#include "support/consent_site.h"
#include "support/test_run.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/sound/music_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>

namespace brimlo {
namespace {

using namespace std::chrono_literals;

// Twenty seconds of game time, counted in frames: the default limit of tickUntil.
constexpr int LONG_WAIT = 20 * Stage::FRAME_RATE;
constexpr int OVERLAY_FRAMES = 3 * Stage::FRAME_RATE;
/// Every sixth move between steps shows an interstitial.
constexpr int ADVERT_INTERVAL = 6;

/// Consent settled by a script that sets the given flags and goes straight on.
std::string settling(std::string_view flags) {
    // The given flags come after the defaults and before the jump to the game, so a case can
    // override a default and its values are set by the time the game goes on.
    return "onStart:' int_agree=1; int_fundingchoice=0; int_skip_fundingchoice=0; " + std::string(flags) +
           " goto=game; '";
}

// Runs the whole game on one device kind for each test. Members are destroyed in reverse order, so
// the run goes first, while the data folder and the consent site it uses still exist.
struct PhoneAdverts : testing::TestWithParam<DeviceKind> {
    // Call run.reset() before a second start: the assignment builds the new run before it destroys
    // the old one, so two games would otherwise exist at once. A script has to be in place at the
    // site before startGame, since the consent flow comes at the beginning.
    void start(std::optional<std::string> script = std::nullopt) {
        run = std::make_unique<TestRun>(assetsFolder(), data->path(),
                                        DeviceOptions{.kind = GetParam(), .language = "en"});
        if (script) {
            site.answer(*script);
            run->runtime.requests().setSite(site.url());
        }
        startGame(run->runtime);
    }
    // Ticks until the condition holds or the frames run out. The condition is tested before each
    // tick, so one that already holds costs no frame, and once more at the end, so it should have
    // no side effects.
    template <class Condition>
    bool tickUntil(Condition done, int frames = LONG_WAIT) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            // Requests finish in real time while the game clock moves by ticks. Waiting for open
            // requests before each frame keeps the answer from depending on the machine's speed;
            // two real seconds a frame is the most it waits.
            const auto limit = std::chrono::steady_clock::now() + 2s;
            while (run->runtime.requests().openCount() > 0 && std::chrono::steady_clock::now() < limit) {
                std::this_thread::sleep_for(1ms);
                run->runtime.pollRequests();
            }
            run->tick();
        }
        return done();
    }
    void tapOn(const DisplayObject& object) {
        const auto point = pressPoint(run->runtime.stage(), object);
        // A failed assertion leaves this helper only, which keeps the empty point from being read;
        // the calling test goes on.
        ASSERT_TRUE(point);
        run->tap(*point);
    }
    GameMain& root() { return run->runtime.stage().child<GameMain>("root"); }
    // The cast to a reference throws if the game was given another kind of advert service.
    AdMobAsV3& adMob() { return dynamic_cast<AdMobAsV3&>(*root().adMob()); }
    int screen() { return root().child<MovieClip>("main").currentFrame(); }
    StandInAdvertSdk& sdk() { return run->phone.adverts; }
    /// The title with its intro played, once the first seven seconds, which count as just after a return, are
    /// over.
    bool onTitle() {
        // The eight seconds leave one second beyond the seven that count as just after a return.
        if (root().currentFrame() != GameMain::GAME_FRAME || run->clock.now() < 8s)
            return false;
        const auto* intro = root().find<MovieClip>("main.stepMC");
        return intro && intro->currentFrame() == intro->totalFrames();
    }
    const StandInAdvertSdk::Request* lastInterstitialRequest() {
        const auto& requests = sdk().requests;
        const auto found = std::ranges::find(requests.rbegin(), requests.rend(), AdKind::Interstitial,
                                             &StandInAdvertSdk::Request::kind);
        return found == requests.rend() ? nullptr : &*found;
    }
    MovieClip* advertCard() { return run->runtime.stage().find<MovieClip>(StandInAdvertSdk::ADVERT); }

    ConsentSite site;
    std::unique_ptr<TempDir> data = std::make_unique<TempDir>();
    std::unique_ptr<TestRun> run;
};

TEST_P(PhoneAdverts, NoAdvertIsAskedForBeforeConsentAndEveryRequestCarriesTheConsentOfItsLoad) {
    // A popup that holds the gate until it is answered.
    start(
        "onStart:' int_callback=null; ', popup_group:{ p:{ btn_ok:{ x:'-150', y:'-45', "
        "onPress:' int_agree=1; int_coppa=0; int_coppa_eu=0; int_coppa_wr=1; int_iba=1; goto=game; ' } } }");
    // A condition that never holds makes this a plain wait of ten seconds that still serves open
    // requests, long enough for an advert request that ignored the gate to show.
    tickUntil([] { return false; }, 10 * Stage::FRAME_RATE);
    EXPECT_FALSE(BootUp::instance().isInit());
    EXPECT_TRUE(sdk().requests.empty());

    // The popup's button is reached as its last child, so an object added on top of it would take
    // the tap instead.
    tapOn(*CtrlEU::INS()->curPopUp().children().back());
    ASSERT_TRUE(tickUntil([this] { return lastInterstitialRequest() != nullptr; }));
    const AdRequest& request = lastInterstitialRequest()->settings;
    // The button sets int_iba=1, yet int_coppa_wr=1 still turns personalised adverts off.
    EXPECT_TRUE(request.nonPersonalised) << "the world's child rule";
    EXPECT_FALSE(request.tagForUnderAgeOfConsent || request.tagForChildDirectedTreatment);
    EXPECT_EQ(request.testDevices.size(), 3U);
}

TEST_P(PhoneAdverts, TheRequestFollowsEachCombinationOfConsentFlags) {
    struct Case {
        std::string_view flags;
        bool underAge, childDirected, nonPersonalised;
    };
    // The flags have an order of precedence. With int_coppa_eu and int_coppa both set, only the
    // under-age tag is expected; int_coppa alone gives the child-directed tag; without either,
    // int_coppa_wr=1 or int_iba=0 makes the request non-personalised. Only the last case leaves
    // all three off.
    for (const Case& test :
         {Case{"int_coppa_eu=1; int_coppa=1;", true, false, false},
          Case{"int_coppa_eu=0; int_coppa=1;", false, true, false},
          Case{"int_coppa_eu=0; int_coppa=0; int_coppa_wr=1; int_iba=1;", false, false, true},
          Case{"int_coppa_eu=0; int_coppa=0; int_coppa_wr=0; int_iba=0;", false, false, true},
          Case{"int_coppa_eu=0; int_coppa=0; int_coppa_wr=0; int_iba=1;", false, false, false}}) {
        SCOPED_TRACE(test.flags);
        // The old run has to go before its folder is replaced, and the new folder keeps one case's
        // consent from reaching the next.
        run.reset();
        data = std::make_unique<TempDir>();
        start(settling(test.flags));
        ASSERT_TRUE(tickUntil([this] { return lastInterstitialRequest() != nullptr; }));
        const AdRequest& request = lastInterstitialRequest()->settings;
        EXPECT_EQ(request.tagForUnderAgeOfConsent, test.underAge);
        EXPECT_EQ(request.tagForChildDirectedTreatment, test.childDirected);
        // iOS gives no identifier without its tracking prompt, which turns interest-based adverts off.
        const bool withoutTracking = GetParam() == DeviceKind::Ios && !test.underAge && !test.childDirected;
        // The last case shows the difference: with int_iba=1 and no child flag, Android expects a
        // personalised request and iOS a non-personalised one.
        EXPECT_EQ(request.nonPersonalised, test.nonPersonalised || withoutTracking);
    }
}

TEST_P(PhoneAdverts, PlayShowsATestAdvertAndClosingItGivesTheGameBackWithItsSound) {
    start();
    ASSERT_TRUE(tickUntil([this] { return onTitle(); }));
    run->tick();
    tapOn(root().child("main.stepMC.btnPlay"));
    EXPECT_TRUE(root().preloaderActive());
    // The card appears only after the loading overlay, so the test waits for it rather than
    // counting frames.
    ASSERT_TRUE(tickUntil([this] { return advertCard() != nullptr; }));
    EXPECT_EQ(screen(), 1) << "the title waits for the advert";

    tapOn(advertCard()->child("btnClose"));
    ASSERT_TRUE(tickUntil([this] { return screen() == 2; }));
    EXPECT_FALSE(root().preloaderActive());
    EXPECT_TRUE(MusicController::getInstance().backgroundChannel().has_value());
    // Three more seconds give a leftover overlay or a second show the time to turn up before both
    // are ruled out.
    run->tick(3 * Stage::FRAME_RATE);
    EXPECT_EQ(run->runtime.stage().find("loadingMessageAd"), nullptr);
    EXPECT_EQ(sdk().shows, 1);
}

TEST_P(PhoneAdverts, EightAdvertsARunAtMostAndNoneJustAfterAReturn) {
    start();
    ASSERT_TRUE(tickUntil([this] { return onTitle(); }));
    AdMobAsV3& adverts = adMob();
    int endings = 0;
    // Both events count as an ending, so a request that fails is noticed as well as one that is
    // closed. The handlers refer to the local counter, which outlives the first run they are
    // registered in.
    adverts.addListener(AdMobAsV3::FAILED_LOAD, {&adverts, [&] { ++endings; }});
    adverts.addListener(AdMobAsV3::SCREEN_DISMISSED, {&adverts, [&] { ++endings; }});
    const auto showAndClose = [&] {
        const int before = endings;
        ASSERT_TRUE(tickUntil([&] { return adverts.isInterstitialReady(); }));
        adverts.showInterstitialAd(true);
        // A refused request brings no card, so an ending also stops the wait; otherwise it would
        // run to its limit.
        ASSERT_TRUE(tickUntil([&] { return advertCard() != nullptr || endings > before; }));
        if (advertCard())
            tapOn(advertCard()->child("btnClose"));
        ASSERT_TRUE(tickUntil([&] { return endings > before; }));
        // Lets the closing finish before the next request is made.
        run->tick(3 * Stage::FRAME_RATE);
    };
    for (int advert = 1; advert <= 8; ++advert)
        showAndClose();
    EXPECT_EQ(sdk().shows, 8);

    // The ninth request must still end, because its caller waits for an ending, but without a show
    // or a card.
    const int before = endings;
    adverts.showInterstitialAd(true);
    ASSERT_TRUE(tickUntil([&] { return endings > before; }));
    EXPECT_EQ(sdk().shows, 8) << "the ninth";
    EXPECT_EQ(advertCard(), nullptr);

    // A new run, and a return to the foreground two seconds before the overlay ends.
    run.reset();
    start();
    ASSERT_TRUE(tickUntil([this] { return onTitle(); }));
    // The reference taken above died with the first run, so the service is fetched anew from here
    // on.
    ASSERT_TRUE(tickUntil([this] { return adMob().isInterstitialReady(); }));
    // No tick lies between the two calls, so the return falls at the very moment of the request.
    run->runtime.setActive(false);
    run->runtime.setActive(true);
    adMob().showInterstitialAd(true);
    // Four seconds outlast the overlay's three, so the point where the advert would have been
    // shown lies inside the wait.
    run->tick(4 * Stage::FRAME_RATE);
    EXPECT_EQ(sdk().shows, 0);
    EXPECT_EQ(advertCard(), nullptr);
    EXPECT_EQ(run->runtime.stage().find("loadingMessageAd"), nullptr);
}

/// One road of an interstitial request, from the asking to its one ending.
struct RequestPath {
    std::string_view name;
    // Called right after the start and before the title is reached, so it can also affect the
    // first loads.
    std::function<void(PhoneAdverts&)> before{};
    /// Empty: the sixth move between steps asks, as the game does.
    std::function<void(PhoneAdverts&)> ask{};
    /// Halfway through the loading overlay's three seconds.
    std::function<void(PhoneAdverts&)> midway{};
    /// While the advert is on screen, before the child closes it.
    std::function<void(PhoneAdverts&)> whileUp{};
    // What the first request must end with. The follow-up request is held to the same rules but
    // not to this type.
    std::string_view ending = AdMobAsV3::SCREEN_DISMISSED;
};

void toTheBackgroundAndBack(PhoneAdverts& test) {
    test.run->runtime.setActive(false);
    // A second of ticks while inactive lets the game run in the background before the return.
    test.run->tick(Stage::FRAME_RATE);
    test.run->runtime.setActive(true);
}

void networkOffAndOn(PhoneAdverts& test) {
    test.run->runtime.setNetworkReachable(false);
    test.run->tick(Stage::FRAME_RATE);
    test.run->runtime.setNetworkReachable(true);
    // The two seconds after the return give a reload the time to happen while the advert is still
    // up, where it must not end the request.
    test.run->tick(2 * Stage::FRAME_RATE);
}

void advertsShownThisRun(PhoneAdverts& test, int shown) {
    // Writes the run's counter directly, so a limit can be tested without showing the adverts
    // before it. One below the limit makes the next advert the last of the run.
    test.run->runtime.single<AdvertRunState>().interstialShowedUp = shown;
}

void midStepAdvert(PhoneAdverts&) {
    // The first five moves only count; the sixth makes the request.
    for (int move = 0; move < ADVERT_INTERVAL; ++move)
        API::eventListener().send(GameType::MID_LOADING);
}

std::function<void(PhoneAdverts&)> waitMode(int seconds) {
    // Asks through the service's waiting load instead of the game's moves. The number of seconds
    // is copied into the function, which is called long after waitMode has returned.
    return [seconds](PhoneAdverts& test) { test.adMob().loadInterstitialAd(false, seconds, false); };
}

void networkOff(PhoneAdverts& test) {
    // Nothing turns the network on again, so in these rows the follow-up request meets the same
    // outage.
    test.run->runtime.setNetworkReachable(false);
}

TEST_P(PhoneAdverts, EveryInterstitialRequestEndsOnceOnlyWhenTheAdvertHasGoneAndTheNextIsAnsweredToo) {
    using Service = AdMobAsV3;
    // Fields left out keep their defaults: no step at that point, the sixth move as the request,
    // and a dismissed advert as the ending. A new row needs only what sets it apart.
    const std::vector<RequestPath> paths{
        {.name = "shown and closed"},
        {.name = "nothing loaded", .before = networkOff, .ending = Service::FAILED_LOAD},
        {.name = "loads refused",
         .before = [](PhoneAdverts& test) { test.sdk().refusal = "no fill"; },
         .ending = Service::FAILED_LOAD},
        {.name = "the show failed",
         .before = [](PhoneAdverts& test) { test.sdk().showReply = StandInReply::Fail; },
         .ending = Service::FAILED_LOAD},
        {.name = "the show never answered",
         .before = [](PhoneAdverts& test) { test.sdk().showReply = StandInReply::Silent; },
         .ending = Service::FAILED_LOAD},
        {.name = "to the background and back under the overlay",
         .midway = toTheBackgroundAndBack,
         .ending = Service::FAILED_LOAD},
        {.name = "to the background and back while it is up", .whileUp = toTheBackgroundAndBack},
        {.name = "the network off and on while it is up", .whileUp = networkOffAndOn},
        {.name = "the network off and on while the last of the run is up",
         .before =
             [](PhoneAdverts& test) { advertsShownThisRun(test, AdvertRunState::INTERSTITIALS_PER_RUN - 1); },
         .whileUp = networkOffAndOn},
        {.name = "past the per-run limit",
         .before =
             [](PhoneAdverts& test) { advertsShownThisRun(test, AdvertRunState::INTERSTITIALS_PER_RUN); },
         .ending = Service::FAILED_LOAD},
        {.name = "the overlay closed under way",
         .midway = [](PhoneAdverts& test) { test.adMob().closeMcLoading(); },
         .ending = Service::FAILED_LOAD},
        {.name = "the overlay's wait ended under way",
         .midway =
             [](PhoneAdverts& test) {
                 // The handler is called by hand with a timer of its own, which puts the end of
                 // the wait in the middle of the overlay.
                 Timer timer(Milliseconds(1), 1);
                 test.adMob().timerHandlerEndShowInterstitialStoppedMc(timer);
             },
         .ending = Service::FAILED_LOAD},
        {.name = "asked again under the overlay",
         .midway = [](PhoneAdverts& test) { test.adMob().showInterstitialAd(true); }},
        {.name = "asked again while it is up",
         .whileUp = [](PhoneAdverts& test) { test.adMob().showInterstitialAd(true); }},
        {.name = "a wait that finds it loaded", .ask = waitMode(5)},
        {.name = "a wait that runs out",
         .before = networkOff,
         .ask = waitMode(3),
         .ending = Service::FAILED_LOAD},
        {.name = "a wait with a delayed banner destroy",
         .before = networkOff,
         .ask = waitMode(3),
         .midway = [](PhoneAdverts& test) { test.adMob().timerHandlerEndDestroyBannerStart(1500); },
         .ending = Service::FAILED_LOAD},
    };
    for (const RequestPath& path : paths) {
        SCOPED_TRACE(path.name);
        // A fresh run and folder for each row, so that counters, refusals and stored data do not
        // leak from one path into the next.
        run.reset();
        data = std::make_unique<TempDir>();
        start();
        if (path.before)
            path.before(*this);
        ASSERT_TRUE(tickUntil([this] { return onTitle(); }));
        run->tick(2 * Stage::FRAME_RATE);

        // Every ending, with whether an advert was still on screen when it came. A caller listens until the
        // first: what comes at the same moment reaches nobody, but a later one would reach the next caller.
        struct Heard {
            std::string type;
            bool advertUp;
            // The game clock at the ending, which tells a second event of the same moment from a
            // later one.
            Milliseconds at;
        };
        std::vector<Heard> endings;
        const auto hear = [&](Event& event) {
            // The card is looked up while the event is being sent; a check after the tick could
            // miss an ending that came just before the card went.
            endings.push_back({event.type(), advertCard() != nullptr, run->clock.now()});
        };
        // Declared after the list and the handler, so it is destroyed before them.
        Owner caller;
        adMob().addListener(Service::FAILED_LOAD, {&caller, hear});
        adMob().addListener(Service::SCREEN_DISMISSED, {&caller, hear});
        // Takes one request from the asking to its ending, checks what it leaves behind and
        // returns the first ending, or nothing if none came.
        const auto playThrough = [&](const RequestPath& road) -> std::optional<Heard> {
            // Endings from this index on belong to this request; the list keeps those of the
            // earlier one.
            const std::size_t before = endings.size();
            (road.ask ? road.ask : midStepAdvert)(*this);
            // Half of the overlay's three seconds: 1.5 seconds in, with as much still to go.
            run->tick(OVERLAY_FRAMES / 2);
            if (road.midway)
                road.midway(*this);
            // The result is not checked here, since a request that never ends is reported by name
            // further down.
            tickUntil([&] { return advertCard() != nullptr || endings.size() > before; },
                      10 * Stage::FRAME_RATE);
            if (advertCard() && road.whileUp)
                road.whileUp(*this);
            // Looked up again, because the step before may have taken the card away.
            if (advertCard())
                tapOn(advertCard()->child("btnClose"));
            // Four seconds go by after the closing, so that a late second ending is caught as
            // well.
            run->tick(4 * Stage::FRAME_RATE);
            if (endings.size() == before) {
                ADD_FAILURE() << road.name << ": the request never ended";
                return std::nullopt;
            }
            const Heard first = endings[before];
            // Starts at the first ending itself: it too must come without a card on screen, while
            // its time trivially matches.
            for (auto ending = endings.begin() + std::ptrdiff_t(before); ending != endings.end(); ++ending) {
                EXPECT_FALSE(ending->advertUp)
                    << road.name << ": " << ending->type << " while the advert was up";
                EXPECT_EQ(ending->at, first.at) << road.name << ": a second ending, " << ending->type;
            }
            EXPECT_EQ(run->runtime.stage().find(Interstitials::LOADING_NAME), nullptr);
            const Shape* cover = adMob().interstitials().transitionRec();
            // Either there is no cover or it is off the display list; a cover left in place would
            // lie over the game.
            EXPECT_FALSE(cover && cover->parent());
            EXPECT_FALSE(root().preloaderActive());
            EXPECT_TRUE(MusicController::getInstance().backgroundChannel().has_value()) << "the sound is off";
            return first;
        };

        const auto ending = playThrough(path);
        // A request without an ending compares as an empty text, which matches no row's expected
        // event.
        EXPECT_EQ(ending ? ending->type : "", path.ending);
        // The service still answers.
        playThrough({.name = "the next"});
    }
}

TEST_P(PhoneAdverts, TheNetworkComingBackLoadsTheAdvertThatFailedWhileItWasAway) {
    start();
    run->runtime.setNetworkReachable(false);
    ASSERT_TRUE(tickUntil([this] { return onTitle(); }));
    // The interstitial, and on Android the rewarded advert: both failed.
    const std::size_t failed = sdk().requests.size();
    ASSERT_EQ(failed, GetParam() == DeviceKind::Android ? 2U : 1U);
    ASSERT_FALSE(adMob().isInterstitialReady());

    run->runtime.setNetworkReachable(true);
    // Three seconds allow for a load started by the return itself, not for a player's next
    // request.
    ASSERT_TRUE(tickUntil([this] { return adMob().isInterstitialReady(); }, 3 * Stage::FRAME_RATE));
    EXPECT_GT(sdk().requests.size(), failed);
}

TEST_P(PhoneAdverts, TheRatingPromptKeepsToItsStoresLimit) {
    start();
    ASSERT_TRUE(tickUntil([this] { return onTitle(); }));
    RatingPrompt* prompt = root().rateBox();
    ASSERT_NE(prompt, nullptr);
    // Android's stand-in came from the one store, iOS's from the other.
    const int reviews = GetParam() == DeviceKind::Android ? 2 : 4;
    StandInRater& rater = run->phone.rater;
    // One opening more than the store allows: three on Android, for two reviews and a dialog, and
    // five on iOS, for four reviews and a dialog.
    for (int opening = 1; opening <= reviews + 1; ++opening) {
        prompt->showRatingDialog();
        run->tick(3 * Stage::FRAME_RATE);
    }
    EXPECT_EQ(rater.reviewsRequested, reviews);
    EXPECT_EQ(rater.dialogsShown, 1);
    EXPECT_TRUE(prompt->isRatingControllerLimitReached());
}

INSTANTIATE_TEST_SUITE_P(Devices, PhoneAdverts, testing::Values(DeviceKind::Android, DeviceKind::Ios),
                         [](const auto& info) {
                             // The name becomes the last part of each test's name, so one device
                             // can be picked with a filter.
                             return info.param == DeviceKind::Android ? "Android" : "Ios";
                         });

} // namespace
} // namespace brimlo
