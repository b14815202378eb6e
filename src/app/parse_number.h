// Strict reading of a number that a person typed.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace brimlo {

/// Nothing unless the whole text is a decimal number from `lowest` to `highest`.
template <class Number>
std::optional<Number> parseNumber(std::string_view text, Number lowest, Number highest) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc{} && stop == end && value >= lowest && value <= highest)
        return value;
    return std::nullopt;
}

} // namespace brimlo
