/*
 * Checks case mapping and character splitting on UTF-8 text in several scripts.
 */
#include "runtime/text/unicode.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

TEST(Unicode, MapsCaseBeyondAscii) {
    // Upper case can be longer than its source: ß becomes SS.
    EXPECT_EQ(toUpperCase("größe, играть, čeština, 中文"), "GRÖSSE, ИГРАТЬ, ČEŠTINA, 中文");
    EXPECT_EQ(toLowerCase("ÉTÉ, ИГРАТЬ, I"), "été, играть, i");
    EXPECT_EQ(toUpperCase(""), "");
}

TEST(Unicode, SplitsIntoCharactersAndMendsBrokenBytes) {
    // The lone last byte starts a sequence that never ends, and counts as one replacement
    // character.
    EXPECT_THAT(splitCharacters("aя中🚲\xE4"), testing::ElementsAre("a", "я", "中", "🚲", "\uFFFD"));
    EXPECT_EQ(characterCount("aя中🚲\xE4"), 5);
}

} // namespace
} // namespace brimlo
