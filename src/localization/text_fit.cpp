#include "localization/text_fit.h"

#include "runtime/text/unicode.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace brimlo {
namespace {

constexpr int MAX_REDUCTIONS = 100;
/// What a word too wide for the box adds to the line count, so that such a size never passes.
constexpr int BROKEN_WORD_PENALTY = 1000;
/// Room that the box keeps around the text's measures.
constexpr double BOX_MARGIN = 5;
constexpr double SQUEEZED_WIDTH_FACTOR = 1.1;
constexpr std::array SQUEEZED_PERCENTS{75L, 80L};

int boxWidth(const TextField& field) {
    return int(field.contentBounds().width);
}

int boxHeight(const TextField& field) {
    return int(field.contentBounds().height);
}

/// The outline is stroked around every glyph, so it reaches past the text's advance on both sides; counting
/// it keeps an outlined caption off the art beside its box.
double drawnWidth(const TextField& field, double widthFactor) {
    return field.textWidth() * widthFactor + 2 * field.outline().width;
}

int measure(const TextField& field, double widthFactor) {
    return int(drawnWidth(field, widthFactor));
}

bool fits(const TextField& field, int lines, const FitRequest& request) {
    return lines <= request.maxLine && field.textHeight() + BOX_MARGIN <= boxHeight(field) &&
           drawnWidth(field, request.widthFactor) + BOX_MARGIN <= boxWidth(field);
}

/// A caption from outside is cut to this many bytes before it is fitted: no box on the screen shows more.
constexpr std::size_t LONGEST_CAPTION = 4096;
/// Up to this many characters a line is measured after each character, as the field would break it itself;
/// a longer one is measured by halving, which takes its width to grow with its length.
constexpr std::size_t MEASURED_ONE_BY_ONE = 64;

/// The working text of one line count: the characters appended so far, with breaks put in. The field shows
/// it as wide as its widest paragraph, and the paragraphs are measured apart, so that appending a character
/// measures only the last one again.
class LineBreaker {
public:
    LineBreaker(const TextField& field, std::string_view text, double widthFactor, int width)
        : m_field(field),
          m_characters(splitCharacters(text)),
          m_widthFactor(widthFactor),
          m_width(width),
          m_firstKana(std::ranges::find_if(m_characters, TextLayout::hasKana) - m_characters.begin()) {}

    /// Counts until the end of the text or until the count passes `limit`.
    int count(int limit) {
        int lines = 1;
        while (lines <= limit && appendUntilTooWide())
            lines += breakLine();
        return lines;
    }

    /// The working text as the field last showed it: a break put in after the last character never
    /// reached it.
    std::string text() const {
        if (!m_unshownBreak)
            return joined(0, m_end);
        return joined(0, m_unshownBreak->at) + m_unshownBreak->character +
               joined(m_unshownBreak->at + 1, m_end);
    }

private:
    struct Replaced {
        std::size_t at;
        std::string character;
    };

    struct Paragraph {
        std::size_t begin;
        std::size_t end;
        int width;
    };

    std::string joined(std::size_t begin, std::size_t end) const {
        return std::accumulate(m_characters.begin() + std::ptrdiff_t(begin),
                               m_characters.begin() + std::ptrdiff_t(end), std::string());
    }

    /// The field's fonts follow the kana of the whole text it shows, here the first `end` characters.
    Ideographs ideographsUpTo(std::size_t end) const {
        return end > m_firstKana ? Ideographs::Japanese : Ideographs::Chinese;
    }

    int measure(std::size_t begin, std::size_t end, Ideographs ideographs) const {
        const double textWidth = m_field.layoutOf(joined(begin, end), ideographs).width();
        return int(textWidth * m_widthFactor + 2 * m_field.outline().width);
    }

    bool tooWide() const {
        return std::max(m_widest, measure(m_current, m_end, ideographsUpTo(m_end))) > m_width;
    }

    /// True when a character made the text too wide; it is then the last one of the working text.
    bool appendUntilTooWide() {
        while (m_end < m_characters.size()) {
            if (m_end - m_current >= MEASURED_ONE_BY_ONE && m_widest <= m_width && lengthensLine(m_end)) {
                if (appendByHalving())
                    return true;
                continue;
            }
            appendOne();
            if (tooWide())
                return true;
        }
        return false;
    }

    /// A character that only makes the last paragraph longer, in the same fonts.
    bool lengthensLine(std::size_t at) const { return m_characters[at] != "\n" && at != m_firstKana; }

    void appendOne() {
        m_unshownBreak.reset();
        const std::size_t at = m_end++;
        if (m_characters[at] == " ")
            m_spaces.push_back(at);
        if (at == m_firstKana)
            remeasureParagraphs();
        if (m_characters[at] == "\n") {
            completeParagraph(m_current, at);
            m_current = m_end;
        }
    }

    /// Finds the first character that makes the last paragraph too wide among those that only lengthen it,
    /// taking its width to grow with it: steps that double, then halves. False when none does.
    bool appendByHalving() {
        std::size_t last = m_end;
        while (last < m_characters.size() && lengthensLine(last))
            ++last;
        const Ideographs ideographs = ideographsUpTo(m_end);
        auto wideAt = [&](std::size_t end) { return measure(m_current, end, ideographs) > m_width; };
        std::size_t narrow = m_end;
        std::size_t wide = last + 1;
        for (std::size_t step = 1; narrow < last;) {
            const std::size_t probe = std::min(narrow + step, last);
            if (wideAt(probe)) {
                wide = probe;
                break;
            }
            narrow = probe;
            step *= 2;
        }
        while (wide <= last && wide - narrow > 1) {
            const std::size_t middle = narrow + (wide - narrow) / 2;
            (wideAt(middle) ? wide : narrow) = middle;
        }
        const std::size_t end = std::min(wide, last);
        m_unshownBreak.reset();
        for (std::size_t at = m_end; at < end; ++at)
            if (m_characters[at] == " ")
                m_spaces.push_back(at);
        m_end = end;
        return wide <= last;
    }

    /// Puts a break in place of the last space, or else of the character just added.
    int breakLine() {
        if (!m_spaces.empty()) {
            const std::size_t space = m_spaces.back();
            m_spaces.pop_back();
            replace(space);
            if (space >= m_current) {
                completeParagraph(m_current, space);
                m_current = space + 1;
            } else {
                splitParagraph(space);
            }
            return 1;
        }
        if (m_characters[m_end - 1] != "\n") {
            replace(m_end - 1);
            completeParagraph(m_current, m_end - 1);
            m_current = m_end;
        }
        return 1 + BROKEN_WORD_PENALTY;
    }

    /// The field shows a break only once the next character is appended.
    void replace(std::size_t at) { m_unshownBreak = Replaced{at, std::exchange(m_characters[at], "\n")}; }

    void completeParagraph(std::size_t begin, std::size_t end) {
        const Paragraph& paragraph =
            m_paragraphs.emplace_back(begin, end, measure(begin, end, ideographsUpTo(m_end)));
        m_widest = std::max(m_widest, paragraph.width);
    }

    void splitParagraph(std::size_t at) {
        const auto found = std::prev(std::ranges::upper_bound(m_paragraphs, at, {}, &Paragraph::begin));
        const Ideographs ideographs = ideographsUpTo(m_end);
        const Paragraph tail{at + 1, found->end, measure(at + 1, found->end, ideographs)};
        *found = {found->begin, at, measure(found->begin, at, ideographs)};
        m_paragraphs.insert(std::next(found), tail);
        findWidest();
    }

    void remeasureParagraphs() {
        for (Paragraph& paragraph : m_paragraphs)
            paragraph.width = measure(paragraph.begin, paragraph.end, ideographsUpTo(m_end));
        findWidest();
    }

    void findWidest() {
        m_widest = std::numeric_limits<int>::min();
        for (const Paragraph& paragraph : m_paragraphs)
            m_widest = std::max(m_widest, paragraph.width);
    }

    const TextField& m_field;
    std::vector<std::string> m_characters; ///< breaks put in replace characters
    double m_widthFactor;
    int m_width;
    std::size_t m_firstKana;
    std::size_t m_end = 0;               ///< of the working text
    std::size_t m_current = 0;           ///< where the last paragraph begins
    std::vector<Paragraph> m_paragraphs; ///< those before the last
    int m_widest = std::numeric_limits<int>::min();
    std::vector<std::size_t> m_spaces; ///< in the working text, in order
    std::optional<Replaced> m_unshownBreak;
};

} // namespace

double screenScaleRatio(const DisplayObject& field) {
    const Matrix toScreen = field.screenMatrix();
    return toScreen.d == 0 ? 1 : toScreen.a / toScreen.d;
}

double widthFactorFor(double scaleRatio) {
    const long percent = std::lround(scaleRatio * 100);
    return std::ranges::find(SQUEEZED_PERCENTS, percent) != SQUEEZED_PERCENTS.end() ? SQUEEZED_WIDTH_FACTOR
                                                                                    : 1;
}

void fitText(TextField& field, std::string_view text, TextFormat format, const FitRequest& request) {
    text = firstBytes(text, LONGEST_CAPTION);
    const double lastSize = request.firstSize - (MAX_REDUCTIONS - 1);
    double size = request.firstSize;
    int lines = 0;
    for (int pass = 1; pass == 1 || !fits(field, lines, request); ++pass) {
        // Below the smallest size that is drawn, every size is drawn as the one that did not fit before.
        const bool drawnAsBefore = pass > 1 && size <= TextLayout::drawnSize(size) &&
                                   TextLayout::drawnSize(size) == TextLayout::drawnSize(size + 1);
        if (pass > MAX_REDUCTIONS || drawnAsBefore) {
            format.size = lastSize;
            field.setDefaultFormat(format);
            field.setText(text);
            return;
        }
        format.size = size--;
        field.setDefaultFormat(format);
        field.setText(text);
        lines = countLines(field, text, request.widthFactor, request.maxLine);
    }
}

int countLines(TextField& field, std::string_view text, double widthFactor, int limit) {
    const int width = boxWidth(field);
    field.setText(text);
    if (measure(field, widthFactor) <= width)
        return 1;
    LineBreaker breaker(field, text, widthFactor, width);
    const int lines = breaker.count(limit);
    field.setText(breaker.text());
    return lines;
}

} // namespace brimlo
