// The letter-case rules that a caption can ask for when it is bound to a key.
#pragma once

#include <string>
#include <string_view>

namespace brimlo {

namespace CaseRule {
inline constexpr std::string_view CASE_UP = "caseUp";
inline constexpr std::string_view CASE_LOW = "caseLow";
inline constexpr std::string_view CASE_NO = "caseNo";
inline constexpr std::string_view CASE_UP_FIRST_ALL = "caseUpFirstAll";
inline constexpr std::string_view CASE_UP_FIRST = "caseUpFirst";
} // namespace CaseRule

/// Any rule it does not know leaves the text as it is. Only the space separates words.
std::string applyCaseRule(std::string_view text, std::string_view rule);

} // namespace brimlo
