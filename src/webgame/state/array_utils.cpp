/*
 * Matches numbers with the texts that spell them, and searches lists by that match. `container`
 * runs `looselyEqual` down a list, and `getIndex` and `deleteItem` both go through it, so a change
 * to the matching reaches all of them.
 */
#include "webgame/state/array_utils.h"

#include "runtime/runtime.h"

#include <charconv>

namespace brimlo::ArrayUtils {

namespace {

/// The number that the whole text spells, if it spells one.
std::optional<double> spelledNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // The parse skips no leading space and takes no plus sign, and it must end at the last
    // character: "3.0" matches 3, but " 3", "+3" and "3px" match no number.
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    if (text.empty() || problem != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

bool numberEqualsText(const Json& number, const Json& text) {
    return number.is_number() && text.is_string() &&
           spelledNumber(text.get<std::string>()) == number.get<double>();
}

} // namespace

bool looselyEqual(const Json& a, const Json& b) {
    return a == b || numberEqualsText(a, b) || numberEqualsText(b, a);
}

int container(const Json& list, const Json& item) {
    if (!list.is_array())
        return -1;
    for (std::size_t index = 0; index < list.size(); ++index)
        if (looselyEqual(list[index], item))
            return int(index);
    return -1;
}

int getIndex(const Json& array, const Json& item) {
    return container(array, item);
}

std::optional<Json> deleteItem(Json& array, const Json& item) {
    const int index = container(array, item);
    if (index < 0)
        return std::nullopt;
    // Copied out before the erase, which destroys the element.
    Json removed = Json::array({array[std::size_t(index)]});
    array.erase(std::size_t(index));
    return removed;
}

double randomShare() {
    return runtime().random();
}

} // namespace brimlo::ArrayUtils
