/*
 * Reads consent variables by name through the privacy facade, afresh at each call, treating null
 * like unset and converting whatever type is held.
 */
#include "privacy/consent_flags.h"

#include "privacy/privacy_policy.h"

namespace brimlo::consent_flags {

std::optional<std::int32_t> integer(const std::string& name) {
    const auto value = PrivacyPolicy::INS().getGlobalValue(name);
    if (!value || consent::isNull(*value))
        return std::nullopt;
    return consent::toInt32(consent::toNumber(*value));
}

bool isTrue(const std::string& name) {
    return integer(name).value_or(0) != 0;
}

bool isOne(const std::string& name) {
    // An empty optional does not equal 1, so an unset variable gives false.
    return integer(name) == 1;
}

std::optional<std::string> text(const std::string& name) {
    const auto value = PrivacyPolicy::INS().getGlobalValue(name);
    if (!value || consent::isNull(*value))
        return std::nullopt;
    return consent::toText(*value);
}

} // namespace brimlo::consent_flags
