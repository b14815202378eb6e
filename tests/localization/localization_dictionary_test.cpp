/*
 * Checks how a language file is split into keys and texts, and what a lookup does when a text is
 * missing. Tests hand file contents to the parser as strings, ask with getTxt, and read the
 * complaints from the run's trace log. A lookup tries the parsed file first and then the reserve
 * dictionary, and leaves one trace for each of the two that has no text.
 */
#include "localization/localization_dictionary.h"
#include "localization_fixture.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::ElementsAre;

// Makes these functions of the base callable from the tests.
struct Dictionary : LocalizationDictionary {
    using LocalizationDictionary::checkForError;
    using LocalizationDictionary::parseAndFillDic;
    using LocalizationDictionary::setReserveDictionary;
};

struct DictionaryTest : testing::Test {
    // Keeps only the traces that begin with the error prefix and cuts it off, so other traces of
    // the run do not disturb the exact comparisons.
    std::vector<std::string> errorTraces() const {
        std::vector<std::string> found;
        for (const std::string& line : run.traces())
            if (line.starts_with(LocalizationDictionary::ERROR_PREFIX))
                found.push_back(line.substr(LocalizationDictionary::ERROR_PREFIX.size()));
        return found;
    }

    TempDir dataDir;
    LanguageRun run{dataDir.path()};
    Dictionary dictionary;
};

// A text of nullopt means that the key must not be found, which differs from a key found with an
// empty text.
struct LineCase {
    const char* what;
    std::string file;
    std::string key;
    std::optional<std::string> text;
};

void PrintTo(const LineCase& line, std::ostream* out) {
    *out << line.what;
}

// DictionaryTest is already a testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class FileFormatTest : public DictionaryTest, public testing::WithParamInterface<LineCase> {};

TEST_P(FileFormatTest, ReadsTheKeyLine) {
    dictionary.parseAndFillDic(GetParam().file);
    EXPECT_EQ(dictionary.getTxt(GetParam().key), GetParam().text) << GetParam().what;
}

// Each case parses one small file and asks for one key. No reserve dictionary is set here, so an
// empty text comes back as it is; a reserve that holds the key would supply its own text instead.
INSTANTIATE_TEST_SUITE_P(
    Lines, FileFormatTest,
    testing::Values(
        LineCase{"a line of 4 characters with its CR is skipped", "a=b\r\n", "a", std::nullopt},
        LineCase{"a line of 5 characters is read", "ab=c\r\n", "ab", "c"},
        LineCase{"a leading space makes a comment", " KEY=text\r\n", " KEY", std::nullopt},
        LineCase{"a leading slash makes a comment", "/KEY=text\r\n", "/KEY", std::nullopt},
        LineCase{"only the first = separates", "KEY=a=b=c\r\n", "KEY", "a=b=c"},
        LineCase{"nothing is trimmed", "KEY = padded \r\n", "KEY ", " padded "},
        LineCase{"a backslash breaks the line", "KEY=one\\two\r\n", "KEY", "one\ntwo"},
        LineCase{"two backslashes leave an empty line", "KEY=one\\\\two\r\n", "KEY", "one\n\ntwo"},
        LineCase{"a line that ends in LF alone keeps its text", "KEY=text\nNEXT=more\n", "KEY", "text"},
        LineCase{"a last line without an end keeps its text", "KEY=first\r\nLAST=text", "LAST", "text"},
        LineCase{"a later line replaces an earlier one", "KEY=first\r\nKEY=second\r\n", "KEY", "second"},
        LineCase{"keys differ in case", "Key=lower\r\nKEY=upper\r\n", "Key", "lower"},
        LineCase{"a space is not an underscore", "IDS_TR_MORE GAMES=x\r\n", "IDS_TR_MORE_GAMES",
                 std::nullopt},
        LineCase{"an empty text is kept as such", "EMPTY=\r\n", "EMPTY", ""},
        LineCase{"the end line is a comment", "KEY=text\r\n// end of document DO NOT REMOVE THAT LINE",
                 "// end of document DO NOT REMOVE THAT LINE", std::nullopt}));

TEST_F(DictionaryTest, ReportsALineWithoutSignByItsNumberAndReadsOn) {
    dictionary.parseAndFillDic("FIRST=one\r\nno sign here\r\nTHIRD=three\r\n");
    // Lines are counted from 1, and the bad one does not stop the parser: THIRD is still read.
    EXPECT_THAT(errorTraces(), ElementsAre("sign '=' not exist in line:2"));
    EXPECT_EQ(dictionary.getTxt("THIRD"), "three");
}

TEST_F(DictionaryTest, ASecondParseLeavesNothingOfTheFirst) {
    dictionary.parseAndFillDic("OLD=old\r\n");
    dictionary.parseAndFillDic("NEW=new\r\n");
    EXPECT_EQ(dictionary.getTxt("NEW"), "new");
    EXPECT_EQ(dictionary.getTxt("OLD"), std::nullopt);
}

TEST_F(DictionaryTest, DecodingDropsTheByteOrderMark) {
    // Were the mark kept, it would become part of the first key and "KEY" would not be found. The
    // bytes C3 A9 are the é.
    dictionary.parseAndFillDic(decodeTextFile("\xEF\xBB\xBFKEY=caf\xC3\xA9\r\n"));
    EXPECT_EQ(dictionary.getTxt("KEY"), "café");
}

TEST_F(DictionaryTest, AMissingTextComesFromTheFallbackAfterOneTrace) {
    dictionary.parseAndFillDic("EMPTY=\r\nOWN=own\r\n");
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // the E of EMPTY would be read as part of \xBF.
    dictionary.setReserveDictionary("\xEF\xBB\xBF"
                                    "EMPTY=fallback\r\nOWN=not used\r\n");
    EXPECT_EQ(dictionary.getTxt("OWN"), "own");
    EXPECT_EQ(dictionary.getTxt("EMPTY"), "fallback");
    // OWN leaves no trace, as its own text is found and the reserve is not asked. EMPTY leaves
    // one, for the first dictionary alone.
    EXPECT_THAT(errorTraces(), ElementsAre("::getTxt text is absent: EMPTY"));
}

TEST_F(DictionaryTest, AKeyThatNeitherHoldsGivesTwoTracesAndNoText) {
    dictionary.setReserveDictionary("OTHER=x\r\n");
    EXPECT_EQ(dictionary.getTxt("NOWHERE"), std::nullopt);
    // The same line twice: one for the parsed dictionary, which is empty here, and one for the
    // reserve.
    EXPECT_THAT(errorTraces(),
                ElementsAre("::getTxt text is absent: NOWHERE", "::getTxt text is absent: NOWHERE"));
}

TEST_F(DictionaryTest, ASecondFallbackReplacesTheFirst) {
    dictionary.setReserveDictionary("KEY=first\r\n");
    // Nothing was parsed into the main dictionary, so the answer can only come from the reserve.
    dictionary.setReserveDictionary("KEY=second\r\n");
    EXPECT_EQ(dictionary.getTxt("KEY"), "second");
}

TEST_F(DictionaryTest, TheCheckTracesRepeatsGapsAndUselessTexts) {
    dictionary.parseAndFillDic("GOOD=yes\r\nEMPTY=\r\nSTRAY=no one asks\r\n");
    // The list stands for the keys the program uses. GOOD is in it twice, EMPTY has a line but no
    // text, ABSENT has no line, and STRAY has a text but is not in the list; each gives one trace,
    // in no promised order.
    dictionary.checkForError({"GOOD", "EMPTY", "GOOD", "ABSENT"});
    EXPECT_THAT(errorTraces(), testing::UnorderedElementsAre(
                                   "same constant value: GOOD GOOD", "text absent for constant: EMPTY",
                                   "text absent for constant: ABSENT", "useless text: STRAY"));
}

} // namespace
} // namespace brimlo
