// Case mapping and character counting for UTF-8 text. A character is one Unicode code point.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brimlo {

/// Replaces broken sequences and NUL bytes by U+FFFD. The other functions do so with their input, too.
std::string validUtf8(std::string_view text);

/// Unicode's default mapping, whatever the user's locale: "ß" gives "SS", and "i" always "I".
std::string toUpperCase(std::string_view text);
std::string toLowerCase(std::string_view text);

int characterCount(std::string_view text);
/// The longest start of the text that holds whole characters and at most `limit` bytes.
std::string_view firstBytes(std::string_view text, std::size_t limit);
std::vector<std::string> splitCharacters(std::string_view text);
/// U+FFFD for a number that is no character.
std::string encodeUtf8(char32_t character);

} // namespace brimlo
