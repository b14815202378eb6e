/*
 * Works the consent popup's age checks by finger and by script: two sets of age buttons, a year
 * scroller and a sum for parents. Each test places a fresh element, presses its parts through the
 * shared run, and then reads its fields, its properties and the texts it shows. Years are worked
 * out from the run's own clock, so the expectations hold in any year. Setting a property plays the
 * part of a script, and the last test uses that to send numbers far out of range.
 */
#include "privacy/elements/zen_age20_btn.h"
#include "privacy/elements/zen_age9_btn.h"
#include "privacy/elements/zen_parents_task.h"
#include "privacy/elements/zen_scroll.h"
#include "privacy/privacy_fixture.h"
#include "runtime/text/text_field.h"

#include <gmock/gmock.h>

#include <chrono>

namespace brimlo {
namespace {

using consent::Value;

struct AgeGates : PrivacyRun, testing::Test {
    // Taps the middle of the part on the stage, so the press goes through the run's input and not
    // straight to the element.
    void press(const Sprite& element, const std::string& path) {
        run.tap(element.child(path).stageBounds().centre());
    }
    /// The year on the run's own calendar, which the scroller reads too.
    int year() {
        // A calendar date can be made only from whole days, so the time of day is cut off first.
        const auto today = std::chrono::floor<std::chrono::days>(run.runtime.platform().clock.calendarTime());
        return int(std::chrono::year_month_day(today).year());
    }
    // The text fields sit in the element's mc clip: txt_age is read from mc.txt_age.
    static std::string shown(const ZenEf& element, std::string_view field) {
        return element.child<TextField>(std::string("mc.") + std::string(field)).text();
    }
};

TEST_F(AgeGates, TheKeypadJudgesTwoDigitsAsAnAge) {
    struct Case {
        std::vector<std::string> presses;
        std::string entry;
        int age;
        int correct;
        Rgb color;
    };
    // An untouched keypad is not yet wrong, but 0 and 00 are. A leading zero is accepted, so 05 is
    // the age 5, and a third digit is ignored. The key bb takes off one digit and does nothing on
    // an empty entry: bb, 9, 1, bb leaves 9.
    const std::vector<Case> cases{
        {{}, "", 0, 0, ZenAgeButtons::ENTRY_COLOR},
        {{"b0"}, "0", 0, 0, ZenAgeButtons::WRONG_COLOR},
        {{"b0", "b0"}, "00", 0, 0, ZenAgeButtons::WRONG_COLOR},
        {{"b0", "b5"}, "05", 5, 1, ZenAgeButtons::ENTRY_COLOR},
        {{"b4", "b2", "b7"}, "42", 42, 1, ZenAgeButtons::ENTRY_COLOR},
        {{"bb", "b9", "b1", "bb"}, "9", 9, 1, ZenAgeButtons::ENTRY_COLOR},
    };
    for (const Case& test : cases) {
        auto& keypad = place<ZenAge9Btn>();
        for (const std::string& button : test.presses)
            press(keypad, "mc." + button);
        EXPECT_EQ(keypad.entry(), test.entry);
        EXPECT_EQ(keypad.property("userAge"), Value(std::int32_t(test.age))) << test.entry;
        EXPECT_EQ(keypad.correctValue, test.correct) << test.entry;
        EXPECT_EQ(keypad.child<TextField>("mc.txt_age").format().color, test.color) << test.entry;
        // Any press counts as a click, whether or not the age is accepted.
        EXPECT_EQ(keypad.clicked, !test.presses.empty());
        // Taken away so that the next case's keypad is alone under the finger.
        keypad.removeFromParent();
    }
}

TEST_F(AgeGates, TheListMarksEighteenAndClearsTheWholeEntry) {
    auto& list = place<ZenAge20Btn>();
    // The buttons run downward from 18+ at b1 to 0 at b19.
    EXPECT_EQ(list.child<TextField>("mc.b1.txt").text(), "18+");
    EXPECT_EQ(list.child<TextField>("mc.b19.txt").text(), "0");
    press(list, "mc.b1");
    // The plus sign is only shown; the number kept is 18.
    EXPECT_EQ(list.yearUser, 18);
    EXPECT_EQ(list.correctValue, 1);
    EXPECT_EQ(shown(list, "txt_age"), "18+");
    press(list, "mc.b19");
    EXPECT_EQ(list.correctValue, 0);
    EXPECT_EQ(list.child<TextField>("mc.txt_age").format().color, ZenAgeButtons::WRONG_COLOR);
    press(list, "mc.b5");
    // Unlike on the keypad, one press of bb empties the entry, and the number goes back to 0 with
    // it.
    press(list, "mc.bb");
    EXPECT_EQ(list.entry(), "");
    EXPECT_EQ(list.yearUser, 0);
}

TEST_F(AgeGates, TheScrollerProposesTheAdultYearAndStepsOnceThenEveryEightFrames) {
    auto& scroller = place<ZenScroll>();
    // In a year 2030 the proposal would be 2012, shown with dashes in the middle between 2012 and
    // 2013. The dashes stand until the scroller is first moved.
    const int proposed = year() - 18;
    EXPECT_EQ(shown(scroller, "txt"),
              std::to_string(proposed) + "\n---\n" + std::to_string(proposed + 1) + "\n");
    EXPECT_EQ(scroller.property("userAge"), Value(std::int32_t(18)));
    EXPECT_FALSE(scroller.yearMoved);

    const Point up = scroller.child("mc.btnUp").stageBounds().centre();
    run.down(up); // the first step upward only brings the year into the middle
    EXPECT_EQ(scroller.yearUser, proposed);
    EXPECT_TRUE(scroller.yearMoved);
    // Seven frames are not enough for another step and the eighth brings it; the next takes eight
    // more.
    run.tick(7);
    EXPECT_EQ(scroller.yearUser, proposed);
    run.tick(1);
    EXPECT_EQ(scroller.yearUser, proposed - 1);
    run.tick(8);
    EXPECT_EQ(scroller.yearUser, proposed - 2);
    run.up(up);
    // Well over eight frames, to show that the stepping ends when the finger is lifted.
    run.tick(20);
    EXPECT_EQ(scroller.yearUser, proposed - 2);
    EXPECT_TRUE(scroller.clicked);

    // One year short of the present, so the first tap reaches this year and the second has nowhere
    // to go. The line below the middle is then empty.
    scroller.setProperty("yearUser", Value(std::int32_t(year() - 1)));
    const Point down = scroller.child("mc.btnDown").stageBounds().centre();
    run.tap(down);
    run.tap(down);
    EXPECT_EQ(scroller.yearUser, year());
    EXPECT_EQ(shown(scroller, "txt"), std::to_string(year() - 1) + "\n" + std::to_string(year()) + "\n\n");
}

TEST_F(AgeGates, DraggingUpGoesToEarlierYears) {
    auto& scroller = place<ZenScroll>();
    // The scroller has not been moved yet, so a new adult age changes its proposal.
    scroller.setProperty("ageAdult", Value(std::int32_t(16)));
    const int proposed = year() - 16;
    run.down({160, 230});
    run.move({160, 200}); // 30 up: more than one step's worth
    run.tick(1);
    EXPECT_EQ(scroller.yearUser, proposed);
    run.tick(1); // held still 30 away from the new reference: no step, it moved with the step
    EXPECT_EQ(scroller.yearUser, proposed);
    // A move of 60 downward still gives a single step in one frame, toward the later year.
    run.move({160, 260});
    run.tick(1);
    EXPECT_EQ(scroller.yearUser, proposed + 1);
    run.up({160, 260});
}

TEST_F(AgeGates, TheParentsTaskFailsOnTheSecondWrongAnswer) {
    auto& task = place<ZenParentsTask>();
    EXPECT_EQ(task.state, ZenParentsTask::ASKING);
    EXPECT_FALSE(task.child("mc.txt_wrong").visible());
    // Looks for the button anew at each call, since the answers on the buttons may differ after a
    // wrong one. It compares with the task's own result, so it works for any sum.
    const auto wrongButton = [&] {
        for (int n = 0; n < ZenParentsTask::ANSWER_BUTTONS; ++n) {
            std::string button = "mc.b" + std::to_string(n);
            if (task.child<TextField>(button + ".txt").text() != std::to_string(task.result))
                return button;
        }
        return std::string();
    };
    press(task, wrongButton());
    EXPECT_EQ(task.state, ZenParentsTask::WRONG);
    EXPECT_EQ(task.errorK, 1);
    EXPECT_TRUE(task.child("mc.txt_wrong").visible());
    press(task, wrongButton());
    EXPECT_EQ(task.state, ZenParentsTask::FAILED);
    EXPECT_TRUE(task.clicked);

    // Another version sets a new sum and opens the task again even after it has failed. Here X is
    // the number to be taken away.
    task.setProperty("version", Value(std::int32_t(2)));
    EXPECT_EQ(shown(task, "txt_X"), "X=?");
    EXPECT_GE(task.result, 11);
    EXPECT_LE(task.result, 60);
    EXPECT_THAT(shown(task, "txt_task"), testing::HasSubstr(" - X = "));
    // Stops at the first button that carries the answer, so that only one press is made.
    for (int n = 0; n < ZenParentsTask::ANSWER_BUTTONS; ++n) {
        const std::string button = "mc.b" + std::to_string(n);
        if (task.child<TextField>(button + ".txt").text() == std::to_string(task.result)) {
            press(task, button);
            break;
        }
    }
    EXPECT_EQ(task.state, ZenParentsTask::SOLVED);
}

TEST_F(AgeGates, AProductTaskShowsItsFactorsAndOneRightAnswer) {
    auto& task = place<ZenParentsTask>();
    const std::string line = shown(task, "txt_task");
    int a = 0;
    int b = 0;
    // Both factors have to be read, or the product below would be checked against zeros.
    ASSERT_EQ(std::sscanf(line.c_str(), "%d x %d = ", &a, &b), 2) << line;
    EXPECT_EQ(task.result, a * b);
    EXPECT_TRUE(line.ends_with("= "));
    EXPECT_DOUBLE_EQ(task.child("mc.txt_task").y(), task.child("mc.txt_X").y() - 35);
    int right = 0;
    // Each comparison adds 1 or 0, which counts the buttons with the right product.
    for (int n = 0; n < ZenParentsTask::ANSWER_BUTTONS; ++n)
        right += task.child<TextField>("mc.b" + std::to_string(n) + ".txt").text() == std::to_string(a * b);
    EXPECT_GE(right, 1);
}

// Numbers from a script reach the elements' own sums and steps held inside their bounds, so that neither the
// ends of 32 bits nor a number beyond them overflows.
TEST_F(AgeGates, ExtremeNumbersFromAScriptAreHeldInsideTheElementsBounds) {
    const int bound = int(ScriptBounds::MAX_WHOLE);
    // The two ends of 32 bits and two numbers far beyond them. They are handed over as text, so
    // turning them into numbers is tested as well.
    for (const std::string extreme : {"2147483647", "-2147483648", "1e300", "-1e300"}) {
        SCOPED_TRACE(extreme);
        const bool high = extreme[0] != '-';
        auto& scroller = place<ZenScroll>();
        scroller.setProperty("ageAdult", Value(extreme));
        EXPECT_EQ(scroller.userAge(), high ? bound : -bound);
        scroller.setProperty("yearUser", Value(extreme));
        press(scroller, "mc.btnUp");
        press(scroller, "mc.btnUp");
        // A year too far ahead is brought back to the present one, and the second press goes one
        // earlier. A year at the lower bound stays there however often it is pressed.
        EXPECT_EQ(scroller.yearUser, high ? year() - 1 : -bound);
        EXPECT_THAT(shown(scroller, "txt"), testing::HasSubstr(std::to_string(scroller.yearUser)));

        auto& task = place<ZenParentsTask>();
        task.setProperty("errorK", Value(extreme));
        task.setProperty("errorMax", Value(extreme));
        task.setProperty("result", Value(extreme));
        task.setProperty("state", Value(extreme));
        press(task, "mc.b0");
        // The bound is applied when the number is set, and the wrong answer then adds one. The sum
        // fits because the bound lies inside the range of an int.
        EXPECT_EQ(task.errorK, (high ? bound : -bound) + 1);
        EXPECT_EQ(task.state, ZenParentsTask::FAILED);

        auto& keypad = place<ZenAge9Btn>();
        keypad.setProperty("ageAdult", Value(extreme));
        keypad.setProperty("yearUser", Value(extreme));
        EXPECT_EQ(keypad.property("userAge"), Value(std::int32_t(high ? bound : -bound)));
    }
}

} // namespace
} // namespace brimlo
