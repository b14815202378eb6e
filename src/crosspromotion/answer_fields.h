// Reading the cross-promotion server's answers without trusting their shape: fields of the wrong type
// read as defaults, and sets are cut to the games that are there.
#pragma once

#include "runtime/core/json.h"

#include <optional>
#include <string>
#include <string_view>

namespace brimlo {

/// A text as it stands, a number in decimal; anything else is the empty text.
std::string textOf(const Json& object, std::string_view field);
/// A whole number, or a text of one; anything else is `fallback`.
int integerOf(const Json& object, std::string_view field, int fallback = 0);
/// Present and not absent, null, false, 0 or empty.
bool countsAsTrue(const Json& object, std::string_view field);

/// A set of games (`total` and `games`): an object whose `games` is an array, with its `total` (0 when
/// missing) held to 0 ... the number of games, and its entries that are not objects dropped. Nothing
/// when `set` is no such object.
std::optional<Json> checkedGameSet(const Json& set);
/// `field` of an object, or null.
const Json& fieldOf(const Json& object, std::string_view field);

} // namespace brimlo
