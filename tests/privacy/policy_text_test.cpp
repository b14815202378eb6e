/*
 * Checks preparePolicyText, which strips tabs and line breaks, narrows blanks and cuts the page
 * down to its body, with a limit on the replacements.
 */
#include "privacy/policy_text.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

TEST(PolicyText, TidiesTheMarkupAndKeepsTheBody) {
    // Breaks go only in the spelling with a blank before the slash. The closing body tag is looked
    // for after the opening one, so the stray tag at the start of the tenth case does not end the
    // text.
    const std::pair<std::string, std::string> cases[] = {
        {"two  blanks", "two blanks"},
        {"three   blanks", "three blanks"},
        {"a\tb\t\tc", "abc"},
        {"a<br /><br />b", "ab"},
        {"a<br /><br /><br /><br />b", "ab"},
        {"a<br/>b<br>c", "a<br/>b<br>c"},
        {"<html><head>x</head><body>text</body></html>", "<body>text</body>"},
        {"no body</body> after", "no body</body>"},
        {"before <body>to the end", "<body>to the end"},
        {"</body> <body>b</body>c</body>", "<body>b</body>"},
        {"", ""},
    };
    for (const auto& [page, text] : cases)
        EXPECT_EQ(preparePolicyText(page), text) << page;
}

TEST(PolicyText, TidiesOnlyTheFirstFiveHundredOfEach) {
    const std::string tabs(600, '\t');
    // 600 tabs less the 500 removed leave 100; below, 1001 breaks leave 501.
    EXPECT_EQ(preparePolicyText("a" + tabs + "b"), "a" + std::string(100, '\t') + "b");

    std::string breaks;
    for (int i = 0; i < 1001; ++i)
        breaks += "x<br />";
    const std::string text = preparePolicyText(breaks);
    std::size_t left = 0;
    for (std::size_t at = text.find("<br />"); at != std::string::npos; at = text.find("<br />", at + 1))
        ++left;
    EXPECT_EQ(left, 501U);
}

} // namespace
} // namespace brimlo
