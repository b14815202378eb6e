// A display object that shows formatted text in a box.
#pragma once

#include "runtime/display/display_object.h"
#include "runtime/text/text_layout.h"
#include "runtime/text/text_raster.h"

#include <limits>

namespace brimlo {

/// Bubbles up from a text field when a link in it is clicked. Following the link is up to the listener.
class LinkEvent : public Event {
public:
    static constexpr std::string_view LINK = "link";

    explicit LinkEvent(std::string url) : Event(LINK, true), m_url(std::move(url)) {}

    const std::string& url() const { return m_url; }

private:
    std::string m_url;
};

/// Whether the box follows the size of its text, and which side of it then stays in place. The top always
/// stays, and a box that wraps keeps its width.
enum class AutoSize { None, Left, Center, Right };

/// Text is UTF-8, with "\n" between lines. Indices count characters from 0.
class TextField : public DisplayObject {
public:
    /// The margin between the box and the text, on every side.
    static constexpr double GUTTER = 2;
    static constexpr int END = std::numeric_limits<int>::max();
    /// Text or markup past this many bytes is cut off before it is laid out: a page from outside may be
    /// of any length, and a field this long is longer than anyone reads.
    static constexpr std::size_t LONGEST_TEXT = 256 * 1024;

    TextField();

    const std::string& text() const { return m_content.text(); }
    int length() const;
    /// Shows plain text in the default format.
    void setText(std::string_view text);
    /// Shows what `parseHtml` makes of it, over the default format.
    void setHtmlText(std::string_view html);
    /// What `setHtmlText` was given; empty after `setText`.
    const std::string& htmlText() const { return m_html; }

    /// Every attribute is set.
    const TextFormat& defaultFormat() const { return m_defaultFormat; }
    /// For the text that is set from now on.
    void setDefaultFormat(const TextFormat& changes) { m_defaultFormat = m_defaultFormat.with(changes); }
    /// For the links of the HTML that is set from now on.
    void setLinkFormat(TextFormat format) { m_linkFormat = std::move(format); }
    /// The format of one character, with every attribute set; the default format while there is no text.
    TextFormat format(int index = 0) const;
    /// Changes the characters from `begin` up to, but without, `end`.
    void setFormat(const TextFormat& changes, int begin = 0, int end = END);
    /// Colours the present text and the text to come.
    void setTextColor(Rgb color);
    const TextOutline& outline() const { return m_outline; }
    void setOutline(const TextOutline& outline);

    /// The box, in the field's own units. Text that runs out of it is cut off.
    void setSize(double width, double height);
    /// These resize the box and leave the scale alone.
    void setWidth(double width) override;
    void setHeight(double height) override;
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);
    AutoSize autoSize() const { return m_autoSize; }
    void setAutoSize(AutoSize autoSize);

    /// How the field would lay out a plain text in its default format, without showing it.
    TextLayout layoutOf(std::string_view plainText, Ideographs ideographs = Ideographs::FromText) const;

    /// In the field's own units, without the gutter, and 0 without text.
    double textWidth() const { return layout().width(); }
    double textHeight() const { return layout().height(); }
    int lineCount() const { return layout().lineCount(); }
    /// In the field's own coordinates, as high as the line; nothing for an index outside the text.
    std::optional<Rect> characterBox(int index) const;
    /// The address of the link at a point in the field's own coordinates, or an empty string.
    std::string linkAt(Point local) const;

    bool interactive() const override { return true; }
    Rect contentBounds() const override;
    Rect paintBounds() const override;
    /// Letters shown upright at a resting scale are rasterised once and then copied on whole pixels.
    void paint(const Painting& painting) const override;
    bool fadesItself() const override { return true; }

private:
    void setContent(StyledText content);
    void layoutChanged();
    const TextLayout& layout() const;
    bool widthFollowsText() const { return m_autoSize != AutoSize::None && !m_wordWrap; }
    std::optional<double> layoutWidth() const;
    Point textOrigin() const;
    Rect inField(const Rect& inText) const;
    void onClick(PointerEvent& event);
    /// Traces and fills the letters through the context's matrix.
    void paintLetters(cairo_t* context) const;
    /// The raster for this painting, made if need be; null where the letters are painted directly.
    const TextRaster* rasterFor(const Painting& painting) const;

    StyledText m_content;
    std::string m_html;
    TextFormat m_defaultFormat = TextFormat::standard();
    TextFormat m_linkFormat;
    TextOutline m_outline;
    double m_width = 100;
    double m_height = 100;
    bool m_wordWrap = false;
    AutoSize m_autoSize = AutoSize::None;
    mutable std::optional<TextLayout> m_layout; ///< made when first asked for
    mutable std::shared_ptr<TextRaster> m_raster;
};

} // namespace brimlo
