// A library of colour-matrix and bitmap filters: grey, negative, glow pulses, and painterly effects on
// pixels. Each bitmap operation leaves its source alone and returns a new bitmap.
#pragma once

#include "runtime/render/bitmap_data.h"

#include <array>
#include <memory>

namespace brimlo {

class DisplayObjectFilter {
public:
    using Bitmap = std::shared_ptr<BitmapData>;
    using Kernel = std::array<double, 9>;

    static constexpr std::array<double, 20> GRAY_SCALE_MATRIX{
        0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0, 0, 0, 1, 0};
    static constexpr std::array<double, 20> DIGITAL_NEGATIVE_MATRIX{-1, 0, 0,  0, 255, 0, -1, 0, 0, 255,
                                                                    0,  0, -1, 0, 255, 0, 0,  0, 1, 1};
    static constexpr std::array<double, 20> OLD_PICTURE_MATRIX{0.94, 0, 0,   0, 0, 0, 0.9, 0, 0,   0,
                                                               0,    0, 0.8, 0, 0, 0, 0,   0, 0.8, 0};
    static constexpr Kernel EDGE_DETECT_MATRIX{0, -1, 0, -1, 4, -1, 0, -1, 0};
    static constexpr Kernel SHARPEN_MATRIX{0, -1, 0, -1, 5, -1, 0, -1, 0};
    static constexpr Rgb SKETCH_LINE = 0x222222;
    static constexpr Rgb SKETCH_PAPER = 0xFFFFFF;

    /// Replaces the object's filters with a grey colour matrix.
    static void gray(DisplayObject& object);
    /// An endless pulse between the two blurs, beginning with a quick rise to `blurMax`.
    static void gradualGlow(DisplayObject& source, int blurMin, int blurMax, Rgb color, double alpha = 1,
                            double strength = 2, bool inner = false);
    /// Stops the pulse and fades the glow away.
    static void removeGradualGlow(DisplayObject& source);

    static Kernel getEmbossMatrix(double value);

    /// Each cell filled with the mean colour of its pixels, opaque.
    static Bitmap mosaicFilter(const BitmapData& source, int block = 5);
    /// The object drawn at a small scale and blown up again without smoothing.
    static Bitmap mosaicFilter2(const DisplayObject& object, double scale);
    static Bitmap noiseFilter(const BitmapData& source, int degree = 128);
    static Bitmap sketchFilter(const BitmapData& source, int threshold = 5);
    static Bitmap waterColorFilter(const BitmapData& source, double scaleX = 5, double scaleY = 5);
    static Bitmap diffuseFilter(const BitmapData& source, double scaleX = 5, double scaleY = 5);
    static Bitmap spherizeFilter(const BitmapData& source, double targetX, double targetY);
    static Bitmap pinchFilter(const BitmapData& source, double targetX, double targetY, double degree = 16);
    static Bitmap lightingFilter(const BitmapData& source, double targetX, double targetY, double radius = 0,
                                 double power = 128);
    static Bitmap thresholdFilter(const BitmapData& source, int threshold = 128);
    static Bitmap oilPaintingFilter(const BitmapData& source, int brushSize = 1, int coarseness = 32);
    static Bitmap oldPictureFilter(const BitmapData& source);
};

} // namespace brimlo
