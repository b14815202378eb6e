// Copies a turned image over little more than its ink: composited whole, a tall picture turned a little
// costs the whole box around it, twice or three times what it covers.
#pragma once

#include "runtime/core/geometry.h"
#include "runtime/render/cairo_handles.h"

#include <span>
#include <vector>

namespace brimlo {

/// The image's rows in bands, each as wide as the pixels inked in it; a band with no ink is left out.
std::vector<Rect> inkedBands(cairo_surface_t* image);

/// Paints `image` through `matrix`, as `blit` does, in strips of the destination that each reach as far
/// as `inked`, the image's inked bands, lie in them. The context's units are its pixels.
void blitInked(cairo_t* context, cairo_surface_t* image, const Matrix& matrix, double alpha,
               std::span<const Rect> inked);

} // namespace brimlo
