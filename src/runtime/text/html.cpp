/*
 * Turns markup into `StyledText` in one forward pass. The cutting helpers take pieces off the
 * front of a view, so what is left of the view is the reading position. `Parser` sorts the pieces
 * into comments, declarations, tags and text, and keeps a stack of open elements whose formats are
 * already merged with those around them. Text is decoded and appended in the format on top of that
 * stack, after any line break that a block tag left pending.
 */
#include "runtime/text/html.h"

#include "runtime/text/unicode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

namespace brimlo {
namespace {

constexpr std::string_view SPACES = " \t\r\n\f";
constexpr std::string_view NAME_ENDS = " \t\r\n\f/>=";
// Has no "/", so that a bare value such as a/b.html is read whole.
constexpr std::string_view BARE_VALUE_ENDS = " \t\r\n\f>";
constexpr std::string_view BULLET = "• ";

// Limits that keep a hostile page from costing more than its length.
constexpr std::size_t MAX_DEPTH = 64;
constexpr std::size_t MAX_VALUE_LENGTH = 2048;
constexpr std::size_t MAX_REFERENCE_LENGTH = 12;

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

std::string asciiLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return asciiLower(c); });
    return lower;
}

/// Drops `prefix` from the front of `text` if it is there.
bool skip(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

/// Cuts up to `count` bytes off the front of `text`.
std::string_view take(std::string_view& text, std::size_t count) {
    // `substr` clamps the count, so `npos` from a failed search takes all that is left. The
    // helpers below rely on this: an unclosed comment or quote runs to the end of the input.
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

std::string_view takeUntil(std::string_view& text, std::string_view ends) {
    return take(text, text.find_first_of(ends));
}

void skipAny(std::string_view& text, std::string_view characters) {
    take(text, text.find_first_not_of(characters));
}

void skipPast(std::string_view& text, std::string_view end) {
    take(text, text.find(end));
    skip(text, end);
}

std::optional<std::uint32_t> parseNumber(std::string_view digits, int base = 10) {
    std::uint32_t number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
    // Refuses empty text, a partial match such as "12px" and a number that overflows 32 bits.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::optional<char32_t> referencedCharacter(std::string_view name) {
    static const std::map<std::string_view, char32_t> named = {
        {"amp", U'&'},       {"lt", U'<'},     {"gt", U'>'},    {"quot", U'"'},  {"apos", U'\''},
        {"nbsp", U'\u00A0'}, {"copy", U'©'},   {"reg", U'®'},   {"trade", U'™'}, {"ndash", U'–'},
        {"mdash", U'—'},     {"hellip", U'…'}, {"lsquo", U'‘'}, {"rsquo", U'’'}, {"ldquo", U'“'},
        {"rdquo", U'”'},     {"laquo", U'«'},  {"raquo", U'»'}, {"bull", U'•'},  {"euro", U'€'}};
    // The hexadecimal prefix is tried first, since "#" alone would match it too and leave "x41" to
    // the decimal parser.
    if (skip(name, "#x") || skip(name, "#X"))
        return parseNumber(name, 16);
    if (skip(name, "#"))
        return parseNumber(name);
    const auto found = named.find(name);
    return found == named.end() ? std::nullopt : std::optional(found->second);
}

/// `text` starts after an ampersand, which stands for itself unless a known reference follows.
std::string takeReference(std::string_view& text) {
    // The semicolon must be among the first 12 bytes, so a long run of ampersands is not searched
    // to its end for each of them. For "amp; b" the length is 3, and 4 bytes are cut off.
    const std::size_t length = text.substr(0, MAX_REFERENCE_LENGTH).find(';');
    const auto character =
        length == std::string_view::npos ? std::nullopt : referencedCharacter(text.substr(0, length));
    // Nothing has been cut from `text` yet, so what follows the ampersand is read as ordinary
    // text.
    if (!character)
        return "&";
    take(text, length + 1);
    return encodeUtf8(*character);
}

/// Resolves character references and makes every line end a "\n".
std::string decode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        // The output is not read again, so an ampersand that came from a reference cannot begin
        // another. "\r\n" is tried before "\r", or it would give two line ends.
        decoded += takeUntil(text, "&\r");
        if (skip(text, "&"))
            decoded += takeReference(text);
        else if (skip(text, "\r\n") || skip(text, "\r"))
            decoded += '\n';
    }
    return decoded;
}

struct Tag {
    std::string name;
    bool closing = false;
    std::map<std::string, std::string> attributes;

    // Tells a missing attribute from an empty one. `takeTag` stores names in lower case, so
    // `attribute` must be lower case too.
    std::optional<std::string> operator[](const std::string& attribute) const {
        const auto found = attributes.find(attribute);
        return found == attributes.end() ? std::nullopt : std::optional(found->second);
    }
};

bool startsTag(std::string_view text) {
    // Works on its own copy of the view, so the caller's position stays. The "<" in "a < b" starts
    // no tag, as no letter follows it.
    if (!skip(text, "</") && !skip(text, "<"))
        return false;
    return !text.empty() && asciiLower(text.front()) >= 'a' && asciiLower(text.front()) <= 'z';
}

std::string_view takeValue(std::string_view& text) {
    skipAny(text, SPACES);
    if (!skip(text, "="))
        return {};
    skipAny(text, SPACES);
    if (!text.starts_with('"') && !text.starts_with('\''))
        return takeUntil(text, BARE_VALUE_ENDS);
    // The opening quote is also the terminator, so a ">" or the other kind of quote may stand
    // inside the value.
    const std::string_view quote = take(text, 1);
    const std::string_view value = takeUntil(text, quote);
    skip(text, quote);
    return value;
}

Tag takeTag(std::string_view& text) {
    Tag tag;
    skip(text, "<");
    tag.closing = skip(text, "/");
    tag.name = asciiLower(takeUntil(text, NAME_ENDS));
    // Each pass shortens `text`, which ends the loop on any input: a name stops at white space or
    // "=", which `takeValue` skips, at a "/", which is skipped below, or at the closing ">".
    while (!text.empty() && !skip(text, ">")) {
        const std::string name = asciiLower(takeUntil(text, NAME_ENDS));
        const std::string_view value = takeValue(text);
        // `emplace` keeps the first of repeated attributes. A value that is too long is left out,
        // not cut short.
        if (value.size() <= MAX_VALUE_LENGTH)
            tag.attributes.emplace(name, validUtf8(decode(value)));
        skip(text, "/");
    }
    return tag;
}

std::optional<Rgb> parseColor(std::string_view text) {
    constexpr std::size_t DIGITS = 6;
    const bool hexadecimal = skip(text, "#") || skip(text, "0x");
    return hexadecimal && text.size() == DIGITS ? parseNumber(text, 16) : std::nullopt;
}

/// "20" is a size; "+2" and "-2" change the current one.
std::optional<double> parseSize(std::string_view text, double current) {
    // With a current size of 12, "+2" gives 14 and "20" gives 20.
    const int sign = skip(text, "+") ? 1 : skip(text, "-") ? -1 : 0;
    const auto number = parseNumber(text);
    if (!number)
        return std::nullopt;
    return sign == 0 ? *number : current + sign * double(*number);
}

bool isHeading(std::string_view name) {
    return isOneOf(name, {"h1", "h2", "h3", "h4", "h5", "h6"});
}

bool isBlock(std::string_view name) {
    return isHeading(name) || isOneOf(name, {"p", "div", "ul", "ol", "li"});
}

double headingScale(std::string_view name) {
    constexpr std::array SCALES{1.5, 1.25, 1.1, 1.0, 1.0, 1.0};
    // "h2" picks index 1, which is 1.25. The name must have passed `isHeading`, as `at` throws for
    // an index outside the table.
    return SCALES.at(std::size_t(name.back() - '1'));
}

class Parser {
public:
    // The root's empty name matches no tag, since `startsTag` demands a letter. Neither `open` nor
    // `close` can remove it, so `format` always finds a last element.
    Parser(std::string_view html, const TextFormat& base, const TextFormat& linkFormat)
        : m_rest(html), m_linkFormat(linkFormat), m_open{{"", base}} {}

    StyledText parse() && {
        while (!m_rest.empty())
            readNext();
        return std::move(m_result);
    }

private:
    struct Element {
        std::string name;
        TextFormat format;
    };

    const TextFormat& format() const { return m_open.back().format; }

    // Text is cut at the next "<" from the second byte on. One at the very front has already
    // failed as a tag and is taken as text, so the call always moves forward.
    void readNext() {
        if (skip(m_rest, "<!--"))
            skipPast(m_rest, "-->");
        else if (skip(m_rest, "<!") || skip(m_rest, "<?"))
            skipPast(m_rest, ">");
        else if (startsTag(m_rest))
            handle(takeTag(m_rest));
        else
            write(decode(take(m_rest, m_rest.find('<', 1))));
    }

    void handle(const Tag& tag) {
        // Opening and closing tags both ask for a break, so text behind a closed block starts a
        // new line too.
        m_breakDue = m_breakDue || isBlock(tag.name);
        if (tag.name == "br")
            write("\n");
        else if (tag.closing)
            close(tag.name);
        else if (isOneOf(tag.name, {"script", "style", "title"}))
            skipContent(tag.name);
        else
            open(tag);
    }

    void open(const Tag& tag) {
        // Paragraphs and list items need no end tag.
        if (isOneOf(tag.name, {"p", "li"}) && m_open.back().name == tag.name)
            m_open.pop_back();
        // Once the stack holds 64 elements, the root included, a new one is not pushed, and its
        // text keeps the innermost format.
        const auto changes = changesOf(tag);
        if (changes && m_open.size() < MAX_DEPTH)
            m_open.push_back({tag.name, format().with(*changes)});
        // Written after the item is opened, so the bullet has the item's format and follows the
        // pending break: items "a" and "b" give "• a\n• b".
        if (tag.name == "li")
            write(BULLET);
    }

    /// Also closes what was left open inside the element.
    void close(const std::string& name) {
        // Searches from the innermost element outwards, and an end tag without a match changes
        // nothing. `base()` points one past the element found, hence the `prev`.
        const auto element = std::ranges::find(m_open.rbegin(), m_open.rend(), name, &Element::name);
        if (element != m_open.rend())
            m_open.erase(std::prev(element.base()), m_open.end());
    }

    void skipContent(const std::string& name) {
        // Passes over other end tags until one begins with `name`. If none does, the rest of the
        // input is dropped.
        do
            skipPast(m_rest, "</");
        while (!m_rest.empty() && asciiLower(m_rest.substr(0, name.size())) != name);
        skipPast(m_rest, ">");
    }

    /// Nothing for an unknown tag.
    std::optional<TextFormat> changesOf(const Tag& tag) const {
        // Relative sizes count from the surrounding text: at 12, an "h1" gives 18, and a "font" of
        // "+2" inside it gives 20.
        const double size = format().size.value_or(TextFormat::DEFAULT_SIZE);
        const auto align = textAlignNamed(asciiLower(tag["align"].value_or("")));
        if (isOneOf(tag.name, {"b", "strong"}))
            return TextFormat{.bold = true};
        if (isOneOf(tag.name, {"i", "em"}))
            return TextFormat{.italic = true};
        if (tag.name == "u")
            return TextFormat{.underline = true};
        // Without an "href" the format is empty rather than missing, so the element can still go
        // on the stack, where its own end tag finds it.
        if (tag.name == "a")
            return tag["href"] ? m_linkFormat.with({.url = tag["href"]}) : TextFormat{};
        if (tag.name == "font")
            return TextFormat{.font = tag["face"],
                              .size = parseSize(tag["size"].value_or(""), size),
                              .color = parseColor(tag["color"].value_or(""))};
        if (isHeading(tag.name))
            return TextFormat{.size = size * headingScale(tag.name), .bold = true, .align = align};
        if (isBlock(tag.name))
            return TextFormat{.align = align};
        return std::nullopt;
    }

    /// The break around a block waits for more text, so that none is left at either end.
    void write(std::string_view text) {
        const std::string& written = m_result.text();
        // The break takes the format of the text before it and so lengthens that run. White space
        // is kept, so a line end in the source between two paragraphs adds to this break and shows
        // as an empty line.
        if (m_breakDue && !written.empty() && !written.ends_with('\n'))
            m_result.append("\n", TextFormat(m_result.runs().back().format));
        m_breakDue = false;
        m_result.append(text, format());
    }

    std::string_view m_rest;
    // Like `m_rest`, this refers to the caller's data, which must outlive the parser.
    const TextFormat& m_linkFormat;
    std::vector<Element> m_open; ///< outermost first, on a nameless root that holds the base format
    StyledText m_result;
    bool m_breakDue = false;
};

} // namespace

StyledText parseHtml(std::string_view html, const TextFormat& base, const TextFormat& linkFormat) {
    return Parser(html, base, linkFormat).parse();
}

} // namespace brimlo
