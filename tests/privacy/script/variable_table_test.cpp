/*
 * Pins down how a table of script variables converts values by the prefix of their name: int_,
 * bol_, str_ or num_. A value given to setVal is converted on its way in, while put stores it as
 * it comes and leaves the conversion to getVal. entries() shows what is stored and in which order,
 * so the tests use it beside getVal.
 */
#include "privacy/script/variable_table.h"

#include <gtest/gtest.h>

namespace brimlo::consent {
namespace {

using namespace std::string_literals;

// Fractions are cut towards zero, and 4294967296 + 5 wraps round 32 bits to 5. The text "false" is
// true because it is not empty, and the text "null" becomes null even under str_.
TEST(VariableTable, WritesAreConvertedByTheNamesType) {
    const struct {
        std::string name;
        Value written;
        Value read;
    } cases[] = {
        {"int_age", "17.9"s, std::int32_t{17}},
        {"int_age", "-3.9"s, std::int32_t{-3}},
        {"int_age", "letters"s, std::int32_t{0}},
        {"int_age", true, std::int32_t{1}},
        {"int_age", 4294967296.0 + 5, std::int32_t{5}},
        {"bol_ok", "false"s, true},
        {"bol_ok", false, false},
        {"bol_ok", ""s, false},
        {"str_name", 5.0, "5"s},
        {"str_name", 0.5, "0.5"s},
        {"num_x", " 0x1A "s, 26.0},
        {"num_x", "null"s, Value{}},
        {"str_name", "null"s, Value{}},
    };
    for (const auto& [name, written, read] : cases) {
        VariableTable table;
        table.setVal(name, written);
        EXPECT_EQ(table.getVal(name), read) << name << " = " << toText(written);
    }
}

TEST(VariableTable, UnsetTypedNamesReadNullAndUntypedNamesAreNeverWritten) {
    VariableTable table;
    EXPECT_EQ(table.getVal("int_agree"), Value{});
    table.setVal("age", 3.0);
    EXPECT_EQ(table.getVal("age"), std::nullopt);
    EXPECT_TRUE(table.entries().empty());
}

TEST(VariableTable, NullStaysInTheTableInTheOrderFirstWritten) {
    VariableTable table;
    table.setVal("int_b", 1.0);
    // A null still takes an entry, and the later "null" for int_b replaces its 1 without moving it
    // behind int_a.
    table.setVal("int_a", std::nullopt);
    table.setVal("int_b", "null"s);
    ASSERT_EQ(table.entries().size(), 2U);
    EXPECT_EQ(table.entries()[0].name, "int_b");
    EXPECT_EQ(toText(table.entries()[0].value), "null");
    EXPECT_EQ(table.entries()[1].name, "int_a");
}

TEST(VariableTable, UnconvertedEntriesAreConvertedWhenRead) {
    VariableTable table;
    table.put("int_btn_consent", 0.5);
    // The text "null" reads as null even under a name without a prefix, while the 2.5 below passes
    // through unchanged.
    table.put("age", "null"s);
    table.put("mood", 2.5);
    EXPECT_EQ(table.getVal("int_btn_consent"), Value(std::int32_t{0}));
    EXPECT_EQ(table.getVal("age"), Value{});
    EXPECT_EQ(table.getVal("mood"), Value(2.5));
}

TEST(VariableTable, AssigningAStoredTableKeepsFirstPlacesAndLastValues) {
    VariableTable table;
    table.setVal("int_old", 1.0);
    // int_a comes twice: it keeps place 0 but ends as 2, so two entries remain, and int_old is
    // gone.
    table.assign({{"int_a", std::int32_t{1}}, {"str_b", "x"s}, {"int_a", std::int32_t{2}}});
    ASSERT_EQ(table.entries().size(), 2U);
    EXPECT_EQ(table.getVal("int_a"), Value(std::int32_t{2}));
    EXPECT_EQ(table.getVal("int_old"), Value{});
    EXPECT_EQ(table.entries()[1].name, "str_b");
}

} // namespace
} // namespace brimlo::consent
