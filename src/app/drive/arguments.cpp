/*
 * Takes a command line apart from the left, with `m_rest` holding the unread part, trimmed at both
 * ends after each step. The words are views into the caller's text, which has to outlive them.
 */
#include "app/drive/arguments.h"

#include "app/parse_number.h"

#include <limits>
#include <utility>

namespace brimlo {

namespace {

constexpr std::string_view BLANKS = " \t\r";
constexpr double FARTHEST_COORDINATE = 1e6;

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? ""
                                           : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

template <class Number>
Number number(std::string_view word, Number lowest, Number highest) {
    if (const auto value = parseNumber(word, lowest, highest))
        return *value;
    throw BadArguments();
}

} // namespace

Arguments::Arguments(std::string_view line) : m_rest(trimmed(line)) {}

// With nothing left this returns an empty view and does not throw; the numeric readers pass that
// on to `number()`.
std::string_view Arguments::word() {
    const std::string_view first = m_rest.substr(0, m_rest.find_first_of(BLANKS));
    m_rest = trimmed(m_rest.substr(first.size()));
    return first;
}

void Arguments::none() const {
    if (!m_rest.empty())
        throw BadArguments();
}

int Arguments::count() {
    return number(text(), 0, std::numeric_limits<int>::max());
}

Point Arguments::point() {
    const double x = number(word(), -FARTHEST_COORDINATE, FARTHEST_COORDINATE);
    // The last number is read with `text()`, not `word()`: in "3 4 5" the second value is tried as
    // "4 5", so surplus words are not silently dropped.
    const double y = number(text(), -FARTHEST_COORDINATE, FARTHEST_COORDINATE);
    return {x, y};
}

std::string_view Arguments::text() {
    if (m_rest.empty())
        throw BadArguments();
    return std::exchange(m_rest, {});
}

} // namespace brimlo
