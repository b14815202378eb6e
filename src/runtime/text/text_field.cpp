/*
 * Holds styled text in a box, lays it out when a measure or a painting first needs it, and paints
 * it directly or from a cached raster. Setters for text and formats end in `setContent`, which
 * drops the layout if the content differs. Painting asks `rasterFor` for a raster and falls back
 * to `paintLetters`, which also fills new rasters. The layout has coordinates of its own, and
 * `textOrigin` leads from these to the field's. A click on a link is sent on as a `LinkEvent`.
 */
#include "runtime/text/text_field.h"

#include "runtime/core/event_loop.h"
#include "runtime/text/html.h"
#include "runtime/text/unicode.h"

#include <cairo.h>

namespace brimlo {
namespace {

/// Room for the soft edge of the letters, and for glyphs that were moved onto whole pixels.
constexpr double INK_MARGIN = 1;

/// Rasters are copied onto whole pixels, as pictures are, so that they stay as sharp as they were made.
Point wholePixels(Point point) {
    return {std::round(point.x), std::round(point.y)};
}

double unscaled(double length, double scale) {
    // A wanted width of 200 at scale 2 makes a box of 100. A mirrored field has a negative scale,
    // hence the `abs`; at scale 0 the length is taken as it is.
    return scale == 0 ? length : length / std::abs(scale);
}

std::string_view withinLimit(std::string_view text) {
    if (text.size() <= TextField::LONGEST_TEXT)
        return text;
    trace("a text of " + std::to_string(text.size()) + " bytes is cut to its first " +
          std::to_string(TextField::LONGEST_TEXT));
    return firstBytes(text, TextField::LONGEST_TEXT);
}

} // namespace

TextField::TextField() {
    addListener(PointerEvent::CLICK, {this, &TextField::onClick});
}

int TextField::length() const {
    return characterCount(text());
}

void TextField::setText(std::string_view text) {
    StyledText content;
    content.append(withinLimit(text), m_defaultFormat);
    setContent(std::move(content));
    // Cleared last, because `text` may be a view of this very string.
    m_html.clear();
}

void TextField::setHtmlText(std::string_view html) {
    m_html = withinLimit(html);
    setContent(parseHtml(m_html, m_defaultFormat, m_linkFormat));
}

TextFormat TextField::format(int index) const {
    return text().empty() ? m_defaultFormat : m_content.runAt(m_content.byteOffset(index)).format;
}

void TextField::setFormat(const TextFormat& changes, int begin, int end) {
    // The changes go into a copy, so that `setContent` can compare it with the present content and
    // keep the layout if nothing differs.
    StyledText content = m_content;
    content.apply(changes, begin, end);
    setContent(std::move(content));
}

void TextField::setTextColor(Rgb color) {
    // The default format reaches text that is set later, and the second call recolours what is
    // there now.
    setDefaultFormat({.color = color});
    setFormat({.color = color});
}

void TextField::setOutline(const TextOutline& outline) {
    m_outline = outline;
    // The layout can stay, as the outline is handed to it at painting time.
    contentChanged();
}

void TextField::setSize(double width, double height) {
    if (!std::isfinite(width) || !std::isfinite(height))
        return;
    // Compared before `m_width` is overwritten. Height plays no part in the layout, so a change of
    // height alone keeps it.
    if (width != m_width)
        m_layout.reset();
    m_width = std::max(0.0, width);
    m_height = std::max(0.0, height);
    contentChanged();
}

void TextField::setWidth(double width) {
    setSize(unscaled(width, scaleX()), m_height);
}

void TextField::setHeight(double height) {
    setSize(m_width, unscaled(height, scaleY()));
}

void TextField::setWordWrap(bool wrap) {
    m_wordWrap = wrap;
    layoutChanged();
}

void TextField::setAutoSize(AutoSize autoSize) {
    m_autoSize = autoSize;
    layoutChanged();
}

std::optional<Rect> TextField::characterBox(int index) const {
    const std::size_t offset = m_content.byteOffset(index);
    // `byteOffset` clamps a negative index to the first character, so that case needs its own
    // test.
    if (index < 0 || offset == text().size())
        return std::nullopt;
    return inField(layout().characterBox(offset));
}

std::string TextField::linkAt(Point local) const {
    const auto offset = layout().characterAt(local - textOrigin());
    // Relies on the runs having `url` set, which they get from the complete default format. An
    // empty one means that there is no link.
    return offset ? *m_content.runAt(*offset).format.url : std::string();
}

Rect TextField::contentBounds() const {
    if (m_autoSize == AutoSize::None)
        return {0, 0, m_width, m_height};
    const double width = widthFollowsText() ? textWidth() + 2 * GUTTER : m_width;
    // The share of the spare width that goes to the left of the box. With `m_width` 100 and a text
    // 56 wide, the box is 60 wide and starts at 0, 20 or 40 for Left, Center and Right.
    const double shift = m_autoSize == AutoSize::Center ? 0.5 : m_autoSize == AutoSize::Right ? 1 : 0;
    return {(m_width - width) * shift, 0, width, textHeight() + 2 * GUTTER};
}

// Text that fits is never cut, though its outline, its accents or a deep Arabic tail may leave the box.
Rect TextField::paintBounds() const {
    if (text().empty())
        return {};
    const double rim = std::max(0.0, m_outline.width) + INK_MARGIN;
    const Rect ink = inField(layout().inkBounds()).inflated(rim, rim);
    // Right and bottom are cut at the box just when the text itself is too large: in a box 100
    // wide, a text of 120 ends at the box's edge, while one of 90 keeps all its ink. Left and top
    // follow the ink.
    const Rect box = contentBounds();
    return ink.intersection(Rect::fromEdges(ink.x, ink.y, textWidth() > box.width ? box.right() : ink.right(),
                                            textHeight() > box.height ? box.bottom() : ink.bottom()));
}

void TextField::paint(const Painting& painting) const {
    cairo_t* context = painting.context;
    if (const TextRaster* raster = rasterFor(painting)) {
        // The raster's area is relative to the field's origin, in scaled pixels. Rounding the
        // origin alone keeps the copy on whole pixels wherever the field stands.
        const Point corner = wholePixels(painting.matrix.apply(Point{}));
        blit(context, raster->image.get(),
             Matrix::translation(corner.x + raster->area.x, corner.y + raster->area.y), painting.alpha);
        TextRasters::shared().use(*raster);
        return;
    }
    if (painting.alpha >= 1)
        return paintLetters(context);
    // The outline and the letters over it fade as one.
    cairo_push_group(context);
    paintLetters(context);
    cairo_pop_group_to_source(context);
    cairo_paint_with_alpha(context, painting.alpha);
}

void TextField::paintLetters(cairo_t* context) const {
    // The area is in the field's coordinates, so the clip has to be set before the translation to
    // the text's origin.
    const Rect area = paintBounds();
    const Point origin = textOrigin();
    cairo_save(context);
    cairo_rectangle(context, area.x, area.y, area.width, area.height);
    cairo_clip(context);
    cairo_translate(context, origin.x, origin.y);
    layout().paint(context, m_outline);
    cairo_restore(context);
}

const TextRaster* TextField::rasterFor(const Painting& painting) const {
    const Matrix& matrix = painting.matrix;
    // Turned, mirrored or zooming text is painted directly, as is text at a scale of 0.
    if (!matrix.upright() || matrix.a <= 0 || matrix.d <= 0 || painting.zooming)
        return nullptr;
    // The position is not part of the key, so a field that just moves keeps its raster.
    const TextRasterKey key{contentRevision(), matrix.a, matrix.d};
    if (m_raster && m_raster->image && m_raster->key == key)
        return m_raster.get();

    // Dropped before the size test, so that an outdated raster is not held when the new area is
    // not worth keeping.
    m_raster.reset();
    const Matrix scaling = Matrix::scaling(matrix.a, matrix.d);
    const Rect area = scaling.apply(paintBounds()).roundedOut();
    if (!TextRasters::worthKeeping(area))
        return nullptr;
    auto raster =
        std::make_shared<TextRaster>(TextRaster{key, makeImage(int(area.width), int(area.height)), area});
    const Context context = makeContext(raster->image.get());
    // Scales first, then moves the corner of the area to the image's origin. Letters may begin
    // left of or above the field's origin, and would be lost without the shift.
    setMatrix(context.get(), scaling.then(Matrix::translation(-area.x, -area.y)));
    paintLetters(context.get());
    cairo_surface_flush(raster->image.get());
    // Has to come before the move, which leaves `raster` null.
    TextRasters::shared().keep(raster);
    m_raster = std::move(raster);
    return m_raster.get();
}

void TextField::setContent(StyledText content) {
    // Setting equal content again costs a comparison and keeps the layout and the raster.
    if (content == m_content)
        return;
    m_content = std::move(content);
    layoutChanged();
}

void TextField::layoutChanged() {
    m_layout.reset();
    contentChanged();
}

TextLayout TextField::layoutOf(std::string_view plainText, Ideographs ideographs) const {
    StyledText content;
    // Uses the same limit, width and wrapping as the shown text, but leaves `m_content` and the
    // cached layout alone.
    content.append(withinLimit(plainText), m_defaultFormat);
    return {content, layoutWidth(), m_wordWrap, ideographs};
}

std::optional<double> TextField::layoutWidth() const {
    // No width means that lines may grow freely. Otherwise the gutters come off both sides: a box
    // of 100 leaves 96.
    return widthFollowsText() ? std::nullopt : std::optional(m_width - 2 * GUTTER);
}

const TextLayout& TextField::layout() const {
    // The cache is filled from const methods, and the reference returned is good until the layout
    // is next reset.
    if (!m_layout)
        m_layout.emplace(m_content, layoutWidth(), m_wordWrap);
    return *m_layout;
}

Point TextField::textOrigin() const {
    return {contentBounds().x + GUTTER, GUTTER};
}

Rect TextField::inField(const Rect& inText) const {
    const Point origin = textOrigin();
    return {inText.x + origin.x, inText.y + origin.y, inText.width, inText.height};
}

void TextField::onClick(PointerEvent& event) {
    // The event has a stage position, while `linkAt` wants the field's own coordinates. A click
    // beside a link sends nothing.
    if (std::string url = linkAt(globalToLocal(event.stagePosition())); !url.empty())
        dispatch(LinkEvent(std::move(url)));
}

} // namespace brimlo
