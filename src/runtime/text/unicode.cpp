/*
 * Wraps GLib's UTF-8 functions for standard strings. Case mapping, counting and splitting first
 * pass their input through `validUtf8`, which also gives GLib the terminated string it needs.
 * Strings that GLib allocates go through `adopt`, which copies and frees them.
 */
#include "runtime/text/unicode.h"

#include <glib.h>

#include <array>
#include <memory>

namespace brimlo {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

std::string adopt(gchar* text) {
    // The owner frees GLib's string even if the copy throws.
    const std::unique_ptr<gchar, decltype(&g_free)> owned(text, g_free);
    return owned.get();
}

} // namespace

std::string validUtf8(std::string_view text) {
    // An empty view may hold a null pointer, which GLib does not accept.
    return text.empty() ? std::string() : adopt(g_utf8_make_valid(text.data(), gssize(text.size())));
}

// GLib gives the letter i other cases under a Turkish or Azeri locale, so ASCII is mapped apart from it.
std::string toUpperCase(std::string_view text) {
    // Read from the inside out: by the time the locale-aware call runs, no ASCII "i" is left for
    // it to map. Each temporary lives until the whole expression ends, so the `c_str()` pointers
    // hold.
    return adopt(g_utf8_strup(adopt(g_ascii_strup(validUtf8(text).c_str(), -1)).c_str(), -1));
}

std::string toLowerCase(std::string_view text) {
    return adopt(g_utf8_strdown(adopt(g_ascii_strdown(validUtf8(text).c_str(), -1)).c_str(), -1));
}

int characterCount(std::string_view text) {
    return int(g_utf8_strlen(validUtf8(text).c_str(), -1));
}

std::string_view firstBytes(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return text;
    // A byte of the form 10xxxxxx continues the character before it.
    constexpr unsigned char CONTINUATION_MASK = 0xC0;
    constexpr unsigned char CONTINUATION = 0x80;
    std::size_t end = limit;
    // `text[end]` is the first byte left out. If it continues a character, that character is cut
    // and goes entirely: "é" is C3 A9, so a limit of 1 steps back to 0 and gives an empty view.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & CONTINUATION_MASK) == CONTINUATION)
        --end;
    return text.substr(0, end);
}

std::vector<std::string> splitCharacters(std::string_view text) {
    const std::string valid = validUtf8(text);
    std::vector<std::string> characters;
    // The step is the byte length of the character just added. The loop may stop at the first NUL,
    // as `validUtf8` leaves none inside the text.
    for (const char* at = valid.c_str(); *at; at += characters.back().size())
        characters.emplace_back(at, g_utf8_find_next_char(at, nullptr) - at);
    return characters;
}

std::string encodeUtf8(char32_t character) {
    // GLib counts 0 as a valid character, so it is tested apart.
    if (character == 0 || !g_unichar_validate(character))
        character = REPLACEMENT_CHARACTER;
    std::array<char, 6> bytes{};
    return {bytes.data(), std::size_t(g_unichar_to_utf8(character, bytes.data()))};
}

} // namespace brimlo
