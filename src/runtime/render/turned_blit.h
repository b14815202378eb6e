// Copies a turned image over little more than its ink: composited whole, a tall picture turned a little
// costs the whole box around it, twice or three times what it covers.
#pragma once

#include "runtime/core/geometry.h"
#include "runtime/render/cairo_handles.h"

#include <vector>

namespace brimlo {

/// Where an image holds ink, and whether all of it is faint.
struct Ink {
    /// The image's rows in bands, each as wide as the pixels inked in it; a band with no ink is left out.
    std::vector<Rect> bands;
    /// No pixel is more than faintly opaque, as in soft light: nearest neighbours then show the same picture
    /// as smoothing does, at a fifth of its cost.
    bool soft = false;
};

Ink inkOf(cairo_surface_t* image);

/// Paints `image` through `matrix`, as `blit` does, in strips of the destination that each reach as far
/// as the image's inked bands lie in them. The context's units are its pixels.
void blitInked(cairo_t* context, cairo_surface_t* image, const Matrix& matrix, double alpha, const Ink& ink);

} // namespace brimlo
