// Reading the cross-promotion server's answers without trusting their shape: fields of the wrong type
// read as defaults, and sets are cut to the games that are there.
#pragma once

#include "runtime/core/json.h"

#include <optional>
#include <string>
#include <string_view>

namespace brimlo {

/// The most games kept from a set of the server's, or from a cached list: more than a child scrolls
/// through, and each game costs a record, an icon and a download.
constexpr std::size_t MOST_GAMES = 100;
/// The most entries kept from any list of an answer, and members from any of its objects; what lies
/// beyond is read past without being kept.
constexpr std::size_t MOST_LISTED = MOST_GAMES;
constexpr std::size_t MOST_MEMBERS = 256;

/// An answer's JSON with every list and object held to the limits above; nothing when it is no JSON or
/// nested deeper than any answer is.
std::optional<Json> parseAnswer(std::string_view text);
/// At most `longest` bytes of the text, cut before a whole character of UTF-8.
std::string_view startOf(std::string_view text, std::size_t longest);
/// The start of an answer, for a trace or an error: a refused answer may be as long as the request cap.
std::string excerptOf(std::string_view text);

/// A text as it stands, a number in decimal; anything else is the empty text.
std::string textOf(const Json& object, std::string_view field);
/// A whole number, or a text of one; anything else is `fallback`.
int integerOf(const Json& object, std::string_view field, int fallback = 0);
/// Present and not absent, null, false, 0 or empty.
bool countsAsTrue(const Json& object, std::string_view field);

/// A set of games (`total` and `games`): an object whose `games` is an array, with its `total` (0 when
/// missing) held to 0 ... the number of games, its entries that are not objects dropped and the first
/// `MOST_GAMES` kept. Nothing when `set` is no such object.
std::optional<Json> checkedGameSet(const Json& set);
/// `field` of an object, or null.
const Json& fieldOf(const Json& object, std::string_view field);

} // namespace brimlo
