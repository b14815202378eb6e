/*
 * Opens the memory of a Cairo image as rows of pixels.
 */
#include "runtime/render/pixels.h"

#include <cairo.h>

namespace brimlo {

// Cairo counts the stride in bytes, but rows are stepped in pixels: 400 bytes become 100.
PixelRows::PixelRows(cairo_surface_t* image)
    : m_first(reinterpret_cast<Pixel*>(cairo_image_surface_get_data(image))),
      m_stride(cairo_image_surface_get_stride(image) / std::ptrdiff_t(sizeof(Pixel))),
      m_width(cairo_image_surface_get_width(image)),
      m_height(cairo_image_surface_get_height(image)) {
    cairo_surface_flush(image);
}

bool everyPixelOpaque(const PixelRows& rows) {
    for (int y = 0; y < rows.height(); ++y)
        if (!std::ranges::all_of(rows[y], [](Pixel pixel) { return alphaOf(pixel) == CHANNEL_MAX; }))
            return false;
    // An image without rows passes the loop untested, and is not called opaque.
    return rows.height() > 0;
}

} // namespace brimlo
