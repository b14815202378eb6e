#include "localization/case_rule.h"

#include "runtime/text/unicode.h"

namespace brimlo {
namespace {

/// A word starts at a character that is not a space and follows one; the text counts as if it followed a
/// space.
std::string capitaliseWords(std::string_view text, bool everyWord) {
    std::string result;
    bool afterSpace = true;
    bool done = false;
    for (const std::string& character : splitCharacters(text)) {
        const bool space = character == " ";
        const bool starts = !space && afterSpace && !done;
        result += starts ? toUpperCase(character) : character;
        done = done || (starts && !everyWord);
        afterSpace = space;
    }
    return result;
}

} // namespace

std::string applyCaseRule(std::string_view text, std::string_view rule) {
    if (rule == CaseRule::CASE_UP)
        return toUpperCase(text);
    if (rule == CaseRule::CASE_LOW)
        return toLowerCase(text);
    if (rule == CaseRule::CASE_UP_FIRST)
        return capitaliseWords(text, false);
    if (rule == CaseRule::CASE_UP_FIRST_ALL)
        return capitaliseWords(text, true);
    return std::string(text);
}

} // namespace brimlo
