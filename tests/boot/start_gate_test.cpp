#include "app/drive/inspection.h"
#include "boot/boot_up.h"
#include "privacy/advert_consent.h"
#include "privacy/ctrl_eu.h"
#include "privacy/elements/zen_popup.h"
#include "privacy/privacy_policy.h"
#include "runtime/services/requests.h"
#include "runtime/services/stores.h"
#include "shell/game_main.h"
#include "shell/start_game.h"
#include "support/consent_site.h"
#include "support/test_run.h"
#include "webgame/game_root.h"

#include <gmock/gmock.h>

#include <thread>

namespace brimlo {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Pair;

// Frames the game waits for a consent script before the built-in one takes over; the late-answer
// test counts up to this edge.
constexpr int TIME_OUT_FRAMES = PrivacyPolicy::POPUP_REQUST_DELAY;

/// A popup with one button that settles consent as a grown-up who refuses personalised adverts.
constexpr std::string_view ONE_BUTTON_SCRIPT =
    "onStart:' int_callback=null; ', popup_group:{ popup_age:{ btn_ok:{ x:'-150', y:'-45', "
    "onPress:' int_agree=1; int_coppa=0; int_coppa_eu=0; int_coppa_wr=0; int_iba=1; int_fundingchoice=0; "
    "goto=game; ' } } }";

// Holds what one start of the game needs. The site outlives single runs, so its reports and
// request counts add up when a test starts the game several times.
struct StartGateTest : testing::Test {
    void start(DeviceKind kind = DeviceKind::Desktop, bool withSite = true) {
        // The new TestRun is built before the assignment destroys the old one, so tests that start
        // again call run.reset() first to keep two runs from overlapping.
        run = std::make_unique<TestRun>(assetsFolder(), data->path(),
                                        DeviceOptions{.kind = kind, .language = "en"});
        if (withSite)
            run->runtime.requests().setSite(site.url());
        // Runs when the runtime exists but the game has not started: the hook can reach run, and
        // the game finds what the hook laid down.
        beforeStart();
        startGame(run->runtime);
    }

    /// Lays a consent store down as an earlier run would have left it.
    void storeConsent(Json level, std::string script = {}) {
        // The hook runs later, inside start, so it owns its copies of the level and script and
        // looks run up only then. The level is a list of name and typed value, such as
        // ["int_agree", {"int": 1}].
        beforeStart = [level = std::move(level), script = std::move(script), this] {
            Store& store = run->runtime.stores().open("zenEU");
            store.data()["level"] = level;
            if (!script.empty())
                store.data()["defaultSettingsData"] = script;
        };
    }

    /// Waits in real time for the answers of the open requests, then moves one frame on.
    void tickWithAnswers(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            // Each frame has its own five seconds. When they run out the frame is ticked all the
            // same, so a request that hangs ends in a failed expectation and not in an endless
            // loop.
            const auto limit = std::chrono::steady_clock::now() + 5s;
            while (run->runtime.requests().openCount() > 0 && std::chrono::steady_clock::now() < limit) {
                std::this_thread::sleep_for(2ms);
                run->runtime.pollRequests();
            }
            run->tick();
        }
    }

    // Asked for anew on each call, so a test with several starts holds no reference from an
    // earlier one.
    BootUp& gate() { return BootUp::instance(); }
    bool traced(std::string_view line) const {
        return std::ranges::any_of(run->log.traces, [line](const std::string& trace) {
            return trace.find(line) != std::string::npos;
        });
    }
    // Counts trace lines that contain the text; a line that holds it twice counts once.
    int tracedCount(std::string_view line) const {
        return int(std::ranges::count_if(run->log.traces, [line](const std::string& trace) {
            return trace.find(line) != std::string::npos;
        }));
    }
    ZenPopup& popup() { return CtrlEU::INS()->curPopUp(); }
    // Taps the last child of the popup, the one drawn on top. A failed ASSERT leaves only this
    // helper, and the calling test goes on to its next line.
    void tapTopElement() {
        ASSERT_GT(popup().numChildren(), 0);
        const auto point = pressPoint(run->runtime.stage(), *popup().children().back());
        ASSERT_TRUE(point);
        run->tap(*point);
    }

    ConsentSite site;
    // Declared before run so that it is destroyed after it: the folder is still there while the
    // run shuts down. Replacing it gives the next start empty storage, keeping it lets the next
    // start find what was stored.
    std::unique_ptr<TempDir> data = std::make_unique<TempDir>();
    std::unique_ptr<TestRun> run;
    // start calls this without a check, so the default is a function that does nothing; an empty
    // std::function would throw. A hook stays in place for later starts in the same test.
    std::function<void()> beforeStart = [] {};
};

TEST_F(StartGateTest, APopupHoldsTheGateUntilItsAnswerEndsTheFlow) {
    site.answer(std::string(ONE_BUTTON_SCRIPT));
    start();
    // Three times the time-out shows that the time-out no longer applies once a popup is up.
    tickWithAnswers(3 * TIME_OUT_FRAMES);
    EXPECT_FALSE(gate().isInit());
    EXPECT_TRUE(BootUp::instance().isIBA()) << "before the first opening pass";
    EXPECT_EQ(gate().trackingId(), std::string()) << "before the first opening pass";

    // The button's script sets int_agree to 1 and the child rules to 0, then goes to the game.
    tapTopElement();
    tickWithAnswers(2);
    EXPECT_TRUE(gate().isInit());
    EXPECT_FALSE(gate().isCoppa());
    // The desktop has no identifier, which counts as ad tracking limited.
    EXPECT_FALSE(gate().isIBA());
    EXPECT_EQ(popup().numChildren(), 0);
    ASSERT_EQ(site.reports().size(), 1U);
    EXPECT_THAT(site.reports()[0], Contains(Pair("int_agree", "1")));
    // The script had set int_callback to null at its start, so the 1 comes from the answered
    // popup; the built-in fallback reports 0 instead.
    EXPECT_THAT(site.reports()[0], Contains(Pair("int_callback", "1")));
}

TEST_F(StartGateTest, APageThatFailsOpensTheGateWithEveryChildRuleAndReportsTheBuiltInValues) {
    site.answer("broken", 500);
    start();
    tickWithAnswers(3);
    EXPECT_TRUE(gate().isInit());
    EXPECT_TRUE(gate().isCoppa());
    EXPECT_TRUE(gate().isCoppaEU());
    EXPECT_TRUE(gate().isCoppaWR());
    EXPECT_FALSE(gate().isIBA());
    EXPECT_EQ(gate().approximativeRegion(), std::nullopt);
    EXPECT_EQ(gate().getContentRating(), "");
    EXPECT_EQ(gate().agree(), 0);
    // One more round gives the report time to reach the site before its list is read.
    tickWithAnswers();
    ASSERT_EQ(site.reports().size(), 1U);
    EXPECT_THAT(site.reports()[0], Contains(Pair("int_callback", "0")));
    EXPECT_EQ(tracedCount(" +++[CONSENT_ACQUIRE]:!!!!"), 1);
}

TEST_F(StartGateTest, TheReportCarriesValuesThatHoldTheQuerysOwnCharactersWhole) {
    site.answer("onStart:' int_callback=null; str_note=str_a&b=c?d; goto=game; '");
    start();
    tickWithAnswers(4);
    ASSERT_EQ(site.reports().size(), 1U);
    // The str_ prefix marks a text value and is not part of it. Unescaped, a&b=c?d would split the
    // query into str_note=a and a second field b, which the next check rules out.
    EXPECT_THAT(site.reports()[0], Contains(Pair("str_note", "a&b=c?d")));
    EXPECT_EQ(site.reports()[0].count("b"), 0U);
}

// An answer that is no script leading to a popup or to the game falls back on the built-in script, as a load
// error does, and is traced with a short excerpt; a real script opens its popup as before.
TEST_F(StartGateTest, AnAnswerThatOpensNoPopupAndStartsNoGameFallsBackOnTheBuiltInScript) {
    // The long body makes the length check on the trace below mean something: only an excerpt can
    // stay under 200 characters.
    const std::string signIn =
        "<html><head><title>Sign in</title></head><body>" + std::string(100000, 'x') + "</body></html>";
    // Cut in the middle, the script leaves its braces open.
    const std::string half = std::string(ONE_BUTTON_SCRIPT).substr(0, ONE_BUTTON_SCRIPT.size() / 2);
    // The last answer does parse as a script: it sets a value, but its popup has no elements and
    // nothing goes to the game.
    for (const std::string& answer :
         {signIn, std::string("[]"), std::string(R"({"popup_group": [1, 2]})"), half,
          std::string("onStart:' int_agree=1; ', popup_group:{ popup_missing:{ } }")}) {
        SCOPED_TRACE(answer.substr(0, 40));
        run.reset();
        // A new folder for each answer, or consent stored in one round could settle the next
        // before its answer is looked at.
        data = std::make_unique<TempDir>();
        site.answer(answer);
        start();
        tickWithAnswers(4);
        EXPECT_TRUE(gate().isInit());
        EXPECT_TRUE(gate().isCoppa() && gate().isCoppaEU() && gate().isCoppaWR());
        EXPECT_EQ(popup().numChildren(), 0);
        const auto refused = std::ranges::find_if(run->log.traces, [](const std::string& line) {
            return line.find("opens no popup and starts no game") != std::string::npos;
        });
        ASSERT_NE(refused, run->log.traces.end());
        EXPECT_LT(refused->size(), 200U);
    }
    // One report for each of the five answers; the site is shared by the rounds, so they add up.
    EXPECT_EQ(site.reports().size(), 5U) << "each fallback reports, as after a load error";
}

TEST_F(StartGateTest, AFailingPageIsTracedWithItsError) {
    site.answer("<html>" + std::string(100000, 'x') + "</html>", 500);
    start();
    tickWithAnswers(3);
    EXPECT_TRUE(traced("[PrivacyPolicy] the consent page failed: HTTP status 500"));
}

// The head sets the engine's own display properties as well as its buttons'.
TEST_F(StartGateTest, TheScriptsHeadReachesTheEnginesOwnProperties) {
    // The values arrive as quoted text and must end up as numbers: '0.5' becomes an alpha of 0.5.
    site.answer("alpha:'0.5', x:'100', btnMainConsent.scaleX:'1', onStart:' goto=game; '");
    start();
    tickWithAnswers(3);
    const CtrlEU& engine = *CtrlEU::INS();
    EXPECT_DOUBLE_EQ(engine.alpha(), 0.5);
    EXPECT_DOUBLE_EQ(engine.x(), 100);
    EXPECT_DOUBLE_EQ(engine.btnMainConsent().scaleX(), 1);
    EXPECT_FALSE(traced("mainParse"));
}

// A stored integer that 32 bits cannot hold was not written by the game: it counts as absent.
TEST_F(StartGateTest, AStoredAgreementOutOfRangeCountsAsAbsent) {
    // 4294967297 is 2^32 + 1. Cut down to 32 bits it would read as 1, an agreement already given,
    // and the player would not be asked.
    storeConsent(Json::array({Json::array({"int_agree", {{"int", 4294967297LL}}})}));
    site.answer(std::string(ONE_BUTTON_SCRIPT));
    start();
    tickWithAnswers(3);
    // One request and a popup with its button show that the player is asked as on a first start.
    EXPECT_EQ(site.scriptRequests(), 1);
    EXPECT_FALSE(gate().isInit());
    EXPECT_EQ(popup().numChildren(), 1);
}

// A per-frame save writes the consent store only when its content changed, and at the end of a frame.
TEST_F(StartGateTest, SavingOnEveryFrameWritesTheStoreOnlyWhenItChanged) {
    // onEf runs on every frame and saves twice, but int_seen stays 1, so the content changes only
    // the first time. The button adds a new value, which makes one more change.
    site.answer("popup_group:{ popup_age:{ ctrl_save:{onEf:' int_seen=1; save=1; save=1; '} "
                "btn_ok:{onPress:' int_pressed=1; save=1; '} } }");
    start();
    tickWithAnswers(3);
    const Files& files = run->files;
    const std::string store = "stores/zenEU.json";
    ASSERT_TRUE(files.exists(Folder::Storage, store));
    EXPECT_THAT(files.read(Folder::Storage, store).value_or(""), testing::HasSubstr("int_seen"));
    // With the file gone, a needless write would show itself by bringing it back.
    run->files.remove(Folder::Storage, store);
    run->tick(30);
    EXPECT_FALSE(files.exists(Folder::Storage, store)) << "nothing changed, so nothing is written";

    // The tap changes the store but ends no frame, so the write is still pending when the game
    // exits.
    tapTopElement();
    EXPECT_FALSE(files.exists(Folder::Storage, store)) << "the write waits for the end of the frame";
    run->runtime.exit();
    ASSERT_TRUE(files.exists(Folder::Storage, store)) << "or for the game to end";
    EXPECT_THAT(files.read(Folder::Storage, store).value_or(""), testing::HasSubstr("int_pressed"));
}

TEST_F(StartGateTest, WithoutASiteTheGameOpensWithEveryChildRule) {
    start(DeviceKind::Desktop, false);
    // Plain ticks are enough here, since no site is set that could answer.
    run->tick(3);
    EXPECT_TRUE(gate().isInit());
    EXPECT_TRUE(gate().isCoppa() && gate().isCoppaEU() && gate().isCoppaWR());
    EXPECT_FALSE(gate().isIBA());
}

TEST_F(StartGateTest, ALateOrEmptyAnswerLeavesTheBuiltInScriptToTheTimeOut) {
    for (const auto& [script, delay] :
         {std::pair{std::string(ONE_BUTTON_SCRIPT), 1500ms}, std::pair{std::string(), 0ms}}) {
        SCOPED_TRACE(script.empty() ? "empty answer" : "late answer");
        // The late answer comes after 1.5 seconds of real time, while the frames below are ticked
        // without waiting for it. The empty one comes at once.
        site.answer(script, 200, delay);
        start();
        run->tick(TIME_OUT_FRAMES - 1);
        // This is frame number TIME_OUT_FRAMES. For the empty answer it first waits for the reply,
        // so that the gate is shown to stay shut although an answer has arrived; for the late one
        // it must not wait.
        if (script.empty())
            tickWithAnswers();
        else
            run->tick();
        EXPECT_FALSE(gate().isInit());
        // The gate opens within two frames after the time-out, not on the frame itself.
        run->tick(2);
        EXPECT_TRUE(gate().isInit());
        EXPECT_TRUE(gate().isCoppa());
        // The late answer, should it still come, is dropped.
        std::this_thread::sleep_for(delay);
        tickWithAnswers(3);
        EXPECT_EQ(popup().numChildren(), 0);
        run.reset();
    }
}

TEST_F(StartGateTest, AnAgreementStoredAsOneRerunsTheKeptScriptAndAsksNothing) {
    // The kept script turns the child rules off, which the built-in one does not. As the site is
    // asked for nothing, isCoppa being false can only come from this script.
    storeConsent(Json::array({Json::array({"int_agree", {{"int", 1}}}),
                              Json::array({"int_btn_consent", {{"int", 1}}})}),
                 "onStart:' int_coppa=0; int_coppa_eu=0; int_coppa_wr=0; int_iba=1; ', popup_group:{ p:{ "
                 "ctrl_a:{ } } }");
    site.answer(std::string(ONE_BUTTON_SCRIPT));
    start();
    tickWithAnswers(2);
    EXPECT_TRUE(gate().isInit());
    EXPECT_FALSE(gate().isCoppa());
    EXPECT_EQ(site.scriptRequests(), 0);
    EXPECT_EQ(popup().numChildren(), 0);
    EXPECT_EQ(PrivacyPolicy::INS().btnMainConsent()->scaleX(), 1);
}

TEST_F(StartGateTest, AnAgreementStoredAsZeroGoesOnAtOnceAndTheArrivingScriptOnlyUpdates) {
    storeConsent(Json::array({Json::array({"int_agree", {{"int", 0}}})}));
    // The delay of 200 ms keeps the script away during the two plain ticks, so the gate has to
    // open on the stored zero alone.
    site.answer("onStart:' str_content_rating=str_G; goto=game; '", 200, 200ms);
    start();
    run->tick(2);
    EXPECT_TRUE(gate().isInit());
    EXPECT_EQ(gate().getContentRating(), "");
    // Now the script is waited for. Its rating str_G is taken over as G, and the change is traced
    // without consent being acquired a second time.
    tickWithAnswers(2);
    EXPECT_EQ(gate().getContentRating(), "G");
    EXPECT_EQ(tracedCount(" +++[CONSENT_PROBABLY_CHANGED]:!!!!"), 1);
    EXPECT_EQ(tracedCount(" +++[CONSENT_ACQUIRE]:!!!!"), 1);
}

// Ends inside the quotes of onStart. Each test adds its own flags and closes the text with
// goto=game; and a quote.
constexpr std::string_view GROWN_UP_IN_EU =
    "onStart:' int_coppa=0; int_coppa_eu=0; int_coppa_wr=0; int_iba=1; "
    "str_country=str_EU; int_fundingchoice=1; ";

struct PhoneGateTest : StartGateTest {
    void tapOn(std::string_view sheet, std::string_view button) {
        // Null when no such sheet is up. The ASSERT ends only this helper, so the test goes on and
        // its later expectations may fail as well.
        auto* shown = run->runtime.stage().find<MovieClip>(sheet);
        ASSERT_TRUE(shown) << sheet << " is not shown";
        const auto point = pressPoint(run->runtime.stage(), shown->child(button));
        ASSERT_TRUE(point);
        run->tap(*point);
    }
    bool shown(std::string_view sheet) { return run->runtime.stage().find<MovieClip>(sheet) != nullptr; }
};

TEST_F(PhoneGateTest, ThePlatformFormComesBetweenTheScriptAndTheIdentifier) {
    site.answer(std::string(GROWN_UP_IN_EU) + "int_skip_fundingchoice=0; goto=game; '");
    start(DeviceKind::Android);
    // One second's worth of frames, enough for the script to be answered and the form to come up.
    tickWithAnswers(Stage::FRAME_RATE);
    ASSERT_TRUE(shown("standInConsentForm"));
    // While the form is open the gate stays shut and the preloader keeps running.
    EXPECT_FALSE(gate().isInit());
    EXPECT_TRUE(GameRoot::instance()->preloaderActive());

    tapOn("standInConsentForm", "btnAccept");
    run->tick(Stage::FRAME_RATE);
    EXPECT_FALSE(shown("standInConsentForm"));
    EXPECT_TRUE(gate().isInit());
    EXPECT_TRUE(gate().isIBA());
    EXPECT_EQ(gate().agree(), 1);
    EXPECT_TRUE(gate().advertiserId());
    const AdvertConsent& rights = AdvertConsent::instance();
    EXPECT_TRUE(rights.gdprSupported());
    EXPECT_TRUE(rights.selectPersonalisedAdsSupported());
    // The list holds one tag for each time consent was asked for, so this checks both that it was
    // asked once and that the player was not tagged as under age.
    EXPECT_EQ(run->phone.consent.underAgeTags, std::vector<bool>{false});
}

TEST_F(PhoneGateTest, AChildInTheEuIsAskedForAsUnderTheAgeOfConsent) {
    // Only int_coppa_eu is set; that alone must be enough for the under-age tag.
    site.answer("onStart:' int_coppa=0; int_coppa_eu=1; int_coppa_wr=0; int_iba=0; str_country=str_EU; "
                "int_fundingchoice=1; int_skip_fundingchoice=0; goto=game; '");
    start(DeviceKind::Android);
    tickWithAnswers(Stage::FRAME_RATE);
    // The test does not depend on whether a form comes up for a child; if one does, it is accepted
    // so that the flow can end.
    if (shown("standInConsentForm"))
        tapOn("standInConsentForm", "btnAccept");
    run->tick(Stage::FRAME_RATE);
    EXPECT_TRUE(gate().isInit());
    EXPECT_EQ(run->phone.consent.underAgeTags, std::vector<bool>{true});
    EXPECT_FALSE(AdvertConsent::instance().selectPersonalisedAdsSupported());
}

TEST_F(PhoneGateTest, WithoutFundingChoiceAGrownUpInTheEuGetsThePublisherStringsOfItsChoice) {
    struct Case {
        std::string_view iba;
        bool limitedTracking;
        std::string_view forced;
        bool personalised;
    };
    // isIBA is false in both rows for different reasons: in the first the script gives 2 and not
    // 1, in the second it gives 1 but the phone limits ad tracking.
    for (const auto& [iba, limited, forced, personalised] :
         {Case{"2", false, "WE FORCE OLD CONFIG IBA", true},
          Case{"1", true, "WE FORCE OLD CONFIG NPA", false}}) {
        SCOPED_TRACE(std::string(iba) + (limited ? ", tracking limited" : ""));
        run.reset();
        data = std::make_unique<TempDir>();
        site.answer("onStart:' int_coppa=0; int_coppa_eu=0; int_coppa_wr=0; int_iba=" + std::string(iba) +
                    "; str_country=str_EU; int_fundingchoice=0; goto=game; '");
        // The hook stays in the fixture after this round, so it keeps its own copy of the flag.
        beforeStart = [this, limited = limited] { run->phone.identifiers.limitAdTracking = limited; };
        start(DeviceKind::Android);
        tickWithAnswers(2 * Stage::FRAME_RATE);
        ASSERT_TRUE(gate().isInit());
        EXPECT_FALSE(gate().isIBA());
        EXPECT_TRUE(std::ranges::any_of(run->log.traces, [forced = forced](const std::string& line) {
            return line.find(forced) != std::string::npos;
        }));
        const AdvertConsent& rights = AdvertConsent::instance();
        EXPECT_EQ(rights.selectPersonalisedAdsSupported(), personalised);
        EXPECT_EQ(rights.storageSupported(), personalised);
    }
}

TEST_F(PhoneGateTest, ARefusedFormLeavesNoPersonalisedRights) {
    site.answer(std::string(GROWN_UP_IN_EU) + "int_skip_fundingchoice=0; goto=game; '");
    start(DeviceKind::Android);
    tickWithAnswers(Stage::FRAME_RATE);
    // Refusing is an answer too: the gate opens, but without the rights.
    tapOn("standInConsentForm", "btnRefuse");
    run->tick(Stage::FRAME_RATE);
    EXPECT_TRUE(gate().isInit());
    const AdvertConsent& rights = AdvertConsent::instance();
    EXPECT_FALSE(rights.storageSupported());
    EXPECT_FALSE(rights.selectPersonalisedAdsSupported());
}

TEST_F(PhoneGateTest, OnIosTheTrackingPromptIsAskedOnceAndItsAnswerKept) {
    // int_skip_fundingchoice=1 passes over the consent form, which leaves the tracking prompt as
    // the one sheet to answer.
    const std::string script = std::string(GROWN_UP_IN_EU) + "int_skip_fundingchoice=1; goto=game; '";
    site.answer(script);
    start(DeviceKind::Ios);
    tickWithAnswers(Stage::FRAME_RATE);
    EXPECT_FALSE(shown("standInConsentForm"));
    EXPECT_FALSE(gate().isInit());
    tapOn("standInTrackingPrompt", "btnRefuse");
    run->tick(Stage::FRAME_RATE);
    EXPECT_TRUE(gate().isInit());
    EXPECT_FALSE(gate().isIBA());
    EXPECT_FALSE(gate().advertiserId());

    // Only the run is replaced. The data folder stays, so the second start finds what the first
    // one stored, and the new run's prompt counter starts at zero.
    run.reset();
    start(DeviceKind::Ios);
    tickWithAnswers(Stage::FRAME_RATE);
    EXPECT_FALSE(shown("standInTrackingPrompt"));
    EXPECT_TRUE(gate().isInit());
    EXPECT_EQ(run->phone.identifiers.promptsShown, 0);
}

TEST_F(PhoneGateTest, AChildIsNeverAskedForTracking) {
    // The skip that would bring the prompt up for a grown-up is set, so int_coppa=1 is what holds
    // it back.
    site.answer("onStart:' int_coppa=1; int_fundingchoice=1; int_skip_fundingchoice=1; goto=game; '");
    start(DeviceKind::Ios);
    tickWithAnswers(Stage::FRAME_RATE);
    EXPECT_TRUE(gate().isInit());
    EXPECT_EQ(run->phone.identifiers.promptsShown, 0);
    EXPECT_FALSE(gate().isIBA());
}

// The tracking prompt is asked for only where one of the two skips is set, and of a child only where the
// script allows it; when the parent allows tracking the identifier is fetched.
TEST_F(PhoneGateTest, OnIosTheTrackingPromptFollowsTheSkipsAndTheChildRule) {
    struct Case {
        std::string_view flags;
        bool asked;
    };
    // The last two rows show the child rule: with int_coppa=1 the prompt comes because
    // int_ask_idfa=1 allows it, while with int_coppa_eu=1 and no such flag it does not, although
    // the skip is set.
    for (const auto& [flags, asked] : {
             Case{"int_coppa=0; int_coppa_eu=0; int_skip_fundingchoice=1;", true},
             Case{"int_coppa=0; int_coppa_eu=0; int_skip_fundingchoice_idfa_form=1;", true},
             Case{
                 "int_coppa=0; int_coppa_eu=0; int_skip_fundingchoice=0; int_skip_fundingchoice_idfa_form=0;",
                 false},
             Case{"int_coppa=0; int_coppa_eu=0;", false},
             Case{"int_coppa=1; int_coppa_eu=0; int_skip_fundingchoice=1; int_ask_idfa=1;", true},
             Case{"int_coppa=0; int_coppa_eu=1; int_skip_fundingchoice=1;", false},
         }) {
        SCOPED_TRACE(std::string(flags));
        run.reset();
        data = std::make_unique<TempDir>();
        site.answer("onStart:' int_coppa_wr=0; int_iba=1; int_fundingchoice=0; " + std::string(flags) +
                    " goto=game; '");
        start(DeviceKind::Ios);
        tickWithAnswers(Stage::FRAME_RATE);
        // An ASSERT, since the rest of the round would otherwise tap a sheet that is not there.
        ASSERT_EQ(shown("standInTrackingPrompt"), asked);
        if (!asked) {
            EXPECT_TRUE(gate().isInit());
            EXPECT_EQ(run->phone.identifiers.promptsShown, 0);
            EXPECT_EQ(run->phone.identifiers.fetches, 0) << "no identifier without the prompt";
            EXPECT_FALSE(gate().advertiserId());
            continue;
        }
        EXPECT_FALSE(gate().isInit());
        tapOn("standInTrackingPrompt", "btnAccept");
        run->tick(Stage::FRAME_RATE);
        EXPECT_TRUE(gate().isInit());
        EXPECT_EQ(run->phone.identifiers.fetches, 1);
        EXPECT_TRUE(gate().advertiserId()) << "allowed, the identifier is fetched";
    }
}

TEST_F(PhoneGateTest, SilentServicesDoNotHoldTheGateShutForEver) {
    site.answer(std::string(GROWN_UP_IN_EU) + "int_skip_fundingchoice=0; goto=game; '");
    // One service is silenced per round, so each wait is shown to end by itself.
    for (const bool silentPlatform : {true, false}) {
        SCOPED_TRACE(silentPlatform ? "silent consent platform" : "silent identifier service");
        run.reset();
        data = std::make_unique<TempDir>();
        beforeStart = [this, silentPlatform] {
            if (silentPlatform)
                run->phone.consent.infoReply = StandInReply::Silent;
            else {
                // With no form on offer the flow goes straight on to the identifier, which is the
                // service that stays silent in this round.
                run->phone.consent.offersForm = false;
                run->phone.identifiers.fetchReply = StandInReply::Silent;
            }
        };
        start(DeviceKind::Android);
        tickWithAnswers(Stage::FRAME_RATE);
        EXPECT_FALSE(gate().isInit());
        // The count divided by 1000 gives whole seconds, so 5000 would give five times FRAME_RATE
        // frames. A dropped part of a second is covered by the second already ticked above.
        run->tick(int(AdvertConsent::PATIENCE.count() / 1000 * Stage::FRAME_RATE));
        EXPECT_TRUE(gate().isInit());
    }
}

} // namespace
} // namespace brimlo
