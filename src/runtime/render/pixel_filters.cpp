#include "runtime/render/pixel_filters.h"

#include "runtime/render/channel_plane.h"

#include <cairo.h>

namespace brimlo {
namespace {

constexpr double MAX_BLUR = 255;
/// In pixels: a shadow thrown further lies wholly apart from its object, and the picture that took in both
/// would be larger than an image can be.
constexpr double MAX_SHADOW_OFFSET = 512;
constexpr std::array RGBA_SHIFTS{RED_SHIFT, GREEN_SHIFT, BLUE_SHIFT, ALPHA_SHIFT};

/// Unlike `std::clamp`, this also turns what is not a number into 0.
double limited(double value, double max) {
    return value > 0 ? std::min(value, max) : 0;
}

std::uint32_t toChannel(double value) {
    return std::uint32_t(limited(value + 0.5, CHANNEL_MAX));
}

/// The size in pixels of the box that a filter blurs with.
Point blurBox(const auto& filter, Point scale) {
    return {limited(filter.blurX, MAX_BLUR) * std::abs(scale.x),
            limited(filter.blurY, MAX_BLUR) * std::abs(scale.y)};
}

Point blurMargin(const auto& filter, Point scale) {
    const Point box = blurBox(filter, scale);
    return {std::ceil(box.x / 2), std::ceil(box.y / 2)};
}

/// In whole pixels.
Point shadowOffset(const DropShadowFilter& shadow, Point scale) {
    const Point offset = Matrix::rotation(shadow.angle).apply(Point{shadow.distance, 0});
    const auto whole = [](double length) {
        return std::copysign(std::round(limited(std::abs(length), MAX_SHADOW_OFFSET)), length);
    };
    return {whole(offset.x * scale.x), whole(offset.y * scale.y)};
}

/// Maps the colour of every pixel. Empty ones stay empty, or an alpha offset would show the image's box.
void recolor(const PixelRows& image, const auto& map) {
    // Artwork is mostly runs of one colour, so remembering the last one saves most of the work.
    Pixel last = 0;
    Pixel mapped = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (Pixel& pixel : image[y]) {
            if (pixel != last) {
                last = pixel;
                mapped = alphaOf(pixel) == 0 ? 0 : premultiplied(map(unpremultiplied(pixel)));
            }
            pixel = mapped;
        }
    }
}

/// The blurred outline of an image, and the colour that a glow or a shadow gives to each level of it.
struct Halo {
    Halo(const PixelRows& image, const auto& filter, Point scale) : coverage(image, ALPHA_SHIFT) {
        coverage.blur(blurBox(filter, scale));
        for (std::size_t level = 0; level < colors.size(); ++level) {
            const double density = limited(double(level) * filter.strength, CHANNEL_MAX);
            colors[level] = faded(filter.color | OPAQUE, toChannel(density * limited(filter.alpha, 1)));
        }
    }

    ChannelPlane coverage;
    std::array<Pixel, CHANNEL_MAX + 1> colors{};
};

void paintBehind(const PixelRows& image, const Halo& halo, Point offset) {
    const int dx = int(offset.x);
    const int dy = int(offset.y);
    const int right = image.width() + std::min(dx, 0);
    const int bottom = image.height() + std::min(dy, 0);
    for (int y = std::max(dy, 0); y < bottom; ++y) {
        const std::span row = image[y];
        const std::span coverage = halo.coverage[y - dy];
        for (int x = std::max(dx, 0); x < right; ++x)
            if (coverage[x - dx] != 0 && alphaOf(row[x]) != CHANNEL_MAX)
                row[x] = over(row[x], halo.colors[coverage[x - dx]]);
    }
}

/// Lights the image as far as the emptiness around it reaches in, and keeps its alpha.
void paintInside(const PixelRows& image, const Halo& halo) {
    for (int y = 0; y < image.height(); ++y) {
        const std::span row = image[y];
        const std::span coverage = halo.coverage[y];
        for (std::size_t x = 0; x < row.size(); ++x) {
            const Pixel light = halo.colors[CHANNEL_MAX - coverage[x]];
            if (light != 0 && row[x] != 0)
                row[x] = faded(light, alphaOf(row[x])) + faded(row[x], CHANNEL_MAX - alphaOf(light));
        }
    }
}

void run(const ColorMatrixFilter& filter, const PixelRows& image, Point /*scale*/) {
    recolor(image, [&filter](Argb color) {
        Argb result = 0;
        auto entry = filter.matrix.begin();
        for (const int output : RGBA_SHIFTS) {
            double sum = 0;
            for (const int input : RGBA_SHIFTS)
                sum += *entry++ * channelOf(color, input);
            result |= toChannel(sum + *entry++) << output;
        }
        return result;
    });
}

void run(const BlurFilter& filter, const PixelRows& image, Point scale) {
    for (const int shift : RGBA_SHIFTS) {
        ChannelPlane plane(image, shift);
        plane.blur(blurBox(filter, scale));
        for (int y = 0; y < image.height(); ++y)
            std::ranges::transform(image[y], plane[y], image[y].begin(), [shift](Pixel pixel, Pixel value) {
                return (pixel & ~(CHANNEL_MAX << shift)) | value << shift;
            });
    }
}

void run(const GlowFilter& glow, const PixelRows& image, Point scale) {
    const Halo halo(image, glow, scale);
    if (glow.inner)
        paintInside(image, halo);
    else
        paintBehind(image, halo, {});
}

void run(const DropShadowFilter& shadow, const PixelRows& image, Point scale) {
    paintBehind(image, Halo(image, shadow, scale), shadowOffset(shadow, scale));
}

Point marginOf(const ColorMatrixFilter& /*filter*/, Point /*scale*/) {
    return {};
}

Point marginOf(const BlurFilter& filter, Point scale) {
    return blurMargin(filter, scale);
}

Point marginOf(const GlowFilter& glow, Point scale) {
    return glow.inner ? Point{} : blurMargin(glow, scale);
}

Point marginOf(const DropShadowFilter& shadow, Point scale) {
    const Point offset = shadowOffset(shadow, scale);
    return blurMargin(shadow, scale) + Point{std::abs(offset.x), std::abs(offset.y)};
}

} // namespace

Point filterMargin(const Filter& filter, Point scale) {
    return std::visit([scale](const auto& kind) { return marginOf(kind, scale); }, filter);
}

void applyFilter(cairo_surface_t* image, const Filter& filter, Point scale) {
    std::visit([&](const auto& kind) { run(kind, PixelRows(image), scale); }, filter);
    cairo_surface_mark_dirty(image);
}

void applyColorTransform(cairo_surface_t* image, const ColorTransform& transform) {
    recolor(PixelRows(image), [&transform](Argb color) {
        const auto map = [color](ColorTransform::Channel channel, int shift) {
            return toChannel(channel.apply(channelOf(color, shift))) << shift;
        };
        return map(transform.alpha, ALPHA_SHIFT) | map(transform.red, RED_SHIFT) |
               map(transform.green, GREEN_SHIFT) | map(transform.blue, BLUE_SHIFT);
    });
    cairo_surface_mark_dirty(image);
}

} // namespace brimlo
