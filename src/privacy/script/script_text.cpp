#include "privacy/script/script_text.h"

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
/// the nearest ":" to a comma or blank ends the name, and that comma or blank begins it. A text holds as
/// many openings as characters, so the nearest marks are indexed once instead of scanned for each entry.
class NameReader {
public:
    explicit NameReader(std::string_view text)
        : m_text(text),
          m_colonBefore(text.size() + 1, NONE),
          m_breakBefore(text.size() + 1, NONE),
          m_colonFrom(text.size() + 1, NONE) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            m_colonBefore[i + 1] = text[i] == ':' ? i : m_colonBefore[i];
            m_breakBefore[i + 1] = endsName(text[i]) ? i : m_breakBefore[i];
        }
        for (std::size_t i = text.size(); i-- > 0;)
            m_colonFrom[i] = text[i] == ':' ? i : m_colonFrom[i + 1];
    }

    std::string nameBefore(std::size_t opening) const {
        const std::size_t nearestColon = m_colonBefore[opening];
        if (nearestColon == NONE)
            return {};
        const std::size_t breakAt = m_breakBefore[nearestColon];
        const std::size_t start = breakAt == NONE ? 0 : breakAt + 1;
        return std::string(m_text.substr(start, m_colonFrom[start] - start));
    }

private:
    std::string_view m_text;
    std::vector<std::size_t> m_colonBefore; ///< at i: the last ":" before i
    std::vector<std::size_t> m_breakBefore; ///< at i: the last comma or blank before i
    std::vector<std::size_t> m_colonFrom;   ///< at i: the first ":" at or after i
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

std::vector<ScriptEntry> parameters(std::string_view text) {
    const NameReader names(text);
    std::vector<ScriptEntry> entries;
    for (std::size_t from = 0;;) {
        const std::size_t open = text.find('\'', from);
        const std::size_t close = open == NONE ? NONE : text.find('\'', open + 1);
        if (close == NONE)
            return entries;
        entries.push_back({names.nameBefore(open), std::string(text.substr(open + 1, close - open - 1))});
        from = close + 1;
    }
}

std::vector<ScriptEntry> objects(std::string_view text) {
    const NameReader names(text);
    std::vector<ScriptEntry> entries;
    std::size_t depth = 0;
    std::size_t open = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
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

} // namespace brimlo::consent
