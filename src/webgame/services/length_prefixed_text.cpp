/*
 * Packs a text behind a two-byte count and unpacks it again. Reading fetches the whole file and
 * hands it to the decoder, which keeps the format's rules. Writing builds count and text in memory
 * first, so the file store gets them in one call.
 */
#include "webgame/services/length_prefixed_text.h"

namespace brimlo {
namespace {

constexpr std::size_t COUNT_BYTES = 2;
constexpr unsigned BYTE_BITS = 8;
constexpr unsigned BYTE_MASK = 0xFF;

// Needs at least two bytes. The casts keep a signed char from extending its sign: 0x01 0x90 gives
// 256 + 144 = 400.
std::size_t countOf(std::string_view bytes) {
    return std::size_t(static_cast<unsigned char>(bytes[0])) << BYTE_BITS |
           std::size_t(static_cast<unsigned char>(bytes[1]));
}

} // namespace

std::optional<std::string> readLengthPrefixedText(const Files& files, Folder folder, std::string_view path) {
    std::optional<std::string> bytes;
    try {
        bytes = files.read(folder, path);
    } catch (const FileError&) {
        return std::nullopt;
    }
    if (!bytes)
        return std::string();
    return decodeLengthPrefixed(*bytes);
}

std::optional<std::string> decodeLengthPrefixed(std::string_view bytes) {
    if (bytes.size() < COUNT_BYTES)
        return std::nullopt;
    const std::size_t count = countOf(bytes);
    // The size is at least 2 here, so the subtraction cannot wrap. Bytes beyond the count are
    // dropped.
    if (bytes.size() - COUNT_BYTES < count)
        return std::nullopt;
    return std::string(bytes.substr(COUNT_BYTES, count));
}

bool writeLengthPrefixedText(Files& files, Folder folder, std::string_view path, std::string_view text) {
    if (text.size() > LENGTH_PREFIXED_MAX_BYTES)
        return false;
    std::string bytes;
    bytes.reserve(COUNT_BYTES + text.size());
    bytes.push_back(char(text.size() >> BYTE_BITS & BYTE_MASK));
    bytes.push_back(char(text.size() & BYTE_MASK));
    bytes.append(text);
    try {
        files.write(folder, path, bytes);
    } catch (const FileError&) {
        return false;
    }
    return true;
}

} // namespace brimlo
