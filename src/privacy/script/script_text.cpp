#include "privacy/script/script_text.h"

#include <algorithm>

namespace brimlo::consent {
namespace {

constexpr std::size_t NONE = std::string_view::npos;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool endsWord(char c) {
    return isBlank(c) || c == ';';
}

bool endsName(char c) {
    return c == ',' || isBlank(c);
}

/// Names are read backwards from an entry's opening: the leftmost ":" of the run that reaches back from
/// the nearest ":" to a comma or blank ends the name, and that comma or blank begins it. Openings are asked
/// for in order, so the marks are followed forward once through the text, in constant memory, instead of
/// being scanned back for each entry or indexed for each character.
class NameReader {
public:
    explicit NameReader(std::string_view text) : m_text(text) {}

    /// `opening` is never before the one asked for last.
    std::string nameBefore(std::size_t opening) {
        for (; m_scanned < opening; ++m_scanned) {
            const char c = m_text[m_scanned];
            if (endsName(c)) {
                m_breakAt = m_scanned;
                m_firstColonAfterBreak = NONE;
            } else if (c == ':') {
                if (m_firstColonAfterBreak == NONE)
                    m_firstColonAfterBreak = m_scanned;
                m_nameStart = m_breakAt == NONE ? 0 : m_breakAt + 1;
                m_nameEnd = m_firstColonAfterBreak;
            }
        }
        if (m_nameEnd == NONE)
            return {};
        return std::string(m_text.substr(m_nameStart, m_nameEnd - m_nameStart));
    }

private:
    std::string_view m_text;
    std::size_t m_scanned = 0;
    std::size_t m_breakAt = NONE;              ///< the last comma or blank so far
    std::size_t m_firstColonAfterBreak = NONE; ///< the first ":" after it
    std::size_t m_nameStart = 0;               ///< the name that the nearest ":" so far ends
    std::size_t m_nameEnd = NONE;
};

/// Where each "[" of a list closes, found once for the whole list.
std::vector<std::size_t> closingOfEachOpening(std::string_view text) {
    std::vector<std::size_t> closing(text.size(), NONE);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[') {
            open.push_back(i);
        } else if (text[i] == ']' && !open.empty()) {
            closing[open.back()] = i;
            open.pop_back();
        }
    }
    return closing;
}

} // namespace

std::vector<ScriptEntry> parameters(std::string_view text, std::size_t limit) {
    NameReader names(text);
    std::vector<ScriptEntry> entries;
    for (std::size_t from = 0; entries.size() < limit;) {
        const std::size_t open = text.find('\'', from);
        const std::size_t close = open == NONE ? NONE : text.find('\'', open + 1);
        if (close == NONE)
            return entries;
        entries.push_back({names.nameBefore(open), std::string(text.substr(open + 1, close - open - 1))});
        from = close + 1;
    }
    return entries;
}

std::vector<ScriptEntry> objects(std::string_view text, std::size_t limit) {
    NameReader names(text);
    std::vector<ScriptEntry> entries;
    std::size_t depth = 0;
    std::size_t open = 0;
    for (std::size_t i = 0; i < text.size() && entries.size() < limit; ++i) {
        if (text[i] == '{') {
            if (depth++ == 0)
                open = i;
        } else if (text[i] == '}' && depth > 0 && --depth == 0) {
            entries.push_back({names.nameBefore(open), std::string(text.substr(open + 1, i - open - 1))});
        }
    }
    return entries;
}

std::optional<Pair> balancedPair(std::string_view text, char open, char close, std::size_t from) {
    const std::size_t first = text.find(open, from);
    if (first == NONE)
        return std::nullopt;
    std::size_t depth = 1;
    for (std::size_t i = first + 1; i < text.size(); ++i) {
        if (text[i] == open)
            ++depth;
        else if (text[i] == close && --depth == 0)
            return Pair{first, i};
    }
    return std::nullopt;
}

std::vector<std::string_view> cutCommandList(std::string_view list) {
    const std::vector<std::size_t> closing = closingOfEachOpening(list);
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < list.size();) {
        std::size_t end = NONE; // the last character of the piece
        if (list[i] == '[') {
            // The search starts at the piece's start, whose own character was never looked at: a "["
            // there is the block's opening even though the scan passed it by.
            const std::size_t opening = list[start] == '[' ? start : i;
            if (closing[opening] != NONE)
                end = closing[opening] + 1;
        } else if (list[i] == ';') {
            end = i;
        }
        if (end == NONE) {
            ++i;
            continue;
        }
        pieces.push_back(list.substr(start, end - start + 1));
        start = end + 1;
        i = end + 2;
        if (start >= list.size())
            break;
    }
    return pieces;
}

std::string_view leftWord(std::string_view text, std::size_t position) {
    std::size_t end = position;
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    std::size_t start = end;
    while (start > 0 && !endsWord(text[start - 1]))
        --start;
    return text.substr(start, end - start);
}

std::string_view rightWord(std::string_view text, std::size_t position) {
    std::size_t start = position;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    std::size_t end = start;
    while (end < text.size() && !endsWord(text[end]))
        ++end;
    return text.substr(start, end - start);
}

std::string excerpt(std::string_view text, std::size_t bytes) {
    constexpr auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    std::size_t end = std::min(bytes, text.size());
    while (end > 0 && end < text.size() && isContinuation(text[end]))
        --end;
    std::string shown(text.substr(0, end));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return end < text.size() ? shown + "..." : shown;
}

} // namespace brimlo::consent
