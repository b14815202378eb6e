// Turns the bytes of PNG and JPEG files into pixels, and pixels into such bytes.
#pragma once

#include "runtime/render/bitmap_data.h"

#include <climits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brimlo {

class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `ImageError` for any other format, for a broken file and, before anything is decoded, for a
/// size that a `BitmapData` cannot have or of more than `mostPixels`. A picture longer than
/// `largestSide` either way is scaled down to it as it is decoded, keeping its shape.
std::shared_ptr<BitmapData> decodeImage(std::string_view bytes, int largestSide = INT_MAX,
                                        std::int64_t mostPixels = INT64_MAX);

std::string encodePng(const BitmapData& image);
/// `quality` runs from 1 to 100. What is transparent comes out white.
std::string encodeJpeg(const BitmapData& image, int quality);

} // namespace brimlo
