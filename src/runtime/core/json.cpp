#include "runtime/core/json.h"

#include <algorithm>

namespace brimlo {

namespace {

// Copying, comparing and printing a value all recurse, so a hostile text could exhaust the stack.
constexpr int MAX_DEPTH = 128;

bool fitsDepth(const Json& value, int depth) {
    const auto fitsBelow = [depth](const Json& child) { return fitsDepth(child, depth - 1); };
    return !value.is_structured() || (depth > 0 && std::all_of(value.begin(), value.end(), fitsBelow));
}

} // namespace

std::optional<Json> parseJson(std::string_view text) {
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded() || !fitsDepth(value, MAX_DEPTH))
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string toJsonText(const Json& value) {
    constexpr int NO_INDENT = -1;
    return value.dump(NO_INDENT, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

} // namespace brimlo
