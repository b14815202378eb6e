// The consent variables that the rest of the program asks about, read at the time of the call.
#pragma once

#include "privacy/script/consent_value.h"

#include <optional>
#include <string>

namespace brimlo::consent_flags {

/// An `int_` variable: nothing when unset or null.
std::optional<std::int32_t> integer(const std::string& name);
/// Set and not 0.
bool isTrue(const std::string& name);
/// Set and equal to 1.
bool isOne(const std::string& name);
/// A `str_` variable: nothing when unset or null.
std::optional<std::string> text(const std::string& name);

inline bool isCoppa() {
    return isTrue("int_coppa");
}
inline bool isCoppaEU() {
    return isTrue("int_coppa_eu");
}
inline bool isCoppaWR() {
    return isTrue("int_coppa_wr");
}
inline bool isFundingChoice() {
    return isTrue("int_fundingchoice");
}
inline bool isSkipFundingChoice() {
    return isTrue("int_skip_fundingchoice");
}
inline bool isUniqueIdAnalyticsAllowed() {
    return isTrue("int_unique_id_analytics_allowed");
}
/// "" when unset or empty.
inline std::string getContentRating() {
    return text("str_content_rating").value_or("");
}
/// Nothing when unset; "EU" marks the GDPR region.
inline std::optional<std::string> approximativeRegion() {
    return text("str_country");
}
inline std::int32_t agree() {
    return integer("int_agree").value_or(0);
}
inline std::string os() {
    return text("str_os").value_or("");
}
/// Any of the three child flags.
inline bool anyChildFlag() {
    return isCoppa() || isCoppaEU() || isCoppaWR();
}

} // namespace brimlo::consent_flags
