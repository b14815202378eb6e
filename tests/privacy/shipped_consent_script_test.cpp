// The consent script that the local site ships, played in the real game over real HTTP, as a child and
// as a parent would answer it.
#include "app/drive/inspection.h"
#include "boot/boot_up.h"
#include "privacy/ctrl_eu.h"
#include "privacy/elements/zen_parents_task.h"
#include "privacy/elements/zen_popup.h"
#include "privacy/privacy_policy.h"
#include "runtime/services/requests.h"
#include "runtime/text/text_field.h"
#include "shell/start_game.h"
#include "support/running_site.h"
#include "support/test_run.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

using namespace std::chrono_literals;

// The site and the data folder outlive each run, so a second start() within a test meets what the
// first one stored. Members are destroyed in reverse order, which ends the run before the folder
// and the site it uses.
struct ShippedConsentScript : testing::Test {
    void start() {
        // The old run must end first: make_unique alone would build the new one over the same data
        // folder while the old one still lived.
        run.reset();
        run = std::make_unique<TestRun>(assetsFolder(), data.path());
        run->runtime.requests().setSite(site.address());
        startGame(run->runtime);
        answers(3);
    }
    /// Frames with the site's answers taken in before each.
    void answers(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Waiting until no request is open ties the answers to frames, so that a test does not
            // depend on how fast the site replies.
            waitUntil([this] {
                run->runtime.pollRequests();
                return run->runtime.requests().openCount() == 0;
            });
            run->tick();
        }
    }
    DisplayObject& element(std::string_view name) {
        // The cast gives null both for a missing element and for one that is no display object, so
        // either ends in the exception that the menu test relies on.
        auto* found = dynamic_cast<DisplayObject*>(CtrlEU::INS()->core().element(name));
        if (!found)
            throw std::runtime_error("no element " + std::string(name));
        return *found;
    }
    void tap(DisplayObject& object) {
        const auto point = pressPoint(run->runtime.stage(), object);
        // A failed assertion leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(point);
        run->tap(*point);
        answers(2);
    }
    // Taps one button per digit and then OK: "40" presses mc.b4, mc.b0 and btn_ok, while an empty
    // age presses OK at once.
    void type(std::string_view age) {
        auto& pad = dynamic_cast<Sprite&>(element("agebtns9_age"));
        for (const char digit : age)
            tap(pad.child("mc.b" + std::string(1, digit)));
        tap(element("btn_ok"));
    }
    /// Taps the answer that is right, or one that is wrong.
    void answerTask(bool right) {
        // Compares each button's number with the task's result and taps the first for which "is
        // equal" matches what was asked. With a result of 12 and buttons 9, 12, ..., true taps the
        // second button and false the first.
        auto& task = dynamic_cast<ZenParentsTask&>(element("prtask_parents"));
        for (int button = 0; button < 6; ++button) {
            auto& choice = task.child<Sprite>("mc.b" + std::to_string(button));
            if ((std::stoi(choice.child<TextField>("txt").text()) == task.result) == right)
                return tap(choice);
        }
    }
    BootUp& gate() { return BootUp::instance(); }
    int popupElements() { return CtrlEU::INS()->curPopUp().numChildren(); }

    RunningSite site;
    TempDir data;
    std::unique_ptr<TestRun> run;
};

TEST_F(ShippedConsentScript, AChildGoesStraightOnWithEveryChildRule) {
    start();
    EXPECT_EQ(CtrlEU::INS()->core().popupNames(),
              (std::vector<std::string>{"popup_age", "popup_parents_flag", "popup_choice"}));
    // One digit is enough to open the gate: no task and no choice are tapped in between.
    type("7");
    EXPECT_TRUE(gate().isInit());
    EXPECT_TRUE(gate().isCoppa() && gate().isCoppaEU() && gate().isCoppaWR());
    EXPECT_FALSE(gate().isIBA());
    EXPECT_EQ(gate().agree(), 1);
    EXPECT_EQ(popupElements(), 0);
    // The age must not be readable once it has been used; a missing value and a stored null both
    // pass.
    EXPECT_FALSE(PrivacyPolicy::INS().getGlobalValue("int_age").has_value() &&
                 !consent::isNull(*PrivacyPolicy::INS().getGlobalValue("int_age")));
    // The report travels over HTTP apart from the frames, so the log is polled until it arrives
    // and only then searched for the flag.
    EXPECT_TRUE(waitUntil([this] { return site.log().find("report ") != std::string::npos; }));
    EXPECT_NE(site.log().find("int_coppa=1"), std::string::npos) << site.log();

    // A second start asks nothing and shows nothing.
    start();
    EXPECT_TRUE(gate().isInit());
    EXPECT_EQ(popupElements(), 0);
    EXPECT_TRUE(gate().isCoppa());
}

TEST_F(ShippedConsentScript, NoAgeOrZeroDoesNothing) {
    start();
    // Both tries use the same popup without a restart, so the first refused OK must leave the
    // buttons and the popup usable.
    for (const std::string_view age : {"", "0"}) {
        type(age);
        EXPECT_FALSE(gate().isInit()) << age;
    }
}

TEST_F(ShippedConsentScript, AGrownUpSolvesTheTaskAndChoosesNonPersonalisedAdverts) {
    start();
    type("40");
    answerTask(true);
    tap(element("btn_contextual"));
    EXPECT_TRUE(gate().isInit());
    EXPECT_FALSE(gate().isCoppa() || gate().isCoppaEU() || gate().isCoppaWR());
    // Being grown up lifts the three child rules but does not by itself allow IBA: btn_contextual
    // leaves it off.
    EXPECT_FALSE(gate().isIBA());
    EXPECT_EQ(PrivacyPolicy::INS().btnMainConsent()->scaleX(), 1);

    start();
    // The stored choice opens the gate during start(), with nothing typed or tapped.
    EXPECT_TRUE(gate().isInit());
    EXPECT_FALSE(gate().isCoppa());
    EXPECT_EQ(popupElements(), 0);
}

TEST_F(ShippedConsentScript, AFailedTaskStartsTheGameWithTheChildRulesAndAsksAgainNextTime) {
    start();
    type("40");
    answerTask(false);
    // The task takes a second answer after a wrong one, so failing it needs two. The child rules
    // then apply although the age given was 40.
    answerTask(false);
    answers(2);
    EXPECT_TRUE(gate().isInit());
    EXPECT_TRUE(gate().isCoppa());
    // A child's start leaves 1 here. After a failed task it is 0, and the next start shows a popup
    // again instead of opening the gate.
    EXPECT_EQ(gate().agree(), 0);

    start();
    EXPECT_FALSE(gate().isInit());
    EXPECT_GT(popupElements(), 0);
}

TEST_F(ShippedConsentScript, TheMenusConsentButtonAsksForTheTaskAndBackChangesNothing) {
    start();
    type("7");
    // Runs as many frames as make up 15 seconds, so that the game has moved on from the age popup
    // before its consent control is looked up.
    run->tick(15 * Stage::FRAME_RATE);
    auto& control = run->runtime.stage().child<Sprite>("root.main.privacy.#0");
    tap(control.child("btnConfig"));
    tap(control.child("menu.btnCns.#0"));
    // element() throws when the task is absent, so this line alone checks that the button leads to
    // the task.
    EXPECT_NO_THROW(element("prtask_parents"));
    tap(element("btn_back"));
    EXPECT_EQ(popupElements(), 0);
    EXPECT_TRUE(gate().isCoppa());
}

TEST_F(ShippedConsentScript, ThePolicyLinkOpensTheViewerOverTheChoice) {
    start();
    type("40");
    answerTask(true);
    auto& text = dynamic_cast<Sprite&>(element("txt_policy"));
    tap(text.child("btn"));
    // The viewer is on the stage while the gate is still closed: reading the policy does not count
    // as an answer.
    EXPECT_NE(PrivacyPolicy::INS().stage(), nullptr);
    EXPECT_FALSE(gate().isInit());
}

} // namespace
} // namespace brimlo
