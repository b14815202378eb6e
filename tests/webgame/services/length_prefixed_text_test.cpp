/*
 * Round trips through a text file whose first two bytes hold the byte count, high byte first.
 * Hand-made bytes check the reader, and the writer's files are then read back through it. The
 * reader gives an empty text for a missing file but nullopt for one that ends too early.
 */
#include "webgame/services/length_prefixed_text.h"

#include "support/test_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

struct LengthPrefixedText : testing::Test {
    std::optional<std::string> readBytes(const std::string& bytes) {
        run.files.write(Folder::Storage, "cache/text.ptx", bytes);
        return readLengthPrefixedText(run.files, Folder::Storage, "cache/text.ptx");
    }

    TestRun run;
};

TEST_F(LengthPrefixedText, ReadsTheCountedBytesAndRefusesAShortFile) {
    using namespace std::string_literals;
    EXPECT_EQ(readLengthPrefixedText(run.files, Folder::Storage, "missing.ptx"), "");
    // The literal is split because a to f are hex digits and would join the \x03 escape; the s
    // suffix keeps the zero byte. The count 3 makes "def" spare.
    EXPECT_EQ(readBytes("\x00\x03"
                        "abcdef"s),
              "abc");
    EXPECT_EQ(readBytes("\x00\x00"s), "");
    EXPECT_EQ(readBytes("\x01\x00"
                        "abc"s),
              std::nullopt); // 256 bytes promised
    EXPECT_EQ(readBytes("\x00"s), std::nullopt);
}

TEST_F(LengthPrefixedText, WritesTheCountBigEndianAndKeepsTheOldFileForATooLongText) {
    const std::string text(300, 'x');
    ASSERT_TRUE(writeLengthPrefixedText(run.files, Folder::Storage, "a/b.ptx", text));
    // 300 is 1 * 256 + 44, so the bytes are 0x01 and 0x2C.
    EXPECT_EQ(run.files.read(Folder::Storage, "a/b.ptx")->substr(0, 2), std::string("\x01\x2C"));
    EXPECT_EQ(readLengthPrefixedText(run.files, Folder::Storage, "a/b.ptx"), text);
    const std::string longest(LENGTH_PREFIXED_MAX_BYTES, 'y');
    EXPECT_TRUE(writeLengthPrefixedText(run.files, Folder::Storage, "a/c.ptx", longest));
    EXPECT_EQ(readLengthPrefixedText(run.files, Folder::Storage, "a/c.ptx"), longest);
    // One byte over the limit is refused before the stored 300 characters are touched.
    EXPECT_FALSE(writeLengthPrefixedText(run.files, Folder::Storage, "a/b.ptx", longest + "y"));
    EXPECT_EQ(readLengthPrefixedText(run.files, Folder::Storage, "a/b.ptx"), text);
    EXPECT_FALSE(writeLengthPrefixedText(run.files, Folder::Storage, "../outside.ptx", "z"));
}

} // namespace
} // namespace brimlo
