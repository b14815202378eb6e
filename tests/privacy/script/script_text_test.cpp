/*
 * Checks the helpers that cut script source into named parameters, braced objects, bracket pairs,
 * commands and the words beside an operator. Each test feeds small texts from a table, many of
 * them malformed, and compares the exact pieces. The helpers differ in what they treat as a
 * boundary, so blanks, line breaks, quotes and unclosed brackets each get rows of their own.
 */
#include "privacy/script/script_text.h"

#include <gtest/gtest.h>

namespace brimlo::consent {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Turns the entries into plain pairs that compare with ==, keeping order and repeated names, so
// both count in the tests.
Entries pairsOf(const std::vector<ScriptEntry>& entries) {
    Entries pairs;
    for (const ScriptEntry& entry : entries)
        pairs.emplace_back(entry.name, entry.text);
    return pairs;
}

TEST(ScriptText, ParametersTakeTheirNamesFromBeforeTheQuote) {
    // Only the word touching the colon counts as a name, so "a :'1'" yields an empty one. Braces,
    // semicolons and line breaks inside quotes are ordinary text. A quote that never closes adds
    // no entry, but earlier entries stay.
    const std::pair<std::string, Entries> cases[] = {
        {"a:'1', b:'2'", {{"a", "1"}, {"b", "2"}}},
        {"a:  '1'\tb:'2'", {{"a", "1"}, {"b", "2"}}},
        {"a :'1'", {{"", "1"}}},
        {"'1'", {{"", "1"}}},
        {"a:b:'1'", {{"a", "1"}}},
        {"x,y:'1'", {{"y", "1"}}},
        {"a:'1'\nb:'2'", {{"a", "1"}, {"a", "2"}}},
        {"t:'a;{b}\n\"c\"'", {{"t", "a;{b}\n\"c\""}}},
        {"a:'1' b:'never closed", {{"a", "1"}}},
        {"a:''", {{"a", ""}}},
    };
    for (const auto& [text, entries] : cases)
        EXPECT_EQ(pairsOf(parameters(text)), entries) << text;
}

TEST(ScriptText, ObjectsAreTheOutermostBracedBodies) {
    // Inner objects stay uncut in the outer body. Quotes don't shield braces here: in "n:{t:'}',
    // u:'1'}" the quoted brace closes the body, leaving "t:'".
    const std::pair<std::string, Entries> cases[] = {
        {"a:{x} b:{y}", {{"a", "x"}, {"b", "y"}}},
        {"p:{q:{r} s:{t}}", {{"p", "q:{r} s:{t}"}}},
        {"x} a:{y}}", {{"a", "y"}}},
        {"a:{x", {}},
        {"a :{x}", {{"", "x"}}},
        {"n:{t:'}', u:'1'}", {{"n", "t:'"}}},
        {"x\na:{y}", {{"x\na", "y"}}},
    };
    for (const auto& [text, entries] : cases)
        EXPECT_EQ(pairsOf(objects(text)), entries) << text;
}

TEST(ScriptText, BalancedPairsStartAtTheFirstOpening) {
    // The number is where the search starts: from 1, "[a][b]" skips the first opening and finds
    // "b". In "[[a]" the outer bracket never closes, so there is no pair.
    const std::tuple<std::string, std::size_t, std::optional<std::string>> cases[] = {
        {"a[b[c]d]e", 0, "b[c]d"}, {"]a[b]", 0, "b"},        {"[a][b]", 1, "b"},
        {"[[a]", 0, std::nullopt}, {"abc", 0, std::nullopt},
    };
    for (const auto& [text, from, inside] : cases) {
        const std::optional<Pair> pair = balancedPair(text, '[', ']', from);
        EXPECT_EQ(pair ? std::optional<std::string>(std::string(pair->inside(text))) : std::nullopt, inside)
            << text;
    }
}

TEST(ScriptText, ListsAreCutAfterSemicolonsAndAfterTheCharacterThatFollowsABlock) {
    using Pieces = std::vector<std::string_view>;
    // Semicolons inside a closed block don't cut, and the piece takes one character after the
    // block whatever it is: "[a=1]b=2;" splits into "[a=1]b" and "=2;". An unclosed bracket
    // shields nothing. A tail with neither semicolon nor block is dropped, as " b=2" is.
    const std::pair<std::string_view, Pieces> cases[] = {
        {"a=1; b=2;", {"a=1;", " b=2;"}},
        {"a=1;b=2;", {"a=1;", "b=2;"}},
        {"a=1; b=2", {"a=1;"}},
        {"a=1", {}},
        {"a=1;; b=2;", {"a=1;", "; b=2;"}},
        {"if(x)[a=1;]; b=2;", {"if(x)[a=1;];", " b=2;"}},
        {"[a=1]b=2; c=3;", {"[a=1]b", "=2;", " c=3;"}},
        {"a=[1; b=2;", {"a=[1;", " b=2;"}},
        {"if(x)[a=1;", {"if(x)[a=1;"}},
        {"[a=1]", {"[a=1]"}},
        {"x;[a]y[b]; c;", {"x;", "[a]y", "[b];", " c;"}},
    };
    for (const auto& [list, pieces] : cases)
        EXPECT_EQ(cutCommandList(list), pieces) << list;
}

TEST(ScriptText, WordsAroundAnOperatorStopAtBlanksAndSemicolons) {
    // The number is the operator's index. Blanks next to the operator are skipped, but a line
    // break isn't a blank and stays in the word.
    const std::tuple<std::string_view, std::size_t, std::string_view, std::string_view> cases[] = {
        {"int_a=5", 5, "int_a", "5"}, {"x; int_a  =  5 ;", 10, "int_a", "5"}, {"=5;", 0, "", "5"},
        {"a=", 1, "a", ""},           {"\nint_a=1", 6, "\nint_a", "1"},
    };
    for (const auto& [text, at, left, right] : cases) {
        EXPECT_EQ(leftWord(text, at), left) << text;
        // Starts one past the operator; for "a=" that is the end of the text, and the word is
        // empty.
        EXPECT_EQ(rightWord(text, at + 1), right) << text;
    }
}

} // namespace
} // namespace brimlo::consent
