#include "crosspromotion/answer_fields.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace brimlo {

namespace {

const Json NONE;

std::optional<int> wholeNumber(const Json& value) {
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return int(number);
        return std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max())
            return int(number);
        return std::nullopt;
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty())
            return number;
    }
    return std::nullopt;
}

} // namespace

const Json& fieldOf(const Json& object, std::string_view field) {
    if (!object.is_object())
        return NONE;
    const auto found = object.find(field);
    return found == object.end() ? NONE : *found;
}

std::string textOf(const Json& object, std::string_view field) {
    const Json& value = fieldOf(object, field);
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return std::to_string(value.get<std::int64_t>());
    if (value.is_number())
        return toJsonText(value);
    return {};
}

int integerOf(const Json& object, std::string_view field, int fallback) {
    return wholeNumber(fieldOf(object, field)).value_or(fallback);
}

bool countsAsTrue(const Json& object, std::string_view field) {
    const Json& value = fieldOf(object, field);
    if (value.is_null())
        return false;
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    if (value.is_string() || value.is_array() || value.is_object())
        return !value.empty();
    return true;
}

std::optional<Json> checkedGameSet(const Json& set) {
    const Json& games = fieldOf(set, "games");
    if (!games.is_array())
        return std::nullopt;
    Json kept = Json::array();
    for (const Json& game : games) {
        if (game.is_object())
            kept.push_back(game);
    }
    const int total = std::clamp(integerOf(set, "total"), 0, int(kept.size()));
    Json checked = set;
    checked["games"] = std::move(kept);
    checked["total"] = total;
    return checked;
}

} // namespace brimlo
