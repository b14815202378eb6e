// Recolouring of a display object: each channel is multiplied, then an offset (0 to 255) is added.
#pragma once

#include <cstdint>

namespace brimlo {

using Rgb = std::uint32_t;  ///< 0xRRGGBB
using Argb = std::uint32_t; ///< 0xAARRGGBB, not premultiplied

struct ColorTransform {
    struct Channel {
        double multiplier = 1;
        double offset = 0;

        bool operator==(const Channel&) const = default;
        double apply(double value) const { return value * multiplier + offset; }
        Channel then(Channel next) const { return {multiplier * next.multiplier, next.apply(offset)}; }
    };

    Channel red{};
    Channel green{};
    Channel blue{};
    Channel alpha{};

    /// Blends towards `color` and keeps the source's alpha; at full strength it replaces the colour.
    static ColorTransform tint(Rgb color, double strength = 1) {
        const auto channel = [&](int shift) {
            return Channel{1 - strength, (color >> shift & 0xFF) * strength};
        };
        return {channel(16), channel(8), channel(0), {}};
    }

    bool operator==(const ColorTransform&) const = default;

    /// True when multiplying the alpha is all that it does.
    bool onlyFades() const {
        return red == Channel{} && green == Channel{} && blue == Channel{} && alpha.offset == 0;
    }

    ColorTransform then(const ColorTransform& next) const {
        return {red.then(next.red), green.then(next.green), blue.then(next.blue), alpha.then(next.alpha)};
    }
};

} // namespace brimlo
