// Seeded noise pictures, the maps that push the pixels of the painterly filters about.
#pragma once

#include "runtime/render/bitmap_data.h"

#include <memory>

namespace brimlo {

/// Gradient noise of one octave in the red channel, one wave every `base` pixels; green and blue are 0 and
/// every pixel is opaque. The same seed always gives the same map.
std::shared_ptr<BitmapData> perlinNoiseMap(int width, int height, Point base, unsigned seed);

/// Every channel but alpha of every pixel an independent random value from 0 to 255; opaque.
std::shared_ptr<BitmapData> plainNoiseMap(int width, int height, unsigned seed);

} // namespace brimlo
