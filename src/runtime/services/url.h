// Building and judging web addresses.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brimlo {

/// Names and values, sent in this order.
using UrlParameters = std::vector<std::pair<std::string, std::string>>;

/// Escapes every byte but letters, digits and "-._~".
std::string percentEncode(std::string_view text);

/// "name=value&name=value"
std::string encodeParameters(const UrlParameters& parameters);

/// Adds the parameters to the address's query, after any that it already has.
std::string withQuery(std::string_view url, const UrlParameters& parameters);

/// In lower case; empty for a relative address.
std::string urlScheme(std::string_view url);

/// False when the text holds a space or a control character.
bool hasOnlyUrlCharacters(std::string_view url);

/// True for an http or https address on this very machine.
bool isLoopbackUrl(std::string_view url);

/// True for what may serve as the site's base address: https, or http on loopback, without a user name,
/// a query or a fragment.
bool isValidSite(std::string_view url);

} // namespace brimlo
