/*
 * Checks the shipped text files of two prefixes in every language of LANGUAGE_TABLE. Each file is
 * first tested as raw bytes, then decoded, parsed into a dictionary and asked for its keys, where
 * a new trace counts as a failure. A second test reads the files of one prefix again for the order
 * of their keys.
 */
#include "localization/language_table.h"
#include "localization/loc_zentiq.h"
#include "localization/localization_gametitle.h"
#include "localization_fixture.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view END_LINE = "// end of document DO NOT REMOVE THAT LINE";

struct Dictionary : LocalizationDictionary {
    using LocalizationDictionary::checkForError;
    using LocalizationDictionary::parseAndFillDic;
};

// The two keys skipped here may be missing from a file without failing the test, while the key
// added last is required.
std::vector<std::string> gameKeys() {
    std::vector<std::string> keys;
    for (std::string_view key : LocalizationGAMETITLE::VOCABULARY)
        if (key != LocalizationGAMETITLE::IDS_TR_GAMENAME && key != LocalizationGAMETITLE::IDS_TR_BONUS)
            keys.emplace_back(key);
    keys.emplace_back("IDS_TR_NETWORK_CONNECTION_FAILED");
    return keys;
}

struct ShippedFile {
    std::string_view prefix;
    LanguageRow row;
};

std::vector<ShippedFile> shippedFiles() {
    std::vector<ShippedFile> files;
    for (std::string_view prefix : {LocalizationGAMETITLE::FILE_PREFIX, LocZENTIQ::FILE_PREFIX})
        for (const LanguageRow& row : LANGUAGE_TABLE)
            files.push_back({prefix, row});
    return files;
}

void PrintTo(const ShippedFile& file, std::ostream* out) {
    *out << file.prefix << "_" << file.row.fileSuffix;
}

class ShippedTextsTest : public testing::TestWithParam<ShippedFile> {
protected:
    // Members are built in order of declaration, so the directory exists before run takes its
    // path, and it outlives run.
    TempDir dataDir;
    LanguageRun run{dataDir.path()};
};

TEST_P(ShippedTextsTest, KeepsTheFormatAndHoldsEveryKeyWithText) {
    const bool game = GetParam().prefix == LocalizationGAMETITLE::FILE_PREFIX;
    const std::string bytes = readTextFile(GetParam().prefix, GetParam().row.fileSuffix);
    ASSERT_TRUE(bytes.starts_with(BYTE_ORDER_MARK));
    // Nothing may follow the end line, not even a line break.
    ASSERT_TRUE(bytes.ends_with(std::string("\r\n") + std::string(END_LINE)));
    const std::string text = decodeTextFile(bytes);
    // A lone LF among ten CR LF pairs gives 11 against 10.
    EXPECT_EQ(std::ranges::count(text, '\n'), std::ranges::count(text, '\r')) << "every line ends in CR LF";

    Dictionary dictionary;
    dictionary.parseAndFillDic(text);
    // Traces made so far, parsing included, are left out of the check below.
    const std::size_t before = run.traces().size();
    const std::vector<std::string> keys =
        game ? gameKeys() : std::vector<std::string>{"IDS_TR_MORE_GAMES", "IDS_TR_NEW", "IDS_TR_INSTALL"};
    dictionary.checkForError(keys);
    EXPECT_THAT(std::vector(run.traces().begin() + long(before), run.traces().end()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedTextsTest, testing::ValuesIn(shippedFiles()),
                         [](const testing::TestParamInfo<ShippedFile>& info) {
                             return std::string(info.param.prefix) + "_" +
                                    std::string(info.param.row.fileSuffix);
                         });

TEST(ShippedTextsTest, TheServiceFilesKeepTheirKeysInOrder) {
    TempDir dataDir;
    LanguageRun run(dataDir.path());
    for (const LanguageRow& row : LANGUAGE_TABLE) {
        const std::string text = decodeTextFile(readTextFile(LocZENTIQ::FILE_PREFIX, row.fileSuffix));
        EXPECT_TRUE(text.starts_with("IDS_TR_MORE_GAMES=")) << row.fileSuffix;
        // The leading line break ties each key to the start of a line. A missing IDS_TR_NEW gives
        // npos, the largest position, and fails.
        EXPECT_LT(text.find("\r\nIDS_TR_NEW="), text.find("\r\nIDS_TR_INSTALL=")) << row.fileSuffix;
    }
}

} // namespace
} // namespace brimlo
