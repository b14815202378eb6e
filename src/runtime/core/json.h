// JSON values; the one header through which the game reaches the JSON library.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace brimlo {

using Json = nlohmann::json;

/// Nothing for text that is not JSON, or is nested too deeply to be handled safely.
std::optional<Json> parseJson(std::string_view text);

/// Compact text. Bytes that are not UTF-8 are replaced, so it never fails.
std::string toJsonText(const Json& value);

} // namespace brimlo
