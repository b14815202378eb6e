#include "runtime/render/cairo_handles.h"

#include "runtime/core/geometry.h"

#include <cairo.h>
#include <stdexcept>
#include <string>

namespace brimlo {

void CairoRelease::operator()(cairo_t* context) const {
    cairo_destroy(context);
}

void CairoRelease::operator()(cairo_surface_t* surface) const {
    cairo_surface_destroy(surface);
}

Surface makeImage(int width, int height) {
    Surface image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make an image of " + std::to_string(width) + " x " +
                                 std::to_string(height));
    return image;
}

Context makeContext(cairo_surface_t* surface) {
    return Context(cairo_create(surface));
}

void setMatrix(cairo_t* context, const Matrix& matrix) {
    const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_set_matrix(context, &converted);
}

void blit(cairo_t* context, cairo_surface_t* image, const Matrix& matrix, double alpha) {
    setMatrix(context, matrix);
    cairo_set_source_surface(context, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(context, alpha);
}

} // namespace brimlo
