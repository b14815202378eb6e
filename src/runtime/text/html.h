// Reads the simple HTML that text fields show.
#pragma once

#include "runtime/text/styled_text.h"

namespace brimlo {

/// Knows b, strong, i, em, u, a (href), font (face, size, color), br, p and div (align), h1 to h6, ul, ol,
/// li and character references. Other tags are dropped and their content is kept, except that of script,
/// style and title. White space counts as written, so a new line in the source is one in the text.
///
/// The markup changes `base`, and `linkFormat` is laid over links. Any bytes are accepted: the work is
/// linear in their number.
StyledText parseHtml(std::string_view html, const TextFormat& base = {}, const TextFormat& linkFormat = {});

} // namespace brimlo
