#include "privacy/policy_text.h"

namespace brimlo {
namespace {

/// The page's own markup is tidied by this many first occurrences, not all of them: the field shows the
/// rest as the page wrote it.
constexpr int TIDY_ROUNDS = 500;
constexpr std::string_view BODY_START = "<body>";
constexpr std::string_view BODY_END = "</body>";
constexpr std::string_view LINE_BREAK = "<br />";
constexpr std::string_view DOUBLE_LINE_BREAK = "<br /><br />";

void replaceFirst(std::string& text, std::string_view what, std::string_view with) {
    const std::size_t at = text.find(what);
    if (at != std::string::npos)
        text.replace(at, what.size(), with);
}

} // namespace

std::string preparePolicyText(std::string_view page) {
    std::string text(page);
    for (int round = 0; round < TIDY_ROUNDS; ++round) {
        // Two blanks become one: dropping both would run the words around them together.
        replaceFirst(text, "  ", " ");
        replaceFirst(text, "\t", "");
        replaceFirst(text, DOUBLE_LINE_BREAK, LINE_BREAK);
        replaceFirst(text, LINE_BREAK, "");
    }
    const std::size_t start = text.find(BODY_START);
    if (start != std::string::npos)
        text.erase(0, start);
    const std::size_t end = text.find(BODY_END);
    if (end != std::string::npos)
        text.erase(end + BODY_END.size());
    return text;
}

} // namespace brimlo
