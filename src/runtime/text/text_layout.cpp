#include "runtime/text/text_layout.h"

#include <pango/pangocairo.h>

#include <ranges>

namespace brimlo {
namespace {

// Every text is shaped with its largest letters at this size, and then scaled. Unhinted glyphs scale
// exactly, and trying one size after another then loads no further fonts.
constexpr double SHAPING_SIZE = 64;
constexpr double MIN_SIZE = 1;
constexpr double MAX_SIZE = 1000;

// In parts of the text's size. They put capitals and ideographs in the middle of the line.
constexpr double ASCENT = 0.97;
constexpr double LINE_HEIGHT = 1.2;
constexpr double UNDERLINE_DROP = 0.1;
constexpr double UNDERLINE_THICKNESS = 0.07;

template <auto RELEASE>
struct Releaser {
    void operator()(auto* object) const { RELEASE(object); }
};

template <class T, auto RELEASE = g_object_unref>
using Handle = std::unique_ptr<T, Releaser<RELEASE>>;
using FontDescription = Handle<PangoFontDescription, pango_font_description_free>;
using Attributes = Handle<PangoAttrList, pango_attr_list_unref>;

Handle<PangoContext> makePangoContext() {
    Handle<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    // The user's locale must not choose the fonts.
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    return context;
}

PangoContext* sharedContext() {
    static const Handle<PangoContext> context = makePangoContext();
    return context.get();
}

double drawnSizeOf(const TextFormat& format) {
    return TextLayout::drawnSize(*format.size);
}

double largestSize(const StyledText& text) {
    double largest = MIN_SIZE;
    for (const StyledText::Run& run : text.runs())
        largest = std::max(largest, drawnSizeOf(run.format));
    return largest;
}

std::string fontFamilies(const std::string& font, bool japanese) {
    std::string families;
    if (font != TextFormat::SANS_FONT)
        families = font + "," + std::string(TextFormat::DEFAULT_FONT) + ",";
    return families + "Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans Thai," +
           (japanese ? "Noto Sans CJK JP" : "Noto Sans CJK SC") + ",sans-serif";
}

FontDescription describeFont(const TextFormat& format, double unit, bool japanese) {
    FontDescription font(pango_font_description_new());
    pango_font_description_set_family(font.get(), fontFamilies(*format.font, japanese).c_str());
    pango_font_description_set_absolute_size(font.get(), drawnSizeOf(format) / unit);
    pango_font_description_set_weight(font.get(), *format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font.get(), *format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return font;
}

/// Hands `attribute` over to the list.
PangoAttribute* insert(PangoAttrList* list, PangoAttribute* attribute, const StyledText::Run& run) {
    attribute->start_index = guint(run.begin);
    attribute->end_index = guint(run.end);
    pango_attr_list_insert(list, attribute);
    return attribute;
}

Attributes makeAttributes(const StyledText& text, double unit, Ideographs ideographs) {
    Attributes list(pango_attr_list_new());
    const bool japanese = ideographs == Ideographs::FromText ? TextLayout::hasKana(text.text())
                                                             : ideographs == Ideographs::Japanese;
    PangoAttribute* lastFont = nullptr;
    guint16 shade = 0;
    for (const StyledText::Run& run : text.runs()) {
        // One attribute for as long as the font stays, so that a change of colour keeps the kerning.
        const FontDescription font = describeFont(run.format, unit, japanese);
        if (lastFont &&
            pango_font_description_equal(font.get(), pango_attribute_as_font_desc(lastFont)->desc))
            lastFont->end_index = guint(run.end);
        else
            lastFont = insert(list.get(), pango_attr_font_desc_new(font.get()), run);
        // This colour is never painted. It makes Pango cut the glyphs, once shaped, where the runs meet.
        insert(list.get(), pango_attr_foreground_new(++shade, 0, 0), run);
    }
    return list;
}

/// Pango shapes what remains of a run each time it breaks a line inside it, so a long run without a space
/// would cost time in the square of its length. Cutting such runs into pieces of this many bytes keeps that
/// work to one piece a line; nobody reads the kerning across the cut of a word this long.
constexpr std::size_t LONGEST_UNCUT_RUN = 256;

bool isSpace(char byte) {
    return byte == ' ' || byte == '\n' || byte == '\t';
}

/// Marks the pieces of every long run without a space with an attribute that changes nothing but makes
/// Pango itemize them apart.
void cutLongRuns(PangoAttrList* list, const std::string& text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        if (isSpace(text[begin])) {
            ++begin;
            continue;
        }
        std::size_t end = begin;
        while (end < text.size() && !isSpace(text[end]))
            ++end;
        for (std::size_t cut = begin; end - begin > LONGEST_UNCUT_RUN && cut < end;) {
            const char* next = g_utf8_find_next_char(
                text.c_str() + std::min(cut + LONGEST_UNCUT_RUN, end - 1), text.c_str() + end);
            const std::size_t upTo = next ? std::size_t(next - text.c_str()) : end;
            PangoAttribute* piece = pango_attr_fallback_new(TRUE);
            piece->start_index = guint(cut);
            piece->end_index = guint(upTo);
            pango_attr_list_insert(list, piece);
            cut = upTo;
        }
        begin = end;
    }
}

void setColor(cairo_t* context, Rgb color) {
    const auto channel = [&](int shift) { return (color >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgb(context, channel(16), channel(8), channel(0));
}

/// Glyphs of one font and format, in the order of the screen.
struct Piece {
    PangoGlyphItem* glyphs;
    double x; ///< from the start of the line
    double width;
    double size;
    Rgb color;
    bool underline;
};

std::vector<Piece> piecesOf(const PangoLayoutLine& line, const StyledText& text, double unit) {
    std::vector<Piece> pieces;
    double x = 0;
    for (const GSList* node = line.runs; node; node = node->next) {
        auto* glyphs = static_cast<PangoGlyphItem*>(node->data);
        const TextFormat& format = text.runAt(std::size_t(glyphs->item->offset)).format;
        const double width = pango_glyph_string_get_width(glyphs->glyphs) * unit;
        pieces.push_back({glyphs, x, width, drawnSizeOf(format), *format.color, *format.underline});
        x += width;
    }
    return pieces;
}

/// A line that is too long starts at the left edge, however it is aligned.
double indentFor(TextAlign align, double spareWidth) {
    const double share = align == TextAlign::Center ? 0.5 : align == TextAlign::Right ? 1 : 0;
    return std::max(0.0, spareWidth) * share;
}

} // namespace

class TextLayout::Shaped {
public:
    Shaped(const StyledText& text, std::optional<double> wrapWidth, Ideographs ideographs)
        : m_layout(pango_layout_new(sharedContext())),
          m_unit(largestSize(text) / SHAPING_SIZE / PANGO_SCALE) {
        pango_layout_set_text(layout(), text.text().c_str(), -1);
        const Attributes attributes = makeAttributes(text, m_unit, ideographs);
        if (wrapWidth)
            cutLongRuns(attributes.get(), text.text());
        pango_layout_set_attributes(layout(), attributes.get());
        pango_layout_set_wrap(layout(), PANGO_WRAP_WORD_CHAR);
        if (wrapWidth)
            pango_layout_set_width(layout(), int(std::clamp(*wrapWidth / m_unit, 1.0, G_MAXINT / 2.0)));
    }

    PangoLayout* layout() const { return m_layout.get(); }
    /// The length of one of Pango's units.
    double unit() const { return m_unit; }

private:
    Handle<PangoLayout> m_layout;
    double m_unit;
};

struct TextLayout::Line {
    Line(PangoLayoutLine* shapedLine, const StyledText& text, double pangoUnit, double top)
        : shaped(shapedLine), unit(pangoUnit), pieces(piecesOf(*shaped, text, unit)) {
        const TextFormat& first = text.runAt(begin()).format;
        double size = drawnSizeOf(first);
        for (const Piece& piece : pieces)
            size = std::max(size, piece.size);
        align = *first.align;
        box = {0, top, pieces.empty() ? 0 : pieces.back().x + pieces.back().width, size * LINE_HEIGHT};
        baseline = top + size * ASCENT;
    }

    std::size_t begin() const { return std::size_t(shaped->start_index); }

    double edgeOf(std::size_t offset, bool trailing) const {
        int x = 0;
        pango_layout_line_index_to_x(shaped, int(offset), trailing, &x);
        return box.x + x * unit;
    }

    Rect underlineOf(const Piece& piece) const {
        if (!piece.underline)
            return {};
        return {box.x + piece.x, baseline + piece.size * UNDERLINE_DROP, piece.width,
                piece.size * UNDERLINE_THICKNESS};
    }

    /// The line's box as well, which holds the underlines.
    Rect ink() const {
        PangoRectangle glyphs;
        pango_layout_line_get_extents(shaped, &glyphs, nullptr);
        return box.united(
            {box.x + glyphs.x * unit, baseline + glyphs.y * unit, glyphs.width * unit, glyphs.height * unit});
    }

    /// `draw` shows the glyphs or adds them to the path. The underline is added to the path.
    void trace(cairo_t* context, const Piece& piece, decltype(&pango_cairo_show_glyph_string) draw) const {
        cairo_save(context);
        cairo_move_to(context, box.x + piece.x, baseline);
        cairo_scale(context, unit * PANGO_SCALE, unit * PANGO_SCALE);
        draw(context, piece.glyphs->item->analysis.font, piece.glyphs->glyphs);
        cairo_restore(context);
        if (const Rect underline = underlineOf(piece); !underline.empty())
            cairo_rectangle(context, underline.x, underline.y, underline.width, underline.height);
    }

    void stroke(cairo_t* context) const {
        for (const Piece& piece : pieces)
            trace(context, piece, pango_cairo_glyph_string_path);
        cairo_stroke(context);
    }

    /// Cached glyphs are faster than paths, but land on whole pixels and so off the centre of an outline.
    void fill(cairo_t* context, bool exact) const {
        for (const Piece& piece : pieces) {
            setColor(context, piece.color);
            trace(context, piece, exact ? pango_cairo_glyph_string_path : pango_cairo_show_glyph_string);
            cairo_fill(context);
        }
    }

    PangoLayoutLine* shaped;
    double unit;
    std::vector<Piece> pieces;
    TextAlign align;
    Rect box;
    double baseline;
};

TextLayout::TextLayout(const StyledText& text, std::optional<double> width, bool wrap,
                       Ideographs ideographs) {
    if (text.text().empty())
        return;
    m_shaped = std::make_unique<Shaped>(text, wrap ? width : std::nullopt, ideographs);
    for (const GSList* node = pango_layout_get_lines_readonly(m_shaped->layout()); node; node = node->next) {
        const Line& line =
            m_lines.emplace_back(static_cast<PangoLayoutLine*>(node->data), text, m_shaped->unit(), m_height);
        m_width = std::max(m_width, line.box.width);
        m_height = line.box.bottom();
    }
    for (Line& line : m_lines)
        line.box.x = indentFor(line.align, width.value_or(m_width) - line.box.width);
}

TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;
TextLayout::~TextLayout() = default;

double TextLayout::drawnSize(double size) {
    return size >= MIN_SIZE ? std::min(size, MAX_SIZE) : MIN_SIZE;
}

bool TextLayout::hasKana(std::string_view text) {
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(at));
        if (script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA)
            return true;
    }
    return false;
}

int TextLayout::lineCount() const {
    return int(m_lines.size());
}

Rect TextLayout::inkBounds() const {
    if (!m_ink) {
        m_ink = Rect{};
        for (const Line& line : m_lines)
            m_ink = m_ink->united(line.ink());
    }
    return *m_ink;
}

int TextLayout::missingGlyphs() const {
    return m_shaped ? pango_layout_get_unknown_glyphs_count(m_shaped->layout()) : 0;
}

Rect TextLayout::characterBox(std::size_t offset) const {
    if (m_lines.empty())
        return {};
    const Line& line = *std::prev(std::ranges::upper_bound(m_lines, offset, {}, &Line::begin));
    const double leading = line.edgeOf(offset, false);
    const double trailing = line.edgeOf(offset, true);
    return {std::min(leading, trailing), line.box.y, std::abs(trailing - leading), line.box.height};
}

std::optional<std::size_t> TextLayout::characterAt(Point point) const {
    const auto line =
        std::ranges::find_if(m_lines, [&](const Line& each) { return each.box.contains(point); });
    if (line == m_lines.end())
        return std::nullopt;
    int offset = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(line->shaped, int((point.x - line->box.x) / line->unit), &offset, &trailing);
    return std::size_t(offset);
}

void TextLayout::paint(cairo_t* context, const TextOutline& outline) const {
    // A long page is mostly off the screen.
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(context, &left, &top, &right, &bottom);
    const auto inView = [&](const Line& line) {
        const double reach = line.box.height + outline.width;
        return line.box.y - reach < bottom && line.box.bottom() + reach > top;
    };

    const bool outlined = outline.width > 0;
    cairo_save(context);
    cairo_new_path(context);
    if (outlined) {
        setColor(context, outline.color);
        cairo_set_line_width(context, 2 * outline.width);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        for (const Line& line : m_lines)
            if (inView(line))
                line.stroke(context);
    }
    for (const Line& line : m_lines)
        if (inView(line))
            line.fill(context, outlined);
    cairo_restore(context);
}

} // namespace brimlo
