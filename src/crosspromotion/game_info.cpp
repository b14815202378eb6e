#include "crosspromotion/game_info_fields.h"
#include "crosspromotion/more_games_app.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace brimlo {

namespace {

using Limits = std::numeric_limits<int>;

std::optional<int> fromNumber(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number > std::uint64_t(Limits::max()) ? std::nullopt : std::optional(int(number));
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number < Limits::min() || number > Limits::max() ? std::nullopt : std::optional(int(number));
    }
    const double number = value.get<double>();
    if (!std::isfinite(number) || number < Limits::min() || number > Limits::max())
        return std::nullopt;
    return int(number);
}

/// A server may send a number as its decimal text.
std::optional<int> fromText(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::string textOf(const Json& object, std::string_view name) {
    const auto found = object.find(name);
    if (found == object.end())
        return {};
    if (found->is_string())
        return found->get<std::string>();
    if (found->is_number_integer())
        return found->dump();
    return {};
}

int digitAt(std::string_view date, std::size_t position) {
    if (position >= date.size())
        return 0;
    const char character = date[position];
    return character >= '0' && character <= '9' ? character - '0' : 0;
}

} // namespace

std::optional<int> integerOf(const Json& value) {
    if (value.is_number())
        return fromNumber(value);
    if (value.is_string())
        return fromText(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<int> integerField(const Json& object, std::string_view name) {
    if (!object.is_object())
        return std::nullopt;
    const auto found = object.find(name);
    return found == object.end() ? std::nullopt : integerOf(*found);
}

std::optional<GameKey> GameKey::parse(std::string_view key) {
    const auto split = key.find('_');
    if (split == std::string_view::npos)
        return std::nullopt;
    const auto campaign = fromText(key.substr(0, split));
    const auto game = fromText(key.substr(split + 1));
    if (!campaign || !game)
        return std::nullopt;
    return GameKey{*campaign, *game};
}

std::optional<GameKey> GameKey::of(const Json& object) {
    const auto campaign = integerField(object, "campaign_id");
    const auto game = integerField(object, "id_game");
    if (!campaign || !game)
        return std::nullopt;
    return GameKey{*campaign, *game};
}

std::string GameKey::text() const {
    return std::to_string(campaign) + "_" + std::to_string(game);
}

std::string GameKey::folder() const {
    return std::to_string(campaign) + "/" + std::to_string(game) + "/";
}

MoreGamesApp::GameInfo MoreGamesApp::GameInfo::fromJson(const Json& object) {
    GameInfo info;
    if (!object.is_object())
        return info;
    const auto loaded = object.find("icon_loaded");
    info.icon_loaded = loaded != object.end() && loaded->is_boolean() && loaded->get<bool>();
    info.campaign_id = integerField(object, "campaign_id").value_or(0);
    info.id_game = integerField(object, "id_game").value_or(0);
    info.title = textOf(object, "title");
    info.icon_url = textOf(object, "icon_url");
    info.icon_last_update = textOf(object, "icon_last_update");
    info.market_url = textOf(object, "market_url");
    // A badge flag may come as a Boolean.
    const auto badge = object.find("featured");
    info.featured = badge != object.end() && badge->is_boolean()
                        ? int(badge->get<bool>())
                        : integerField(object, "featured").value_or(0);
    info.priority = integerField(object, "priority").value_or(0);
    return info;
}

Json MoreGamesApp::GameInfo::toJson() const {
    return {{"icon_bmp", nullptr},
            {"icon_loaded", icon_loaded},
            {"icon_load_try", icon_load_try},
            {"icon_load_timer", icon_load_timer},
            {"campaign_id", campaign_id},
            {"id_game", id_game},
            {"title", title},
            {"icon_url", icon_url},
            {"icon_last_update", icon_last_update},
            {"market_url", market_url},
            {"featured", featured},
            {"priority", priority}};
}

std::string MoreGamesApp::GameInfo::key() const {
    return GameKey{campaign_id, id_game}.text();
}

bool isNewVersion(std::string_view newDate, std::string_view oldDate) {
    for (std::size_t position = 0; position < newDate.size(); ++position) {
        const int newer = digitAt(newDate, position);
        const int older = digitAt(oldDate, position);
        if (newer != older)
            return newer > older;
    }
    return false;
}

} // namespace brimlo
