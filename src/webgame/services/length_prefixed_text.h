// One text to a file, behind its byte count as an unsigned 16-bit big-endian number: the form in which the
// policy cache and the cross-promotion caches keep their texts.
#pragma once

#include "platform/files.h"

#include <optional>
#include <string>
#include <string_view>

namespace brimlo {

/// The most bytes of UTF-8 that the count can name.
inline constexpr std::size_t LENGTH_PREFIXED_MAX_BYTES = 65535;

/// The text of a file's bytes; nothing when they are shorter than their count.
std::optional<std::string> decodeLengthPrefixed(std::string_view bytes);

/// The empty text when the file is missing; nothing when it cannot be read or is shorter than its count.
std::optional<std::string> readLengthPrefixedText(const Files& files, Folder folder, std::string_view path);

/// Replaces the file. False, with the old file left whole, when the text is too long for the count or the
/// write fails.
bool writeLengthPrefixedText(Files& files, Folder folder, std::string_view path, std::string_view text);

} // namespace brimlo
