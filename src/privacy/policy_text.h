// Prepares the text of the privacy-policy page for the viewer's text field.
#pragma once

#include <string>
#include <string_view>

namespace brimlo {

/// Tidies the page's markup for the field and keeps its body: a fixed number of rounds each shorten the
/// first double blank, drop the first tab, fold the first double line break and drop the first line
/// break; then the text from the first "<body>" to just after the first "</body>" is kept (from the start
/// without the one, to the end without the other).
std::string preparePolicyText(std::string_view page);

} // namespace brimlo
