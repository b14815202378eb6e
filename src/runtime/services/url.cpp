/*
 * Builds query strings and judges addresses with functions that share no state. `withQuery` goes
 * through `encodeParameters` to `percentEncode`, so names and values are escaped before the "="
 * and "&" between them are added. The judging functions take the scheme from a scan of the text,
 * and the host and user name from curl's URL parser.
 */
#include "runtime/services/url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <stdexcept>

namespace brimlo {

namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// Addresses are judged by the parser that will later fetch them, so the two cannot disagree on the host.
std::optional<std::string> partOf(std::string_view url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK)
        return std::nullopt;
    // The characters are copied into the result before the temporary owner passes them to
    // `curl_free`.
    return CurlText(text, curl_free).get();
}

bool isLoopbackHost(std::string_view host) {
    // The test for digits and dots keeps a name such as "127.example.com" from counting as
    // loopback.
    const bool numeric = host.find_first_not_of("0123456789.") == std::string_view::npos;
    return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

} // namespace

std::string percentEncode(std::string_view text) {
    // Given a length of 0, curl would measure the text with `strlen`, and a view need not end in a
    // NUL.
    if (text.empty())
        return {};
    const CurlText encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!encoded)
        throw std::length_error("text too long for an address");
    return encoded.get();
}

std::string encodeParameters(const UrlParameters& parameters) {
    std::string encoded;
    for (const auto& [name, value] : parameters) {
        if (!encoded.empty())
            encoded += '&';
        encoded += percentEncode(name) + '=' + percentEncode(value);
    }
    return encoded;
}

std::string withQuery(std::string_view url, const UrlParameters& parameters) {
    if (parameters.empty())
        return std::string(url);
    // Without a "#" this is the whole length, and the piece appended last is empty. "/a?x=1#top"
    // with b=2 becomes "/a?x=1&b=2#top", as a query has to stand before the fragment.
    const std::size_t fragmentStart = std::min(url.find('#'), url.size());
    std::string address(url.substr(0, fragmentStart));
    if (address.find('?') == std::string::npos)
        address += '?';
    else if (!address.ends_with('?') && !address.ends_with('&'))
        address += '&';
    return address.append(encodeParameters(parameters)).append(url.substr(fragmentStart));
}

std::string urlScheme(std::string_view url) {
    // A colon behind "/", "?" or "#" is no scheme's end: "/a:b" gives an empty result.
    const std::size_t end = url.find_first_of(":/?#");
    if (end == std::string_view::npos || url[end] != ':')
        return {};
    return lowerCase(std::string(url.substr(0, end)));
}

bool hasOnlyUrlCharacters(std::string_view url) {
    return std::ranges::none_of(url, [](unsigned char c) { return c == ' ' || std::iscntrl(c); });
}

bool isLoopbackUrl(std::string_view url) {
    const std::string scheme = urlScheme(url);
    return (scheme == "http" || scheme == "https") &&
           isLoopbackHost(lowerCase(partOf(url, CURLUPART_HOST).value_or("")));
}

bool isValidSite(std::string_view url) {
    // The character test also refuses an embedded NUL, at which the C string given to curl would
    // end.
    const bool plain = hasOnlyUrlCharacters(url) && url.find_first_of("?#") == std::string_view::npos &&
                       partOf(url, CURLUPART_HOST) && !partOf(url, CURLUPART_USER);
    return plain && (urlScheme(url) == "https" || isLoopbackUrl(url));
}

} // namespace brimlo
