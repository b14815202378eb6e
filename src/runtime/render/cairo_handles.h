// Owning handles for Cairo objects that spare their users the library's header.
#pragma once

#include <memory>
#include <stdexcept>

using cairo_t = struct _cairo;                 // NOLINT(bugprone-reserved-identifier)
using cairo_surface_t = struct _cairo_surface; // NOLINT(bugprone-reserved-identifier)

namespace brimlo {

struct Matrix;

struct CairoRelease {
    void operator()(cairo_t* context) const;
    void operator()(cairo_surface_t* surface) const;
};

using Surface = std::unique_ptr<cairo_surface_t, CairoRelease>;
using Context = std::unique_ptr<cairo_t, CairoRelease>;

/// What cannot be drawn because an image of its size cannot be made: the renderer traces it and leaves
/// the object out.
class ImageSizeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A transparent ARGB32 image. Throws `ImageSizeError` when the size is beyond what Cairo can make.
Surface makeImage(int width, int height);
/// The same for the size of an area in pixels, which may be of any size: one too large for a whole
/// number throws as well.
Surface makeImageFor(double width, double height);
Context makeContext(cairo_surface_t* surface);
void setMatrix(cairo_t* context, const Matrix& matrix);
/// How an image's pixels are sampled when it is scaled or turned.
enum class Smoothing {
    Bilinear, ///< half the cost of Cairo's default filter, and as smooth for the game's art
    Nearest,  ///< a fifth of the cost of bilinear, for pictures with no edge sharp enough to stair
};

/// Paints `image` through `matrix`.
void blit(cairo_t* context, cairo_surface_t* image, const Matrix& matrix, double alpha = 1,
          Smoothing smoothing = Smoothing::Bilinear);
/// Copies an image without a transparent pixel onto whole pixels, in place of what lies below it: as
/// painting it over would, but several times faster.
void copyOpaque(cairo_t* context, cairo_surface_t* image, const Matrix& wholePixels);

} // namespace brimlo
