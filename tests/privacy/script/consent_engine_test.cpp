/*
 * Runs scripts on a ConsentEngine whose fake host records the elements shown, the calls made, the
 * traces and what was saved. A script goes through parse, which applies the head parameters in
 * order and then opens the first popup; later commands come from parseCmdList, a press or a tick.
 * Failures inside parse, a press or a tick are contained and the engine goes on, while a direct
 * parseCmdList call throws ScriptFailure. The last tests push depth, work and sizes to their
 * limits.
 */
#include "privacy/script/consent_engine.h"

#include "privacy/script/fake_host.h"

#include <gtest/gtest.h>

namespace brimlo::consent {
namespace {

using fake::FakeElement;
using Log = std::vector<std::string>;

class ConsentEngineTest : public ::testing::Test {
protected:
    /// The variable's text form, or "absent".
    std::string var(const std::string& name) {
        // A typed name such as int_x that was never written reads null, while a name without a
        // type prefix, such as age, is absent; the tests tell the two apart.
        const std::optional<Value> value = engine.getVal(name);
        return value ? toText(*value) : "absent";
    }
    FakeElement& element(std::string_view name) {
        auto* found = dynamic_cast<FakeElement*>(engine.element(name));
        // A missing element gives a null cast here, so a misspelt name ends the test with an
        // exception instead of a crash.
        if (!found)
            throw std::runtime_error("no element " + std::string(name));
        return *found;
    }
    /// Parses a script of nothing but these popups; the first opens.
    void openPopups(const std::string& popups) { engine.parse("popup_group:{" + popups + "}"); }
    bool traced(std::string_view part) {
        return std::any_of(host.traces.begin(), host.traces.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // Must come before the engine, which is built on it and is destroyed first.
    fake::FakeHost host;
    ConsentEngine engine{host};
};

TEST_F(ConsentEngineTest, TheBuiltInScriptSetsTheDefaultsAndGoesStraightToTheGame) {
    engine.parse(BUILT_IN_SCRIPT);

    EXPECT_EQ(host.savedScript, BUILT_IN_SCRIPT);
    EXPECT_EQ(host.engineMembers().member("btnMainConsent")->property("scaleX"), Value(0.0));
    // The first four entries are what goto=game does; stretch comes from the parse itself, which
    // goes on after the handover.
    EXPECT_EQ(host.log, (Log{"save", "closed", "clear", "uncover", "stretch"}));
    const std::pair<std::string, std::string> defaults[] = {
        {"int_callback", "0"},
        {"int_iba", "0"},
        {"int_age", "null"},
        {"str_country", "null"},
        {"int_agree", "null"},
        {"int_coppa", "1"},
        {"int_coppa_wr", "1"},
        {"int_coppa_eu", "1"},
        {"int_parental_check", "0"},
        {"int_fundingchoice", "1"},
        {"int_skip_fundingchoice", "1"},
    };
    for (const auto& [name, value] : defaults)
        EXPECT_EQ(var(name), value) << name;
    EXPECT_EQ(host.saved->entries().size(), std::size(defaults));
    EXPECT_FALSE(engine.framePassRunning());
}

TEST_F(ConsentEngineTest, TheScriptIsKeptOnlyWhileAgreeReadsNull) {
    // With int_agree set, parse still runs onStart and learns the popup names, but it neither
    // saves the script nor opens p1, and the frame pass stays off.
    engine.setVal("int_agree", 1.0);
    engine.parse("onStart:'int_a=1; ', popup_group:{p1:{ctrl_a:{}} p2:{}}");

    EXPECT_EQ(var("int_a"), "1");
    EXPECT_FALSE(host.savedScript);
    EXPECT_EQ(engine.defaultSettingsData(), BUILT_IN_SCRIPT);
    EXPECT_EQ(engine.popupNames(), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_TRUE(host.shown.empty());
    EXPECT_FALSE(engine.framePassRunning());
}

TEST_F(ConsentEngineTest, ThePopupTableStaysWhenANewScriptHasNoPopups) {
    openPopups("p1:{txt_a:{text:'Hi', x:'5'}} p2:{}");
    EXPECT_EQ(element("txt_a").text("text"), "Hi");
    EXPECT_EQ(element("txt_a").text("x"), "5");
    EXPECT_EQ(host.log, (Log{"stretch", "raise", "clear"}));

    // One script has no popup_group, one has the bare word and one has a text in place of the
    // object. The earlier table stays in these cases, while the head's onStart still runs.
    for (const char* script : {"onStart:'int_x=1; '", "popup_group", "popup_group:'no object'"})
        engine.parse(script);
    EXPECT_EQ(engine.popupNames(), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(var("int_x"), "1");
}

TEST_F(ConsentEngineTest, HeadParametersSetPathsOnTheEngineAndAFailureSkipsOnlyThatParameter) {
    // The first onStart stops at this.missing, so int_b stays null, but parse goes on with the
    // next parameter. A repeated key does not replace the earlier one: the second onStart runs as
    // well and sets int_c.
    engine.parse("onStart:'int_a=1; this.missing=1; int_b=2; ', alpha:'0.5', nothing.here:'1', "
                 "onStart:'int_c=3; ', btnMainConsent.scaleX:'1'");
    EXPECT_EQ(var("int_a"), "1");
    EXPECT_EQ(var("int_b"), "null");
    EXPECT_EQ(var("int_c"), "3");
    EXPECT_EQ(host.engineMembers().property("alpha"), Value(0.5));
    EXPECT_EQ(host.engineMembers().member("btnMainConsent")->property("scaleX"), Value(1.0));
    EXPECT_TRUE(traced("[CtrlEU] mainParse: nothing.here"));
    EXPECT_TRUE(traced("[CtrlEU] mainParse: onStart"));
}

TEST_F(ConsentEngineTest, ElementsAreMadeInOrderAndTheirOnStartSeesOnlyWhatCameBefore) {
    // Parameters apply in written order: onStart stands between y:'4' and y:'9', so it reads 4
    // although the element ends at 9. odd_d and plain do not start with a known kind, so they are
    // skipped and three elements are shown.
    openPopups("p1:{txt_a:{x:'3'} ctrl_b:{y:'4', onStart:'int_a=txt_a.x; int_y=ctrl_b.y; int_z=txt_c.x; ', "
               "y:'9'} txt_c:{x:'7'} odd_d:{x:'1'} plain:{x:'1'}}");
    EXPECT_EQ(var("int_a"), "3");
    EXPECT_EQ(var("int_y"), "4");
    EXPECT_EQ(var("int_z"), "null"); // txt_c was not yet made: the variable "x", which is untyped
    EXPECT_EQ(element("ctrl_b").text("y"), "9");
    ASSERT_EQ(host.shown.size(), 3U);
    EXPECT_EQ(host.shown[2]->kind, "txt");
    EXPECT_EQ(engine.element("odd_d"), nullptr);
}

TEST_F(ConsentEngineTest, AFailingParameterIsReportedAndTheNextOnesStillApply) {
    openPopups("p1:{ctrl_a:{onStart:'int_a=1; ctrl_a.nope=1; int_b=2; ', x:'5', nope:'1', bad :'1', "
               "mc.frameS:'3', onStart:'int_c=1; '}}");
    EXPECT_EQ(var("int_a"), "1");
    EXPECT_EQ(var("int_b"), "null");
    EXPECT_EQ(var("int_c"), "1");
    EXPECT_EQ(element("ctrl_a").text("x"), "5");
    EXPECT_EQ(static_cast<fake::FakeObject*>(element("ctrl_a").member("mc"))->text("frame"), "3");
    for (const char* name : {"'->onStart", "'->nope", "'->"})
        EXPECT_TRUE(traced(std::string("[CtrlEU] no parameter in element 'ctrl_a") + name)) << name;
}

TEST_F(ConsentEngineTest, TwinElementsAreBothShownAndCommandsReachTheLaterOne) {
    // Elements of one name are both created, but the name leads to the later one, so x=9 leaves
    // the first at 1. Closing the popup has to dispose both, including the one that its name no
    // longer reaches.
    openPopups("p1:{txt_a:{x:'1'} txt_a:{x:'2'}} p2:{}");
    engine.parseCmdList("txt_a.x=9; ");
    ASSERT_EQ(host.shown.size(), 2U);
    EXPECT_EQ(host.shown[0]->text("x"), "1");
    EXPECT_EQ(host.shown[1]->text("x"), "9");

    engine.gotoPopup("p2");
    EXPECT_TRUE(host.made[0]->disposed);
    EXPECT_TRUE(host.made[1]->disposed);
}

TEST_F(ConsentEngineTest, ValuesAreReadByTheirForm) {
    openPopups("p1:{txt_a:{text:'Hello', x:'2.5'}}");
    engine.setVal("int_n", 5.0);
    // The form of a word decides its meaning. A leading digit or point makes a number, so 0x1A is
    // 26 and 1x is NaN, while -5 does not count as one and reads null. str_country is the text
    // "country", not the variable of that name. cmd_ gives a command list and adds the closing
    // semicolon. An unknown element before the point is passed over, so nobody.int_n reads the
    // variable int_n.
    const std::pair<std::string, std::string> cases[] = {
        {"true", "true"},
        {"false", "false"},
        {"12", "12"},
        {"1.50", "1.5"},
        {".5", "0.5"},
        {"0x1A", "26"},
        {"1x", "NaN"},
        {"str_EU", "EU"},
        {"str_", ""},
        {"str_country", "country"},
        {"cmd_goto=game", "goto=game;"},
        {"int_n", "5"},
        {"int_unset", "null"},
        {"txt_a.text", "Hello"},
        {"txt_a.x", "2.5"},
        {"nobody.int_n", "5"},
        {"-5", "null"},
        {"null", "null"},
        {"", "null"},
    };
    for (const auto& [word, text] : cases) {
        engine.parseCmdList("str_v=" + word + "; ");
        EXPECT_EQ(var("str_v"), text) << word;
    }
}

TEST_F(ConsentEngineTest, AssignmentsReachElementsTheContainerOrVariables) {
    openPopups("p1:{txt_a:{}}");
    // nobody is no element, so the value goes to the variable int_x. age has no type prefix and is
    // not stored. frameP moves the clip to the frame and leaves it playing.
    engine.parseCmdList("txt_a.text=str_Hi; this.alpha = 0.5; nobody.int_x=4; age=3; txt_a.mc.frameP=str_go; "
                        "int_y =  int_x ;");
    EXPECT_EQ(element("txt_a").text("text"), "Hi");
    EXPECT_EQ(host.containerObject().property("alpha"), Value(0.5));
    EXPECT_EQ(var("int_x"), "4");
    EXPECT_EQ(var("int_y"), "4");
    EXPECT_EQ(var("age"), "absent");
    auto& clip = *static_cast<fake::FakeObject*>(element("txt_a").member("mc"));
    EXPECT_EQ(clip.text("frame"), "go");
    EXPECT_EQ(clip.text("playing"), "true");
}

TEST_F(ConsentEngineTest, ConditionsCompareTextsOrNumbersByTheFirstOperatorFound) {
    openPopups("p1:{btn_a:{}}");
    engine.setVal("int_eighteen", 18.0);
    engine.setVal("bol_yes", true);
    engine.setVal("int_sixteen", 16.0);
    // == and != compare texts, the other operators numbers. 18.0 equals 18 since both print as 18;
    // bol_yes is the text "true" and so not 1, but passes >= as the number 1. A null int_age fails
    // both >=16 and <=16, so it is not taken for 0. A condition without an operator, such as
    // int_eighteen alone or with a single =, does not hold.
    const std::pair<std::string, bool> cases[] = {
        {"int_age>=16", false},         {"int_sixteen>=16", true},
        {"int_agree==null", true},      {"int_eighteen == 18.0", true},
        {"bol_yes==1", false},          {"bol_yes>=1", true},
        {"str_country==str_EU", false}, {"str_country==str_country", true},
        {"int_eighteen!=18", false},    {"int_eighteen<=18", true},
        {"int_eighteen>17", true},      {"int_eighteen<17", false},
        {"int_age<=16", false},         {"int_age!=16", true},
        {"btn_a.clicked==false", true}, {"int_eighteen", false},
        {"int_eighteen=18", false},     {"1<2==2", false},
    };
    for (const auto& [condition, holds] : cases) {
        engine.setVal("int_hit", 0.0);
        engine.parseCmdList("if(" + condition + ")[int_hit=1;]; ");
        EXPECT_EQ(var("int_hit"), holds ? "1" : "0") << condition;
    }
}

TEST_F(ConsentEngineTest, BlocksAreBareOrConditionalByTheLettersIf) {
    // A bare block runs as a single command, so the first case does not set int_b. The letters
    // "if" make a piece conditional wherever they stand: int_notify contains them, and as the
    // block has no condition, nothing in it runs. What follows a closing bracket before the next
    // semicolon is lost, so int_c stays null.
    const std::pair<std::string, std::string> cases[] = {
        {"[int_a=1; int_b=2;]; ", "1 null"},
        {"if(1==1)[int_a=1; int_b=2; ]; ", "1 2"},
        {"if(1==1)[if(2>1)[int_a=1; ]; int_b=2; ]; ", "1 2"},
        {"if(1==2)[int_a=1; ]; int_b=2; ", "null 2"},
        {"[int_notify=1; int_a=1;]; ", "null null"},
        {"if[int_a=1;]; ", "null null"},
        {"int_a=1; if(1==1)[int_b=2;]int_c=3; ", "1 2"},
    };
    for (const auto& [list, result] : cases) {
        for (const char* name : {"int_a", "int_b", "int_c", "int_notify"})
            engine.setVal(name, std::nullopt);
        engine.parseCmdList(list);
        EXPECT_EQ(var("int_a") + " " + var("int_b"), result) << list;
        EXPECT_EQ(var("int_c"), "null") << list;
    }
}

TEST_F(ConsentEngineTest, AListOfOnePieceRunsWholeAsOneCommand) {
    // An assignment outside brackets needs its closing semicolon: "int_a=1" alone sets nothing,
    // and "int_a=1; int_b=2" sets int_a only. The blank after a semicolon is optional, and an
    // empty piece between two semicolons is passed over.
    const std::pair<std::string, std::string> cases[] = {
        {"int_a=1; int_b=2", "1 null"}, {"int_a=1", "null null"},       {"int_a=1; int_b=2; ", "1 2"},
        {"int_a=1;int_b=2;", "1 2"},    {"int_a=1;; int_b=2; ", "1 2"}, {"[int_a=1]int_b=2; ", "1 null"},
    };
    for (const auto& [list, result] : cases) {
        engine.setVal("int_a", std::nullopt);
        engine.setVal("int_b", std::nullopt);
        engine.parseCmdList(list);
        EXPECT_EQ(var("int_a") + " " + var("int_b"), result) << list;
    }
}

TEST_F(ConsentEngineTest, StaticCommands) {
    engine.setVal("int_x", 4.0);
    engine.parseCmdList("save=1; save; tr = int_x; btnMainConsent=0.5; goto=privacy; ");
    EXPECT_EQ(host.log, (Log{"save", "button 0.5", "policy"}));
    EXPECT_EQ(host.traces, (Log{"\tint_x = 4"}));
    EXPECT_EQ(var("int_btn_consent"), "0");

    // "wide" is no number and gives the button a scale of 0.
    engine.parseCmdList("btnMainConsent=1; btnMainConsent=wide; ");
    EXPECT_EQ(host.log.back(), "button 0");
    EXPECT_EQ(host.log.end()[-2], "button 1");
}

TEST_F(ConsentEngineTest, GotoGameSavesHandsOverAndClosesThenTheListGoesOn) {
    openPopups("p1:{ctrl_a:{onEf:'int_ef=1; '}}");
    host.log.clear();
    engine.parseCmdList("goto=game; int_after=1; ");

    EXPECT_EQ(host.log, (Log{"save", "closed", "clear", "uncover"}));
    // int_callback was unset, and goto=game fills in 1 before it saves. A value already there is
    // kept, as the second goto below shows with 0.
    EXPECT_EQ(toText(*host.saved->getVal("int_callback")), "1");
    EXPECT_EQ(var("int_after"), "1");
    EXPECT_TRUE(host.made[0]->disposed);
    EXPECT_FALSE(engine.framePassRunning());
    // The popup is gone, so its onEf list must not run on the next frame.
    engine.tick();
    EXPECT_EQ(var("int_ef"), "null");

    engine.setVal("int_callback", 0.0);
    engine.parseCmdList("goto=game; ");
    EXPECT_EQ(var("int_callback"), "0");
}

TEST_F(ConsentEngineTest, AGotoBuildsTheNewPopupAtOnceForTheRestOfTheList) {
    openPopups(
        "p1:{btn_a:{onPress:'goto=p2; txt_b.text=str_Now; int_after=1; '}} p2:{txt_b:{text:'Before'}}");
    // The list belongs to btn_a, which goto disposes halfway through. The commands after goto
    // still run and already find txt_b of the new popup. host.made keeps the old element, so its
    // state can still be checked.
    element("btn_a").press();
    EXPECT_EQ(element("txt_b").text("text"), "Now");
    EXPECT_EQ(var("int_after"), "1");
    EXPECT_EQ(engine.element("btn_a"), nullptr);
    EXPECT_TRUE(host.made[0]->disposed);
}

TEST_F(ConsentEngineTest, TheFramePassRunsEachListAndAFailureEndsOnlyThatList) {
    engine.tick(); // no popup yet: nothing to run, nothing to fail
    openPopups("p1:{ctrl_a:{onEf:'int_a=1; ctrl_a.nope=1; int_b=1; '} ctrl_c:{onEf:'int_c=1; '} "
               "btn_d:{onEf:'if(btn_d.clicked==true)[goto=p2;]; '}} p2:{txt_e:{}}");
    EXPECT_EQ(var("int_a"), "null");
    engine.tick();
    EXPECT_EQ(var("int_a") + var("int_b") + var("int_c"), "1null1");
    EXPECT_NE(engine.element("btn_d"), nullptr);

    // The press only sets clicked; the condition in onEf picks it up on the next tick.
    element("btn_d").press();
    engine.tick();
    EXPECT_NE(engine.element("txt_e"), nullptr);
    EXPECT_TRUE(engine.framePassRunning());

    // The word is stored as the list "int_set=7;", which the next tick runs.
    engine.parseCmdList("txt_e.onEf=cmd_int_set=7; ");
    engine.tick();
    EXPECT_EQ(var("int_set"), "7");
}

TEST_F(ConsentEngineTest, APressRunsItsListAndAFailureEndsOnlyThatPress) {
    openPopups("p1:{btn_a:{onPress:'int_a=1; btn_a.nope=1; int_b=1; '} btn_c:{onPress:'cmd_goto=game'} "
               "btn_f:{}}");
    element("btn_a").press();
    // The failure does not come out of press(), and clicked is set all the same.
    EXPECT_EQ(var("int_a") + var("int_b"), "1null");
    EXPECT_EQ(element("btn_a").text("clicked"), "true");

    engine.parseCmdList("btn_f.onPress=cmd_goto=game; ");
    element("btn_f").press();
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "closed"), 1);
}

TEST_F(ConsentEngineTest, AGotoToAMissingPopupEmptiesTheScreenAndFails) {
    openPopups("p1:{txt_a:{}}");
    // The old popup is cleared although the new name is not found, so a wrong name leaves an empty
    // screen. The failure also ends the list before int_after.
    EXPECT_THROW(engine.parseCmdList("goto=nowhere; int_after=1; "), ScriptFailure);
    EXPECT_EQ(var("int_after"), "null");
    EXPECT_TRUE(traced("[CtrlEU] findBody >> no key in arr nowhere"));
    EXPECT_TRUE(host.shown.empty());
    EXPECT_TRUE(engine.framePassRunning());

    ConsentEngine fresh(host);
    EXPECT_FALSE(fresh.makePopup("p1")); // nothing opens before the first parse
    EXPECT_EQ(ConsentEngine::current(), &fresh);
}

TEST_F(ConsentEngineTest, AnEmptyPopupGroupOpensNothingButLeavesTheCoverUp) {
    openPopups("");
    // There is no first popup, so the name looked up is empty and nothing follows it in the trace.
    EXPECT_TRUE(traced("findBody >> no key in arr "));
    EXPECT_TRUE(engine.framePassRunning());
    EXPECT_TRUE(engine.popupNames().empty());
}

TEST_F(ConsentEngineTest, BlocksNestedWithoutEndFailInsteadOfOverflowing) {
    const auto nested = [](int depth) {
        std::string list;
        for (int i = 0; i < depth; ++i)
            list += "if(1==1)[";
        list += "int_deep=1; ";
        for (int i = 0; i < depth; ++i)
            list += "]; ";
        return list;
    };
    // This depth still runs, while 100000 levels must end in a ScriptFailure before the call stack
    // is used up.
    engine.parseCmdList(nested(ConsentEngine::MAX_DEPTH / 2 - 1));
    EXPECT_EQ(var("int_deep"), "1");

    engine.setVal("int_deep", std::nullopt);
    EXPECT_THROW(engine.parseCmdList(nested(100000)), ScriptFailure);
    EXPECT_EQ(var("int_deep"), "null");
    // The depth count has to return to its start after the throw, or a plain list would fail as
    // well.
    engine.parseCmdList("int_later=1; ");
    EXPECT_EQ(var("int_later"), "1");
}

TEST_F(ConsentEngineTest, PopupsThatOpenEachOtherFromOnStartAreStopped) {
    openPopups("p1:{ctrl_a:{onStart:'goto=p2; '}} p2:{ctrl_b:{onStart:'goto=p1; '}}");
    // p1 and p2 open each other inside their own onStart, so the calls nest until MAX_DEPTH stops
    // them. That also bounds the elements made, and the engine has to work again for the next
    // script.
    EXPECT_TRUE(traced("no parameter in element"));
    EXPECT_LE(host.made.size(), static_cast<std::size_t>(ConsentEngine::MAX_DEPTH) + 1);

    openPopups("p1:{btn_a:{onPress:'int_pressed=1; '}}");
    element("btn_a").press();
    EXPECT_EQ(var("int_pressed"), "1");
}

TEST_F(ConsentEngineTest, ARunThatBranchesWithoutEndIsCutAtItsWorkLimit) {
    // Every popup's element opens the next one twice, so the commands of one run double per popup.
    constexpr int POPUPS = 24;
    fake::FakeHost quiet(false);
    ConsentEngine branching(quiet);
    std::string popups;
    // p0 runs goto=p1 twice, each p1 runs goto=p2 twice, and so on, so without a limit p24 would
    // be opened 2^24 = 16777216 times although the popups nest only 24 levels. Only a count of the
    // work can stop this in time.
    for (int i = 0; i < POPUPS; ++i)
        popups += "p" + std::to_string(i) + ":{ctrl_" + std::to_string(i) + ":{onStart:'goto=p" +
                  std::to_string(i + 1) + "; goto=p" + std::to_string(i + 1) + "; '}} ";
    popups += "p" + std::to_string(POPUPS) + ":{ctrl_end:{}}";

    branching.parse("popup_group:{" + popups + "}");
    EXPECT_TRUE(branching.framePassRunning());
    // The work is counted per run, so a new list starts afresh.
    branching.parseCmdList("int_after=1; ");
    EXPECT_EQ(toText(*branching.getVal("int_after")), "1");
}

// Thousands of elements that take on one long per-frame list share one frame's work, and where a frame's work
// runs out the next frame goes on, so that every list gets its turn.
TEST_F(ConsentEngineTest, ThePerFrameListsOfAllElementsShareOneFramesWork) {
    std::string list;
    for (int i = 0; i < 300; ++i)
        list += "ctrl_big.x=1; ";
    std::string popup = "ctrl_big:{onEf:'" + list + "'} ";
    // ctrl_big and ctrl_last take the two places left, which fills the popup to exactly
    // MAX_ELEMENTS.
    const int takers = int(ConsentEngine::MAX_ELEMENTS) - 2;
    for (int i = 0; i < takers; ++i)
        popup +=
            "ctrl_" + std::to_string(i) + ":{onStart:'ctrl_" + std::to_string(i) + ".onEf=ctrl_big.onEf; '} ";
    // ctrl_last comes after the takers, so int_last is set only once the frames have worked their
    // way through the lists before it.
    openPopups("p:{" + popup + "ctrl_last:{onEf:'int_last=1; '} }");
    ASSERT_EQ(host.shown.size(), ConsentEngine::MAX_ELEMENTS);

    FakeElement& big = element("ctrl_big");
    for (int frame = 0; frame < 20 && var("int_last") != "1"; ++frame) {
        // The commands of the shared list write to ctrl_big, so its count of writes measures one
        // frame's work across the elements.
        const long before = big.writes;
        engine.tick();
        EXPECT_LE(big.writes - before, ConsentEngine::MAX_WORK) << "frame " << frame;
    }
    EXPECT_EQ(var("int_last"), "1");
    EXPECT_TRUE(traced("work limit"));
}

// What a script makes per item is capped: elements, variables and the texts that commands copy. The game's
// own variables are always written.
TEST_F(ConsentEngineTest, WhatAScriptMakesPerItemIsCapped) {
    std::string lists;
    for (int i = 0; i < 20000; ++i)
        lists += "agebtns20_" + std::to_string(i) + ":{} ";
    openPopups("p:{" + lists + "}");
    EXPECT_EQ(host.made.size(), ConsentEngine::MAX_ELEMENTS);
    EXPECT_TRUE(traced("holds more than"));

    std::string variables;
    // The loop makes one variable more than the limit, so the last assignment fails and the ones
    // before it stay.
    for (std::size_t i = 0; i <= ConsentEngine::MAX_SCRIPT_VARIABLES; ++i)
        variables += "int_v" + std::to_string(i) + "=1; ";
    EXPECT_THROW(engine.parseCmdList(variables), ScriptFailure);
    EXPECT_EQ(var("int_v" + std::to_string(ConsentEngine::MAX_SCRIPT_VARIABLES - 1)), "1");
    EXPECT_EQ(engine.variables().entries().size(), ConsentEngine::MAX_SCRIPT_VARIABLES);
    engine.setVal("int_iba", Value(1.0));
    EXPECT_EQ(var("int_iba"), "1");
    engine.parseCmdList("int_v0=2; ");
    EXPECT_EQ(var("int_v0"), "2") << "a variable already made is still written";

    // One character too long for a variable, yet short enough for an element's property: the two
    // limits differ, and the same text is accepted below as txt_a.text.
    const std::string longText(ConsentEngine::MAX_VARIABLE_TEXT + 1, 'x');
    EXPECT_THROW(engine.parseCmdList("str_v0=str_" + longText + "; "), ScriptFailure);
    openPopups("p:{txt_a:{}}");
    const std::string copied(ConsentEngine::MAX_COPIED_TEXT + 1, 'x');
    EXPECT_THROW(engine.parseCmdList("txt_a.text=str_" + copied + "; "), ScriptFailure);
    EXPECT_EQ(element("txt_a").text("text"), "");
    engine.parseCmdList("txt_a.text=str_" + longText + "; ");
    EXPECT_EQ(element("txt_a").text("text"), longText);
    EXPECT_TRUE(traced("too long"));
}

// A 16 MB script is parsed in one bounded run: its head and its popup stop at the work limit.
TEST_F(ConsentEngineTest, AScriptOfSixteenMegabytesIsReadWithinTheWorkLimit) {
    constexpr std::size_t SIZE = std::size_t{16} << 20;
    std::string head;
    while (head.size() < SIZE / 2)
        head += "a:'1', onStart:' int_a=1; ', ";
    std::string popup;
    for (int i = 0; popup.size() < SIZE / 2; ++i)
        popup += "ctrl_" + std::to_string(i) + ":{onEf:'int_n=1; ', x:'3'} ";
    fake::FakeHost quiet(false);
    ConsentEngine big(quiet);
    big.parse(head + "popup_group:{ p:{" + popup + "} }");
    EXPECT_EQ(toText(*big.getVal("int_a")), "1");
    EXPECT_LE(quiet.shown.size(), ConsentEngine::MAX_ELEMENTS);
    // The number of traces has to stay near its cap however often the head repeats itself.
    EXPECT_LE(quiet.traces.size(), std::size_t(ConsentEngine::MAX_SCRIPT_TRACES) + 5);
}

} // namespace
} // namespace brimlo::consent
