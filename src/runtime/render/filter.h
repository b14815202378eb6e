// Pixel filters of display objects and bitmaps. Lengths are in stage units.
#pragma once

#include "runtime/core/color_transform.h"

#include <array>
#include <variant>

namespace brimlo {

struct ColorMatrixFilter {
    /// Four rows (red, green, blue, alpha) of four factors and an offset from 0 to 255.
    std::array<double, 20> matrix{};

    bool operator==(const ColorMatrixFilter&) const = default;
};

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;

    bool operator==(const BlurFilter&) const = default;
};

struct GlowFilter {
    Rgb color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    bool inner = false;

    bool operator==(const GlowFilter&) const = default;
};

struct DropShadowFilter {
    double distance = 4;
    double angle = 45;
    Rgb color = 0;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;

    bool operator==(const DropShadowFilter&) const = default;
};

using Filter = std::variant<ColorMatrixFilter, BlurFilter, GlowFilter, DropShadowFilter>;

} // namespace brimlo
