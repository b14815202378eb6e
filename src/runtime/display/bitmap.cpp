#include "runtime/display/bitmap.h"

#include "runtime/render/bitmap_data.h"

#include <cmath>

namespace brimlo {

namespace {

/// Bitmaps up to this size come in crowds of many scales, as foam does: each is resampled once a scale step
/// and then copied on whole pixels.
constexpr int SMALL_BITMAP = 128;
constexpr double SCALE_STEPS = 48;

double stepped(double scale) {
    return std::max(1.0, std::round(scale * SCALE_STEPS)) / SCALE_STEPS;
}

} // namespace

void Bitmap::setData(std::shared_ptr<BitmapData> data) {
    m_revisionBase = contentRevision();
    m_data = std::move(data);
    contentChanged();
    m_replacedAt = contentRevision();
}

Rect Bitmap::contentBounds() const {
    return m_data ? m_data->rect() : Rect{};
}

std::optional<Bitmap::Copy> Bitmap::copyFor(const Painting& painting) const {
    const Matrix& matrix = painting.matrix;
    const bool small = m_data->width() <= SMALL_BITMAP && m_data->height() <= SMALL_BITMAP;
    if (!small || !matrix.upright() || matrix.a <= 0 || matrix.d <= 0 || painting.zooming)
        return std::nullopt;
    const Point corner = matrix.apply(Point{});
    return Copy{stepped(matrix.a), stepped(matrix.d), {std::round(corner.x), std::round(corner.y)}};
}

void Bitmap::paint(const Painting& painting) const {
    if (!m_data)
        return;
    if (const auto copy = copyFor(painting)) {
        blit(painting.context, m_data->scaledCopy(copy->scaleX, copy->scaleY),
             Matrix::translation(copy->corner.x, copy->corner.y), painting.alpha);
        return;
    }
    blit(painting.context, m_data->surface(), painting.matrix, painting.alpha);
}

std::uint64_t Bitmap::contentRevision() const {
    return m_revisionBase + DisplayObject::contentRevision() + (m_data ? m_data->revision() : 0);
}

} // namespace brimlo

namespace brimlo {

// Since the data took over, only its own changes move the revision.
std::optional<Rect> Bitmap::changedSince(std::uint64_t revision) const {
    if (!m_data || revision < m_replacedAt)
        return std::nullopt;
    const std::uint64_t later = contentRevision() - revision;
    if (later > m_data->revision())
        return std::nullopt;
    return m_data->changedSince(m_data->revision() - later);
}

} // namespace brimlo
