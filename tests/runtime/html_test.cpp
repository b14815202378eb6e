/*
 * Checks that the HTML parser turns markup, however broken, into plain text with runs of
 * formatting. Fixed cases pin down the text and the nesting of formats, while random and endlessly
 * repeated fragments test that the result stays valid UTF-8, is covered by its runs and never
 * outgrows the input.
 */
#include "runtime/text/html.h"
#include "runtime/text/unicode.h"

#include <gtest/gtest.h>

#include <random>

namespace brimlo {
namespace {

using namespace std::string_literals;

// The first occurrence of the word counts, so it must be in the text and not appear earlier inside
// another word.
TextFormat formatOf(const StyledText& styled, std::string_view word) {
    return styled.runAt(styled.text().find(word)).format;
}

TEST(Html, KeepsOnlyTheText) {
    // Entities are decoded once, so &amp;amp; leaves &amp;. A "<" that begins no tag stays text,
    // and code 0, surrogates and invalid bytes become U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"a<br>b<BR />c\r\nd\re", "a\nb\nc\nd\ne"},
        {"<p>one</p><p>two<p>three</p>", "one\ntwo\nthree"},
        {"<h1>Rules</h1><ul><li>a<li>b</ul>end", "Rules\n• a\n• b\nend"},
        {"&lt;b&gt; &amp;amp; &#1103;&#x4E2D; &copy;", "<b> &amp; я中 ©"},
        {"R&D; &#; &#0;&#xD800; &", "R&D; &#; \uFFFD\uFFFD &"},
        {"1 < 2 <3 </ >", "1 < 2 <3 </ >"},
        {"<!DOCTYPE html><title>t</title><body>a<!-- <b> -->b<img src='x>y'></body>", "ab"},
        {"a<script>if (x</y) z</SCRIPT>b<style>never closed", "ab"},
        {"a</b></font>b<a href=\"never closed", "ab"},
        {"a\xFF\0b"s, "a\uFFFD\uFFFDb"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(parseHtml(html).text(), text) << html;
}

TEST(Html, FormatsNestAndEndWithTheirElement) {
    const StyledText styled =
        parseHtml("<p align=CENTER><font face='Serif' size=\"+4\" color=#FF0000>red <b>bold <i>both</b> "
                  "<font size=huge color=#12>still</font></font></p><a HREF = 'x?a=1&amp;b'>link</a> plain",
                  {.size = 20}, {.bold = true});

    // The size "+4" is added to the base of 20. The bold passed as third argument goes to links
    // alone.
    const TextFormat red{.font = "Serif", .size = 24, .color = 0xFF0000, .align = TextAlign::Center};
    EXPECT_EQ(formatOf(styled, "red"), red);
    EXPECT_EQ(formatOf(styled, "both"), red.with({.bold = true, .italic = true}));
    // Closing the b also ended the i inside it, and the unreadable size and colour change nothing,
    // so the outer font's format is back.
    EXPECT_EQ(formatOf(styled, "still"), red);
    EXPECT_EQ(formatOf(styled, "link"), (TextFormat{.size = 20, .bold = true, .url = "x?a=1&b"}));
    EXPECT_EQ(formatOf(styled, "plain"), TextFormat{.size = 20});
}

TEST(Html, AnyJumbleGivesValidTextCoveredByRuns) {
    const std::string parts[] = {"<",   ">",  "</",   "/",    "<a ",  "href", "=",      "'",      "\"",   "&",
                                 "&#x", ";",  "<!--", "-->",  "<b>",  "</b>", "<li>",   "<font ", "size", "9",
                                 " ",   "\r", "я",    "\xD1", "\xFF", "\0"s,  "<style", "<h1>"};
    // The fixed seed gives the same 5000 jumbles on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string html;
        for (int part = 0; part < 24; ++part)
            html += parts[random() % std::size(parts)];
        const StyledText styled = parseHtml(html);
        ASSERT_EQ(styled.text(), validUtf8(styled.text())) << html;
        // The last run must end where the text ends; having no runs is right only for an empty
        // text.
        ASSERT_EQ(styled.runs().empty() ? 0 : styled.runs().back().end, styled.text().size()) << html;
    }
}

TEST(Html, EndlessRepetitionIsNoTrap) {
    // These parts leave something open or unmatched each time. A parser that searched the whole
    // rest of the input for each one would need time growing with the square of the length.
    for (const std::string part : {"<b>", "<b></i>", "&", "<a x='", "<a x ", "<!--", "<script></", "<"}) {
        std::string html;
        while (html.size() < 200'000)
            html += part;
        EXPECT_LE(parseHtml(html).text().size(), html.size()) << part;
    }
}

} // namespace
} // namespace brimlo
