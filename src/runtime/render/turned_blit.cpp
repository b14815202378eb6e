#include "runtime/render/turned_blit.h"

#include "runtime/render/pixels.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <optional>

namespace brimlo {

namespace {

/// Rows of the image that share one width. Thin enough to follow a slanted edge, thick enough to be few.
constexpr int IMAGE_BAND = 16;
/// Rows of the destination painted at once; each strip costs a composite of its own.
constexpr double STRIP = 24;
/// What bilinear smoothing spreads beyond the inked pixels, in destination pixels.
constexpr double SMOOTHING = 2;
/// The most opaque a pixel of soft light is: a nearest neighbour's stair along its edge is no stronger than
/// the light, and where it fades there is no stair at all.
constexpr std::uint32_t SOFT_ALPHA = 160;

bool faint(Pixel pixel) {
    return pixel >> 24 <= SOFT_ALPHA;
}

/// The columns of a band of rows that hold any ink.
std::optional<Rect> inkedIn(const PixelRows& rows, int top, int bottom) {
    int left = rows.width();
    int right = 0;
    for (int y = top; y < bottom; ++y) {
        const auto row = rows[y];
        const auto first = std::ranges::find_if(row, [](Pixel pixel) { return pixel != 0; });
        if (first == row.end())
            continue;
        const auto last = std::find_if(row.rbegin(), row.rend(), [](Pixel pixel) { return pixel != 0; });
        left = std::min(left, int(first - row.begin()));
        right = std::max(right, int(row.rend() - last));
    }
    if (left >= right)
        return std::nullopt;
    return Rect::fromEdges(left, top, right, bottom);
}

/// Where the turned corners of a band lie, in the destination.
using Corners = std::array<Point, 4>;

Corners turned(const Rect& band, const Matrix& matrix) {
    return {matrix.apply(Point{band.x, band.y}), matrix.apply(Point{band.right(), band.y}),
            matrix.apply(Point{band.right(), band.bottom()}), matrix.apply(Point{band.x, band.bottom()})};
}

/// The columns between which the turned band crosses the rows from `top` to `bottom`, if it does.
std::optional<std::pair<double, double>> reachIn(const Corners& corners, double top, double bottom) {
    double left = INFINITY;
    double right = -INFINITY;
    const auto take = [&](double x) {
        left = std::min(left, x);
        right = std::max(right, x);
    };
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Point from = corners[index];
        const Point to = corners[(index + 1) % corners.size()];
        if (from.y >= top && from.y <= bottom)
            take(from.x);
        for (const double edge : {top, bottom})
            if ((from.y - edge) * (to.y - edge) < 0)
                take(from.x + (to.x - from.x) * (edge - from.y) / (to.y - from.y));
    }
    if (left > right)
        return std::nullopt;
    return std::pair{left, right};
}

} // namespace

Ink inkOf(cairo_surface_t* image) {
    cairo_surface_flush(image);
    const PixelRows rows(image);
    Ink ink;
    for (int top = 0; top < rows.height(); top += IMAGE_BAND)
        if (const auto band = inkedIn(rows, top, std::min(top + IMAGE_BAND, rows.height())))
            ink.bands.push_back(*band);
    ink.soft = !ink.bands.empty();
    for (int y = 0; y < rows.height() && ink.soft; ++y)
        ink.soft = std::ranges::all_of(rows[y], faint);
    return ink;
}

void blitInked(cairo_t* context, cairo_surface_t* image, const Matrix& matrix, double alpha, const Ink& ink) {
    const Smoothing smoothing = ink.soft ? Smoothing::Nearest : Smoothing::Bilinear;
    std::vector<Corners> corners;
    Rect reach;
    for (const Rect& band : ink.bands) {
        corners.push_back(turned(band, matrix));
        reach = reach.united(matrix.apply(band));
    }
    double clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    cairo_identity_matrix(context);
    cairo_clip_extents(context, &clipLeft, &clipTop, &clipRight, &clipBottom);
    const double top = std::max(std::floor(reach.y - SMOOTHING), clipTop);
    const double bottom = std::min(std::ceil(reach.bottom() + SMOOTHING), clipBottom);
    for (int index = 0; top + index * STRIP < bottom; ++index) {
        const double strip = top + index * STRIP;
        const double end = std::min(strip + STRIP, bottom);
        double left = INFINITY;
        double right = -INFINITY;
        for (const Corners& band : corners)
            if (const auto crossed = reachIn(band, strip - SMOOTHING, end + SMOOTHING)) {
                left = std::min(left, crossed->first);
                right = std::max(right, crossed->second);
            }
        if (left > right)
            continue;
        cairo_save(context);
        cairo_identity_matrix(context);
        const double x = std::floor(left - SMOOTHING);
        cairo_rectangle(context, x, strip, std::ceil(right + SMOOTHING) - x, end - strip);
        cairo_clip(context);
        blit(context, image, matrix, alpha, smoothing);
        cairo_restore(context);
    }
}

} // namespace brimlo
