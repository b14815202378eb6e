// Styled text shaped into lines of glyphs, to be measured and painted.
#pragma once

#include "runtime/core/geometry.h"
#include "runtime/render/cairo_handles.h"
#include "runtime/text/styled_text.h"

#include <memory>

namespace brimlo {

/// A rim around the letters, as captions on buttons have.
struct TextOutline {
    Rgb color = 0;
    double width = 0; ///< how far it stands out of the letters; 0 for none

    bool operator==(const TextOutline&) const = default;
};

/// Chinese and Japanese share ideographs but draw them differently. A text with kana is taken for Japanese
/// unless the caller knows better, as one that measures a piece of a longer text does.
enum class Ideographs { FromText, Chinese, Japanese };

/// Measures are in the text's own units and the same at every scale. The height of a line depends on the
/// size of its text alone, so a caption stays in place whichever font its script falls back on.
class TextLayout {
public:
    /// Every attribute of the formats must be set. Lines are aligned within `width` or, without one,
    /// within the widest of them.
    TextLayout(const StyledText& text, std::optional<double> width, bool wrap,
               Ideographs ideographs = Ideographs::FromText);
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    ~TextLayout();

    /// The size that a text of `size` is drawn at: sizes outside the range the renderer can draw are drawn
    /// at its nearest end.
    static double drawnSize(double size);
    static bool hasKana(std::string_view text);

    double width() const { return m_width; }
    double height() const { return m_height; }
    int lineCount() const;
    /// The box around all that is painted, an outline aside.
    Rect inkBounds() const;
    /// How many characters no installed font can show.
    int missingGlyphs() const;

    /// Characters are named by their byte offset in the text.
    Rect characterBox(std::size_t offset) const;
    std::optional<std::size_t> characterAt(Point point) const;

    void paint(cairo_t* context, const TextOutline& outline) const;

private:
    struct Line;
    class Shaped;

    std::unique_ptr<Shaped> m_shaped;
    std::vector<Line> m_lines;
    double m_width = 0;
    double m_height = 0;
    mutable std::optional<Rect> m_ink; ///< only painting needs it, and it loads every glyph
};

} // namespace brimlo
