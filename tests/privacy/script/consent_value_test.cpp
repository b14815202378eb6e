/*
 * Pins down how script values turn into numbers, texts, truths and 32-bit whole numbers, and how a
 * variable's name picks the conversion. Most tests walk a table of inputs and expected results and
 * put the input into the failure message, so a broken row names itself. The last test chains the
 * rules: convert reaches its result by the same reading, cutting and writing that the earlier
 * tests check one at a time.
 */
#include "privacy/script/consent_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace brimlo::consent {
namespace {

using namespace std::string_literals;

constexpr double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

TEST(ConsentValue, ReadsTextsAsNumbersLikeTheScriptsExpect) {
    // The whole trimmed text must be a number, so "12px" gives NaN and not 12. Hex takes no sign,
    // and "Infinity" must match in case. Out-of-range texts still count as numbers: 1e400 becomes
    // infinity and 1e-400 becomes 0.
    const std::pair<std::string, double> cases[] = {
        {"", 0},
        {" \t\n", 0},
        {" 0x1A ", 26},
        {"0XfF", 255},
        {"17.9", 17.9},
        {"-3.9", -3.9},
        {"+5", 5},
        {"1e3", 1000},
        {"2E-2", 0.02},
        {"5.", 5},
        {".5", 0.5},
        {"Infinity", INF},
        {"-Infinity", -INF},
        {"1e400", INF},
        {"1e-400", 0},
        {"abc", NAN_VALUE},
        {"1.2.3", NAN_VALUE},
        {".", NAN_VALUE},
        {"0x", NAN_VALUE},
        {"-0x10", NAN_VALUE},
        {"1e", NAN_VALUE},
        {"infinity", NAN_VALUE},
        {"12px", NAN_VALUE},
        {"null", NAN_VALUE},
    };
    for (const auto& [text, number] : cases) {
        const double read = toNumber(text);
        // NaN is unequal even to itself, so EXPECT_EQ would fail on a correct result.
        if (std::isnan(number))
            EXPECT_TRUE(std::isnan(read)) << text;
        else
            EXPECT_EQ(read, number) << text;
    }
    EXPECT_EQ(toNumber(true), 1);
    EXPECT_EQ(toNumber(false), 0);
    EXPECT_EQ(toNumber(std::int32_t{-7}), -7);
    // Null reads as NaN, unlike the empty text, which reads as 0.
    EXPECT_TRUE(std::isnan(toNumber(Value{})));
}

TEST(ConsentValue, WritesNumbersInTheShortestFormThatReadsBack) {
    // Plain digits run from 0.000001 up to below 1e21; 1e-7 and 1e21 switch to an exponent. The
    // literal 9007199254740993 is 2^53 + 1, which a double cannot hold, so it is already ...992
    // before toText sees it.
    const std::pair<double, std::string> cases[] = {
        {1, "1"},
        {0.5, "0.5"},
        {-3, "-3"},
        {-0.0, "0"},
        {123.456, "123.456"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1.5e300, "1.5e+300"},
        {0.000001, "0.000001"},
        {1e-7, "1e-7"},
        {-1.25e-10, "-1.25e-10"},
        {9007199254740993.0, "9007199254740992"},
        {NAN_VALUE, "NaN"},
        {INF, "Infinity"},
        {-INF, "-Infinity"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(toText(number), text) << number;
    EXPECT_EQ(toText(true), "true");
    EXPECT_EQ(toText(std::int32_t{-12}), "-12");
    EXPECT_EQ(toText(Value{}), "null");
}

TEST(ConsentValue, TruthIsNoOnlyForNoZeroNotANumberEmptyAndNull) {
    // Any text that isn't empty is true, even "false" and "0".
    const std::pair<Value, bool> cases[] = {
        {false, false},   {0.0, false},     {NAN_VALUE, false}, {std::int32_t{0}, false}, {""s, false},
        {Value{}, false}, {"false"s, true}, {"0"s, true},       {std::int32_t{-1}, true}, {0.001, true},
        {true, true},
    };
    for (const auto& [value, truth] : cases)
        EXPECT_EQ(toTruth(value), truth) << toText(value);
}

TEST(ConsentValue, WholeNumbersAreCutTowardZeroAndWrappedInto32Bits) {
    // Wrapping is modulo 2^32: 2^32 + 5 gives 5, and 2^31 lands on the lowest value, spelled as a
    // subtraction because 2147483648 doesn't fit a 32-bit int. 1e300 is a multiple of 2^32, hence
    // 0.
    const std::pair<double, std::int32_t> cases[] = {
        {17.9, 17},          {-3.9, -3}, {4294967296.0 + 5, 5}, {2147483648.0, -2147483647 - 1},
        {-4294967297.0, -1}, {1e300, 0}, {NAN_VALUE, 0},        {INF, 0},
        {-INF, 0},
    };
    for (const auto& [number, whole] : cases)
        EXPECT_EQ(toInt32(number), whole) << number;
}

TEST(ConsentValue, TheTypeIsTheWordBeforeTheFirstUnderscore) {
    const std::pair<std::string, VariableType> cases[] = {
        {"int_age", VariableType::Int},       {"num_x_y", VariableType::Num},
        {"str_", VariableType::Str},          {"bol_ok", VariableType::Bol},
        {"age", VariableType::Untyped},       {"Int_age", VariableType::Untyped},
        {"integer_a", VariableType::Untyped}, {"_int", VariableType::Untyped},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(typeOfName(name), type) << name;
}

TEST(ConsentValue, ConvertsToTheTypeAndKeepsNull) {
    EXPECT_EQ(convert(VariableType::Int, "17.9"s), Value(std::int32_t{17}));
    EXPECT_EQ(convert(VariableType::Int, "letters"s), Value(std::int32_t{0}));
    EXPECT_EQ(convert(VariableType::Num, " 0x1A "s), Value(26.0));
    EXPECT_EQ(convert(VariableType::Str, 0.5), Value("0.5"s));
    EXPECT_EQ(convert(VariableType::Bol, "false"s), Value(true));
    // The text "null" turns into the null value here, not into a four-letter text.
    EXPECT_EQ(convert(VariableType::Str, "null"s), Value{});
    // Null passes through before any number is read; going by way of NaN would give 0, as
    // "letters" does.
    EXPECT_EQ(convert(VariableType::Int, Value{}), Value{});
    EXPECT_EQ(convert(VariableType::Untyped, 2.5), Value(2.5));
}

} // namespace
} // namespace brimlo::consent
