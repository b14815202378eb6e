// Filters and colour transforms at work on the pixels of a Cairo ARGB32 image surface, in place.
#pragma once

#include "runtime/core/geometry.h"
#include "runtime/render/cairo_handles.h"
#include "runtime/render/filter.h"

namespace brimlo {

/// How far, in pixels, the filter can spread a picture to each side. `scale` is pixels per stage unit.
Point filterMargin(const Filter& filter, Point scale);
void applyFilter(cairo_surface_t* image, const Filter& filter, Point scale);
void applyColorTransform(cairo_surface_t* image, const ColorTransform& transform);

} // namespace brimlo
