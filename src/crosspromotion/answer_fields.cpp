/*
 * Reads JSON answers so that a wrong shape gives defaults instead of exceptions. `parseAnswer`
 * runs a `Limiter` beside the parser, which drops surplus entries as they are read and refuses an
 * answer nested too deeply. The field readers then look values up through `fieldOf`, where a
 * missing field and a parent that is no object both read as null. `checkedGameSet` builds on them
 * to bring a set's list and its total into agreement.
 */
#include "crosspromotion/answer_fields.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace brimlo {

namespace {

// Lets `fieldOf` return a reference even when there is no field; it has to outlive the callers,
// hence the namespace scope.
const Json NONE;
/// Deeper than any answer or cached file of the service.
constexpr int DEEPEST = 32;
constexpr std::size_t LONGEST_EXCERPT = 200;
/// The bytes that go on with a character of UTF-8 rather than start one.
constexpr std::uint8_t UTF8_LEAD_MASK = 0xC0;
constexpr std::uint8_t UTF8_CONTINUATION = 0x80;

// Fractions are cut off, so 3.9 gives 3. The text "12" gives 12, while "12px", the empty text and
// 1e12 give nothing.
std::optional<int> wholeNumber(const Json& value) {
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return int(number);
        return std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Checked before the cast, because converting a double that does not fit into `int` is
        // undefined.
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

/// Counts the entries of each open list and the members of each open object while an answer is parsed.
class Limiter {
public:
    // `depth` is the number of containers around the event. Returning false drops that value while
    // the parser reads on, whereas too great a depth is only noted here and makes `parseAnswer`
    // refuse the whole text.
    bool admit(int depth, Json::parse_event_t event) {
        using Event = Json::parse_event_t;
        if (depth > DEEPEST)
            m_tooDeep = true;
        switch (event) {
        case Event::object_start:
        case Event::array_start: {
            const bool kept = counted(depth, false);
            // Cuts away levels left over from earlier siblings, so the new container always lands
            // at index `depth`, where its contents, one level deeper, look for it.
            m_open.resize(std::size_t(depth));
            m_open.push_back({event == Event::array_start, 0});
            return kept;
        }
        case Event::object_end:
        case Event::array_end:
            m_open.resize(std::size_t(std::max(depth, 0)));
            return true;
        case Event::key:
            return counted(depth, true);
        case Event::value:
            return counted(depth, false);
        }
        return true;
    }
    bool tooDeep() const { return m_tooDeep; }

private:
    struct Open {
        bool list;
        std::size_t count;
    };

    /// An entry of the list that is open at `depth`, or a member (its key) of the object.
    bool counted(int depth, bool key) {
        // The outermost value has no parent to be counted in.
        if (depth <= 0 || std::size_t(depth) > m_open.size())
            return true;
        Open& parent = m_open[std::size_t(depth) - 1];
        // A member is counted once, at its key; the value that follows in an object matches here
        // and passes uncounted.
        if (parent.list == key)
            return true;
        // Counts before comparing, so the 100th entry of a list is kept and the 101st dropped.
        return ++parent.count <= (parent.list ? MOST_LISTED : MOST_MEMBERS);
    }

    std::vector<Open> m_open;
    bool m_tooDeep = false;
};

} // namespace

std::optional<Json> parseAnswer(std::string_view text) {
    Limiter limiter;
    Json value = Json::parse(
        text, [&limiter](int depth, Json::parse_event_t event, Json&) { return limiter.admit(depth, event); },
        /*allow_exceptions=*/false);
    if (value.is_discarded() || limiter.tooDeep())
        return std::nullopt;
    return value;
}

std::string_view startOf(std::string_view text, std::size_t longest) {
    if (text.size() <= longest)
        return text;
    // Steps back while the first byte to be cut off continues a character. Cutting "aé", three
    // bytes, at 2 would split the é, so the end moves to 1 and "a" remains.
    std::size_t end = longest;
    while (end > 0 && (std::uint8_t(text[end]) & UTF8_LEAD_MASK) == UTF8_CONTINUATION)
        --end;
    return text.substr(0, end);
}

std::string excerptOf(std::string_view text) {
    if (text.size() <= LONGEST_EXCERPT)
        return std::string(text);
    return std::string(startOf(text, LONGEST_EXCERPT)) + "... (" + std::to_string(text.size()) + " bytes)";
}

// The reference points into `object` or to the shared null, so it must not be kept longer than the
// object.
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
        // Measures the games kept, so entries that are no objects do not use up places.
        if (kept.size() == MOST_GAMES)
            break;
        if (game.is_object())
            kept.push_back(game);
    }
    // Held to the games kept, not to those sent: a total of 500 with 40 usable games becomes 40.
    const int total = std::clamp(integerOf(set, "total"), 0, int(kept.size()));
    // Starts from a copy so that the set's other members are carried over.
    Json checked = set;
    checked["games"] = std::move(kept);
    checked["total"] = total;
    return checked;
}

} // namespace brimlo
