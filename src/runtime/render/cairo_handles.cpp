#include "runtime/render/cairo_handles.h"

#include "runtime/core/geometry.h"

#include <cairo.h>
#include <sys/mman.h>

#include <cmath>
#include <limits>
#include <string>

namespace brimlo {

namespace {

/// Pixels of this many bytes or more are mapped from the system by themselves, so that they go back to it
/// the moment their image goes. The allocator would keep such blocks in its heap once a few had been
/// freed, and the caches let go of large rasters all the time: that alone took a fifth of a whole
/// game's peak memory.
constexpr std::size_t LEAST_MAPPED_BYTES = 128 << 10;
constexpr std::int64_t MOST_IMAGE_PIXELS = std::int64_t{4096} * 4096;

struct Mapping {
    void* pixels;
    std::size_t bytes;
};

const cairo_user_data_key_t MAPPING_KEY{};

void unmap(void* data) {
    const auto* mapping = static_cast<Mapping*>(data);
    munmap(mapping->pixels, mapping->bytes);
    delete mapping;
}

[[noreturn]] void failToMake(auto width, auto height) {
    throw ImageSizeError("cannot make an image of " + std::to_string(width) + " x " + std::to_string(height));
}

/// Null when the image is small enough for the allocator, or of a size that Cairo refuses.
Surface mapImage(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (stride <= 0 || height <= 0 || std::size_t(stride) * std::size_t(height) < LEAST_MAPPED_BYTES)
        return nullptr;
    const Mapping mapping{nullptr, std::size_t(stride) * std::size_t(height)};
    // Anonymous pages come cleared, so the image is transparent, as a made one is.
    void* pixels = mmap(nullptr, mapping.bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pixels == MAP_FAILED)
        failToMake(width, height);
    Surface image(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels),
                                                      CAIRO_FORMAT_ARGB32, width, height, stride));
    auto* owned = new Mapping{pixels, mapping.bytes};
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(image.get(), &MAPPING_KEY, owned, unmap) != CAIRO_STATUS_SUCCESS) {
        unmap(owned);
        failToMake(width, height);
    }
    return image;
}

} // namespace

void CairoRelease::operator()(cairo_t* context) const {
    cairo_destroy(context);
}

void CairoRelease::operator()(cairo_surface_t* surface) const {
    cairo_surface_destroy(surface);
}

Surface makeImage(int width, int height) {
    // Larger images than a bitmap may be would take a large share of the game's memory, and nothing
    // the game draws needs one.
    if (std::int64_t(width) * std::int64_t(height) > MOST_IMAGE_PIXELS)
        failToMake(width, height);
    if (Surface mapped = mapImage(width, height))
        return mapped;
    Surface image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS)
        failToMake(width, height);
    return image;
}

Surface makeImageFor(double width, double height) {
    const auto whole = [](double length) {
        return std::isfinite(length) && length >= 0 && length <= std::numeric_limits<int>::max();
    };
    if (!whole(width) || !whole(height))
        failToMake(width, height);
    return makeImage(int(width), int(height));
}

Context makeContext(cairo_surface_t* surface) {
    return Context(cairo_create(surface));
}

void setMatrix(cairo_t* context, const Matrix& matrix) {
    const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_set_matrix(context, &converted);
}

void blit(cairo_t* context, cairo_surface_t* image, const Matrix& matrix, double alpha, Smoothing smoothing) {
    setMatrix(context, matrix);
    cairo_set_source_surface(context, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context),
                             smoothing == Smoothing::Nearest ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(context, alpha);
}

void copyOpaque(cairo_t* context, cairo_surface_t* image, const Matrix& wholePixels) {
    cairo_save(context);
    cairo_identity_matrix(context);
    // The copy replaces the pixels of the clip, so it is held to the image's own.
    cairo_rectangle(context, wholePixels.tx, wholePixels.ty, cairo_image_surface_get_width(image),
                    cairo_image_surface_get_height(image));
    cairo_clip(context);
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    blit(context, image, wholePixels, 1, Smoothing::Nearest);
    cairo_restore(context);
}

} // namespace brimlo
