#include "runtime/display/picture.h"

#include "runtime/render/picture_cache.h"
#include "runtime/render/svg_image.h"
#include "runtime/render/turned_blit.h"
#include "runtime/runtime.h"

namespace brimlo {

namespace {

/// Pictures up to this size come in crowds of many scales, as bubbles do, and share rasters.
constexpr double SMALL_PICTURE = 128;
constexpr double SMALL_SCALE_STEPS = 48;
constexpr double LARGE_SCALE_STEPS = 10000;

/// A zooming picture shrinks the raster of the next half octave.
double zoomScale(double scale) {
    return std::exp2(std::ceil(2 * std::log2(scale)) / 2);
}

Point rasterScale(const Rect& bounds, const DisplayObject::Painting& painting) {
    const Matrix& matrix = painting.matrix;
    if (painting.zooming) {
        const double scale = zoomScale(std::max(matrix.stretch().x, matrix.stretch().y));
        return {scale, scale};
    }
    const bool small = std::max(bounds.width, bounds.height) <= SMALL_PICTURE;
    const double steps = small ? SMALL_SCALE_STEPS : LARGE_SCALE_STEPS;
    const auto stepped = [&](double scale) { return std::max(1.0, std::round(scale * steps)) / steps; };
    // A mirrored picture is rasterised the right way round and mirrored as it is copied: the SVG renderer
    // cannot give a group with its own opacity a surface under a mirroring transform.
    const Point exact = matrix.upright() ? Point{std::abs(matrix.a), std::abs(matrix.d)} : matrix.stretch();
    return {stepped(exact.x), stepped(exact.y)};
}

} // namespace

Picture::Picture(const std::filesystem::path& file) : m_image(runtime().pictures().load(file)) {}

Rect Picture::contentBounds() const {
    return m_image->bounds();
}

bool Picture::contentCovers(Point local) const {
    // The first hit test of a picture on the screen would draw it again, mid-frame, for its coverage.
    if (m_image->coverageUnknown() && m_image->bounds().contains(local))
        if (const auto drawn = runtime().pictures().rasterAtLeast(*m_image, m_image->coverageScale()))
            m_image->measureCoverageIn(*drawn->first, drawn->second);
    return m_image->covers(local);
}

void Picture::prepare(const Matrix& matrix) const {
    runtime().pictures().prepare(*m_image, rasterScale(m_image->bounds(), {.matrix = matrix}));
}

void Picture::paint(const Painting& painting) const {
    const Point scale = rasterScale(m_image->bounds(), painting);
    const Raster* raster = runtime().pictures().raster(*m_image, scale);
    if (!raster)
        return m_image->draw(painting.context, painting.alpha);

    Matrix placement = Matrix::scaling(1 / scale.x, 1 / scale.y).then(painting.matrix);
    const bool copied =
        painting.matrix.upright() && painting.matrix.a > 0 && painting.matrix.d > 0 && !painting.zooming;
    if (copied) {
        // On whole pixels the raster is copied, not resampled: sharper, and many times faster.
        const Point centre = m_image->bounds().centre();
        const Point offset = painting.matrix.apply(centre) - Point{centre.x * scale.x, centre.y * scale.y};
        placement = Matrix::translation(std::round(offset.x), std::round(offset.y));
    }
    const Matrix corner = Matrix::translation(raster->area.x, raster->area.y).then(placement);
    if (copied && raster->opaque && painting.alpha >= 1)
        return copyOpaque(painting.context, raster->image.get(), corner);
    if (painting.matrix.upright() || std::max(raster->area.width, raster->area.height) <= SMALL_PICTURE)
        return blit(painting.context, raster->image.get(), corner, painting.alpha);
    if (!raster->ink)
        raster->ink = inkOf(raster->image.get());
    blitInked(painting.context, raster->image.get(), corner, painting.alpha, *raster->ink);
}

} // namespace brimlo
