// How a consent script's text is cut up: its named entries, balanced pairs, command lists and the words
// on either side of an operator. Pure text work; what the pieces mean is the engine's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimlo::consent {

constexpr std::size_t NO_LIMIT = std::string_view::npos;

/// A parameter NAME:'value' (the text between the quotes) or an object NAME:{body} (inside the braces).
struct ScriptEntry {
    std::string name;
    std::string text;
};

/// Every quoted value of the text in order, braces not looked at. A quote that is never closed is no entry.
/// At most `limit` entries are taken: the rest of the text is not read.
std::vector<ScriptEntry> parameters(std::string_view text, std::size_t limit = NO_LIMIT);
/// The outermost braced bodies in order, quotes not looked at. A "}" outside a body is ignored, and a
/// body that is never closed is no entry. At most `limit` entries are taken.
std::vector<ScriptEntry> objects(std::string_view text, std::size_t limit = NO_LIMIT);

/// The positions of an opening character and its closing one.
struct Pair {
    std::size_t open;
    std::size_t close;

    std::string_view inside(std::string_view text) const { return text.substr(open + 1, close - open - 1); }
};
/// The first opening character at or after `from` and the closing one that brings the depth back to 0;
/// closings before the first opening are ignored. Nothing when the depth never comes back.
std::optional<Pair> balancedPair(std::string_view text, char open, char close, std::size_t from = 0);

/// The pieces of a command list: each ends at a ";" or takes a block and the character after its "]";
/// the character after each piece is not looked at, and text after the last piece is dropped.
std::vector<std::string_view> cutCommandList(std::string_view list);

/// The word just before the operator at `position`, blanks before the operator passed over.
std::string_view leftWord(std::string_view text, std::size_t position);
/// The word that starts at `position`, blanks passed over first.
std::string_view rightWord(std::string_view text, std::size_t position);

/// The start of a text for a trace line: at most `bytes` of it, never cut inside a character, with line
/// breaks and other control characters shown as blanks, and "..." when something was left out.
std::string excerpt(std::string_view text, std::size_t bytes = 80);

} // namespace brimlo::consent
