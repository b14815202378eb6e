/*
 * Recolours, blurs and distorts pictures, and puts grey or a pulsing glow on live display objects.
 * The class holds no state: the glow functions hand their work to GlowHelp and the runtime's
 * tweens, while the bitmap functions read from the source and write into a separate bitmap, so a
 * pixel already written does not feed the next one, except in the oil painting. Most of the
 * distortions only choose where each pixel is read from: remap takes a formula for the place and
 * clamps it to the image, displace takes a noise map and leaves outside places clear. Colour
 * arithmetic goes through Channels, which clamps when it packs.
 */
#include "webgame/effects/display_object_filter.h"

#include "runtime/display/bitmap.h"
#include "runtime/runtime.h"
#include "runtime/time/tweens.h"
#include "webgame/effects/glow_help.h"
#include "webgame/effects/noise_maps.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace brimlo {

namespace {

constexpr Milliseconds GLOW_RISE{100};
constexpr Milliseconds GLOW_FADE{100};
constexpr int CHANNEL_TOP = 255;
constexpr Argb ALPHA_BITS = 0xFF000000;
constexpr Argb OPAQUE_BLACK = 0xFF000000;
constexpr Argb CLEAR_WHITE = 0x00FFFFFF;
constexpr double SMALLEST_MOSAIC_SCALE = 0.0001;
// A red of 128 in the map means no movement. Lower values read from the left and above, higher
// ones from the right and below, when the scale is positive.
constexpr double DISPLACEMENT_MIDDLE = 128;
constexpr double DISPLACEMENT_RANGE = 256;
constexpr Point WATER_WAVE{3, 3};
constexpr unsigned WATER_SEED = 1;
constexpr unsigned DIFFUSE_SEED = 888888;

struct Channels {
    int a, r, g, b;

    // Unpacks alpha from the top byte, then red, green and blue: 0x80FF1000 gives a 128, r 255, g
    // 16, b 0.
    explicit Channels(Argb color)
        : a(int(color >> 24)), r(int(color >> 16 & 0xFF)), g(int(color >> 8 & 0xFF)), b(int(color & 0xFF)) {}
    Channels(int a, int r, int g, int b) : a(a), r(r), g(g), b(b) {}

    // Clamping happens only here, so sums and offsets may leave 0 to 255 on the way. Without it a
    // red of 300 would spill into the alpha bits; it is packed as 255, and -20 as 0.
    Argb argb() const {
        const auto held = [](int value) { return Argb(std::clamp(value, 0, CHANNEL_TOP)); };
        return held(a) << 24 | held(r) << 16 | held(g) << 8 | held(b);
    }
};

/// Calls `visit(x, y)` for every pixel, rows from the top and each from the left.
void forEachPixel(int width, int height, const std::function<void(int, int)>& visit) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            visit(x, y);
}

/// Every pixel but those of the last column and row takes the colour of the source at the place that
/// `from` gives, held inside the image.
DisplayObjectFilter::Bitmap remap(const BitmapData& source, const std::function<Point(int, int)>& from) {
    auto result = source.clone();
    forEachPixel(source.width() - 1, source.height() - 1, [&](int x, int y) {
        const Point place = from(x, y);
        // The cast cuts off the fraction and the clamp then pulls outside places to the nearest
        // edge, so borders smear instead of going clear as they do in displace.
        const int fromX = std::clamp(int(place.x), 0, source.width() - 1);
        const int fromY = std::clamp(int(place.y), 0, source.height() - 1);
        result->setPixel(x, y, source.pixel(fromX, fromY));
    });
    return result;
}

/// A point `radius` away from the target, in the direction of the pixel.
Point towardsPixel(Point target, int x, int y, double radius) {
    // On the target itself atan2(0, 0) is 0 and both callers give a radius of 0, so that pixel
    // reads its own place.
    const double angle = std::atan2(y - target.y, x - target.x);
    return {target.x + radius * std::cos(angle), target.y + radius * std::sin(angle)};
}

/// Moves each pixel by the red of the map, in colour mode: what comes from outside is clear.
DisplayObjectFilter::Bitmap displace(const BitmapData& source, const BitmapData& map, Point scale) {
    auto result = std::make_shared<BitmapData>(source.width(), source.height(), source.transparent());
    forEachPixel(source.width(), source.height(), [&](int x, int y) {
        const double push = Channels(map.pixel(x, y)).r - DISPLACEMENT_MIDDLE;
        // One red value drives both axes, so the shift runs along a single line set by the scale.
        // With scale 5, red 255 and x 10, the push is 127 and 10 + 127 * 5 / 256 = 12.48, so
        // column 12 is read.
        const int fromX = int(std::lround(x + push * scale.x / DISPLACEMENT_RANGE));
        const int fromY = int(std::lround(y + push * scale.y / DISPLACEMENT_RANGE));
        result->setPixel(
            x, y, source.rect().contains({double(fromX), double(fromY)}) ? source.pixel(fromX, fromY) : 0);
    });
    return result;
}

DisplayObjectFilter::Bitmap recoloured(const BitmapData& source, const std::array<double, 20>& matrix) {
    auto result = source.clone();
    result->applyFilter(ColorMatrixFilter{matrix});
    return result;
}

/// The mean colour of the pixels whose grey falls into the fullest bin, the lowest bin winning ties.
Argb fullestBinMean(const std::vector<std::pair<int, Argb>>& window, int bins) {
    // One bin more than asked for, because a grey of 255 lands exactly on `bins`: with 32 bins, 32
    // * 255 / 255 is 32, while a grey of 128 gives 16.
    std::vector<int> counts(std::size_t(bins) + 1, 0);
    for (const auto& [bin, colour] : window)
        ++counts[std::size_t(bin)];
    const int fullest = int(std::ranges::max_element(counts) - counts.begin());
    Channels sum(0, 0, 0, 0);
    for (const auto& [bin, colour] : window)
        if (bin == fullest) {
            const Channels c(colour);
            sum = {sum.a + c.a, sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
    // This count divides below, so the window must hold at least one entry. The oil painting's
    // window includes the pixel itself as long as brushSize is 0 or more.
    const int n = counts[std::size_t(fullest)];
    return Channels(sum.a / n, sum.r / n, sum.g / n, sum.b / n).argb();
}

} // namespace

void DisplayObjectFilter::gray(DisplayObject& object) {
    object.setFilters({ColorMatrixFilter{GRAY_SCALE_MATRIX}});
}

void DisplayObjectFilter::gradualGlow(DisplayObject& source, int blurMin, int blurMax, Rgb color,
                                      double alpha, double strength, bool inner) {
    // The GlowHelp is a temporary and is gone after this statement. The pulse goes on because the
    // pending tween's callback holds the chain.
    GlowHelp(GLOW_RISE).gradualGlow(source, blurMin, blurMax, color, alpha, strength, inner);
}

void DisplayObjectFilter::removeGradualGlow(DisplayObject& source) {
    // The kill names only the object, not a kind of tween, so it has to come before the fade it
    // must not touch.
    runtime().tweens().kill(source);
    runtime().tweens().fadeGlow(source, GLOW_FADE);
}

DisplayObjectFilter::Kernel DisplayObjectFilter::getEmbossMatrix(double value) {
    // The two corner terms cancel and the other weights add up to 1, so the kernel sums to 1 for
    // any value and flat areas keep their brightness under a divisor of 1.
    return {-value, -1, 0, -1, 1, 1, 0, 1, value};
}

DisplayObjectFilter::Bitmap DisplayObjectFilter::mosaicFilter(const BitmapData& source, int block) {
    auto result = source.clone();
    // A block of 0 would never advance the loops below.
    block = std::max(block, 1);
    for (int top = 0; top < source.height(); top += block)
        for (int left = 0; left < source.width(); left += block) {
            // Cells at the right and bottom are cut to the image: a width of 12 with blocks of 5
            // gives cells 5, 5 and 2 wide. The mean divides by the cut size, which is at least 1.
            const int right = std::min(left + block, source.width());
            const int bottom = std::min(top + block, source.height());
            Channels sum(0, 0, 0, 0);
            forEachPixel(right - left, bottom - top, [&](int x, int y) {
                const Channels c(source.pixel(left + x, top + y));
                sum = {0, sum.r + c.r, sum.g + c.g, sum.b + c.b};
            });
            const int n = (right - left) * (bottom - top);
            result->fillRect(Rect::fromEdges(left, top, right, bottom),
                             Channels(CHANNEL_TOP, sum.r / n, sum.g / n, sum.b / n).argb());
        }
    return result;
}

DisplayObjectFilter::Bitmap DisplayObjectFilter::mosaicFilter2(const DisplayObject& object, double scale) {
    // The lower limit keeps the scale above zero. The upper one means that the small picture is
    // never larger than the result.
    scale = std::clamp(scale, SMALLEST_MOSAIC_SCALE, 1.0);
    const int width = std::max(1, int(std::ceil(object.width())));
    const int height = std::max(1, int(std::ceil(object.height())));
    BitmapData small(std::max(1, int(std::ceil(width * scale))), std::max(1, int(std::ceil(height * scale))));
    small.draw(object, Matrix::scaling(scale, scale));
    auto result = std::make_shared<BitmapData>(width, height);
    // Cutting x * scale down to a whole number repeats each small pixel over a block. The index
    // stays inside because the small size was rounded up: at width 100 and scale 0.25 the small
    // picture has 25 columns, and x 99 reads column 24.
    forEachPixel(width, height,
                 [&](int x, int y) { result->setPixel(x, y, small.pixel(int(x * scale), int(y * scale))); });
    return result;
}

DisplayObjectFilter::Bitmap DisplayObjectFilter::noiseFilter(const BitmapData& source, int degree) {
    auto result = source.clone();
    forEachPixel(source.width(), source.height(), [&](int x, int y) {
        // One offset serves all three colours, so the noise changes brightness more than hue. With
        // degree 128, a random value of 0.25 gives 64 - 128 = -64.
        const int offset = int(runtime().random() * degree * 2) - degree;
        const Channels c(source.pixel(x, y));
        result->setPixel(x, y, Channels(c.a, c.r + offset, c.g + offset, c.b + offset).argb());
    });
    return result;
}

DisplayObjectFilter::Bitmap DisplayObjectFilter::sketchFilter(const BitmapData& source, int threshold) {
    auto result = source.clone();
    // The loop stops one short of both edges because each pixel is compared with its lower right
    // neighbour. The last column and row keep the source's colours.
    forEachPixel(source.width() - 1, source.height() - 1, [&](int x, int y) {
        const Argb here = source.pixel(x, y);
        // Only red is compared. At a threshold of 5, reds of 100 and 105 draw a line and 100 and
        // 104 leave paper.
        const int step = std::abs(Channels(here).r - Channels(source.pixel(x + 1, y + 1)).r);
        result->setPixel(x, y, (here & ALPHA_BITS) | (step >= threshold ? SKETCH_LINE : SKETCH_PAPER));
    });
    return result;
}

DisplayObjectFilter::Bitmap DisplayObjectFilter::waterColorFilter(const BitmapData& source, double scaleX,
                                                                  double scaleY) {
    // The noise is zero at its lattice points, which with a wave of 3 fall on each third column
    // and row. The map is 128 there, so those pixels stay put and the ones between them sway.
    const auto map = perlinNoiseMap(source.width(), source.height(), WATER_WAVE, WATER_SEED);
    return displace(source, *map, {scaleX, scaleY});
}

DisplayObjectFilter::Bitmap DisplayObjectFilter::diffuseFilter(const BitmapData& source, double scaleX,
                                                               double scaleY) {
    // The fixed seed gives the same scatter on each call, so a redrawn picture does not flicker.
    // Neighbours get unrelated pushes, which breaks edges into grains.
    const auto map = plainNoiseMap(source.width(), source.height(), DIFFUSE_SEED);
    return displace(source, *map, {scaleX, scaleY});
}

DisplayObjectFilter::Bitmap DisplayObjectFilter::spherizeFilter(const BitmapData& source, double targetX,
                                                                double targetY) {
    // Held to at least 1 because it divides below, and a target at the origin would otherwise give
    // 0.
    const double reach = std::max({targetX, targetY, 1.0});
    return remap(source, [&](int x, int y) {
        const double dx = x - targetX, dy = y - targetY;
        // The reading distance is d * d / reach. For a target of (50, 50), a pixel 25 away reads
        // from 12.5, which magnifies the middle; at 50 nothing moves, and farther out it reads
        // from beyond its own place.
        return towardsPixel({targetX, targetY}, x, y, (dx * dx + dy * dy) / reach);
    });
}

DisplayObjectFilter::Bitmap DisplayObjectFilter::pinchFilter(const BitmapData& source, double targetX,
                                                             double targetY, double degree) {
    return remap(source, [&](int x, int y) {
        const double dx = x - targetX, dy = y - targetY;
        // The reading distance is the root of the distance times degree, so pixels at degree *
        // degree stay put. With 16, a pixel 64 away reads from 8 * 16 = 128, which shrinks the
        // middle; beyond 256 it reads from nearer the target.
        return towardsPixel({targetX, targetY}, x, y, std::sqrt(std::sqrt(dx * dx + dy * dy)) * degree);
    });
}

DisplayObjectFilter::Bitmap DisplayObjectFilter::lightingFilter(const BitmapData& source, double targetX,
                                                                double targetY, double radius, double power) {
    // A radius of 0 stands for the image's longer side, and this also keeps the division below
    // from meeting 0.
    if (radius == 0)
        radius = std::max(source.width(), source.height());
    auto result = source.clone();
    forEachPixel(source.width(), source.height(), [&](int x, int y) {
        const double away = std::hypot(x - targetX, y - targetY);
        if (away >= radius)
            return;
        // The light falls in a straight line from `power` at the target to 0 at the rim: power
        // 128, radius 100 and a distance of 25 give 96. A negative power darkens.
        const int light = int(power * (radius - away) / radius);
        const Channels c(source.pixel(x, y));
        result->setPixel(x, y, Channels(c.a, c.r + light, c.g + light, c.b + light).argb());
    });
    return result;
}

DisplayObjectFilter::Bitmap DisplayObjectFilter::thresholdFilter(const BitmapData& source, int threshold) {
    threshold = std::clamp(threshold, 0, CHANNEL_TOP);
    const Argb grey = Channels(CHANNEL_TOP, threshold, threshold, threshold).argb();
    auto result = std::make_shared<BitmapData>(source.width(), source.height(), true, OPAQUE_BLACK);
    forEachPixel(source.width(), source.height(), [&](int x, int y) {
        // Whole ARGB numbers are compared, so alpha counts first, then red, with green and blue
        // only breaking ties. At 128 the limit is 0xFF808080: 0xFF900000 turns clear, while
        // 0xFF7FFFFF, an equal value or a pixel that is not fully opaque stays black.
        if (source.pixel(x, y) > grey)
            result->setPixel(x, y, CLEAR_WHITE);
    });
    return result;
}

DisplayObjectFilter::Bitmap DisplayObjectFilter::oilPaintingFilter(const BitmapData& source, int brushSize,
                                                                   int coarseness) {
    // The bins are read from a working copy that takes each result at once, so the strokes drag on.
    auto working = recoloured(source, GRAY_SCALE_MATRIX);
    // Kept outside the loop so that its memory is reused. A brush of 1 collects 9 pixels, or 4 in
    // a corner.
    std::vector<std::pair<int, Argb>> window;
    forEachPixel(source.width(), source.height(), [&](int x, int y) {
        window.clear();
        for (int v = std::max(0, y - brushSize); v <= std::min(source.height() - 1, y + brushSize); ++v)
            for (int u = std::max(0, x - brushSize); u <= std::min(source.width() - 1, x + brushSize); ++u)
                window.emplace_back(coarseness * Channels(working->pixel(u, v)).r / CHANNEL_TOP,
                                    source.pixel(u, v));
        // Bins above and to the left therefore come from the red of painted pixels, and those
        // below and to the right from plain grey. The colours averaged are still the source's.
        working->setPixel(x, y, fullestBinMean(window, coarseness));
    });
    return working;
}

DisplayObjectFilter::Bitmap DisplayObjectFilter::oldPictureFilter(const BitmapData& source) {
    auto result = recoloured(source, GRAY_SCALE_MATRIX);
    // The tint must follow the greying, which would otherwise wipe it out. A grey of 200 becomes
    // 188, 180, 160, and alpha is cut to 0.8 of its value.
    result->applyFilter(ColorMatrixFilter{OLD_PICTURE_MATRIX});
    return result;
}

} // namespace brimlo
