// The pixels of a Cairo ARGB32 image, and the arithmetic of their premultiplied colours.
#pragma once

#include "runtime/core/color_transform.h"
#include "runtime/render/cairo_handles.h"

#include <algorithm>
#include <span>

namespace brimlo {

using Pixel = std::uint32_t; ///< 0xAARRGGBB, each colour already multiplied by the alpha

constexpr int ALPHA_SHIFT = 24;
constexpr int RED_SHIFT = 16;
constexpr int GREEN_SHIFT = 8;
constexpr int BLUE_SHIFT = 0;
constexpr std::uint32_t CHANNEL_MAX = 0xFF;
constexpr std::uint32_t OPAQUE = CHANNEL_MAX << ALPHA_SHIFT;

constexpr std::uint32_t channelOf(std::uint32_t color, int shift) {
    return color >> shift & CHANNEL_MAX;
}

constexpr std::uint32_t alphaOf(std::uint32_t color) {
    return color >> ALPHA_SHIFT;
}

/// All four channels times `factor` / 255, rounded; two channels share each multiplication.
constexpr Pixel faded(Pixel pixel, std::uint32_t factor) {
    constexpr std::uint32_t PAIR = 0x00FF00FF;
    constexpr std::uint32_t HALVES = 0x00800080;
    const auto scale = [factor](std::uint32_t pair) {
        const std::uint32_t product = (pair & PAIR) * factor + HALVES;
        return (product + (product >> 8 & PAIR)) >> 8 & PAIR;
    };
    return scale(pixel) | scale(pixel >> 8) << 8;
}

constexpr Pixel over(Pixel top, Pixel bottom) {
    return top + faded(bottom, CHANNEL_MAX - alphaOf(top));
}

constexpr Pixel premultiplied(Argb color) {
    return faded(color | OPAQUE, alphaOf(color));
}

constexpr Argb unpremultiplied(Pixel pixel) {
    const std::uint32_t alpha = alphaOf(pixel);
    if (alpha == 0 || alpha == CHANNEL_MAX)
        return pixel;
    const auto restore = [&](int shift) {
        return std::min((channelOf(pixel, shift) * CHANNEL_MAX + alpha / 2) / alpha, CHANNEL_MAX) << shift;
    };
    return (pixel & OPAQUE) | restore(RED_SHIFT) | restore(GREEN_SHIFT) | restore(BLUE_SHIFT);
}

/// A view of an image with all drawing on it finished. After writing, mark the surface dirty.
class PixelRows {
public:
    explicit PixelRows(cairo_surface_t* image);

    int width() const { return m_width; }
    int height() const { return m_height; }
    std::span<Pixel> operator[](int y) const { return {m_first + y * m_stride, std::size_t(m_width)}; }

private:
    Pixel* m_first;
    std::ptrdiff_t m_stride;
    int m_width;
    int m_height;
};

/// Stops at the first pixel that is not, which for most pictures is the first one.
bool everyPixelOpaque(const PixelRows& rows);

} // namespace brimlo
