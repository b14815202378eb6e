// One parsed SVG file, shared by every picture that shows it.
#pragma once

#include "runtime/core/geometry.h"
#include "runtime/render/cairo_handles.h"

#include <filesystem>
#include <vector>

struct _RsvgHandle; // NOLINT(bugprone-reserved-identifier)

namespace brimlo {

/// A picture's pixels at one scale.
struct Raster {
    Surface image;
    Rect area;                         ///< where they lie, in pixels from the registration point
    mutable std::vector<Rect> inked{}; ///< the inked bands of the image, found when first turned
};

class SvgImage {
public:
    /// Throws `AssetError` for a file that is missing, is no SVG or has no `viewBox`.
    explicit SvgImage(std::filesystem::path file);

    const Rect& bounds() const { return m_bounds; }
    bool covers(Point point) const;
    void draw(cairo_t* context, double alpha) const;
    /// A negative scale mirrors.
    Rect rasterArea(Point scale) const;
    Raster rasterise(Point scale) const;

private:
    struct Release {
        void operator()(_RsvgHandle* handle) const;
    };

    /// A coarse map of the inked pixels. It does not depend on the screen, so neither do hit tests.
    struct Coverage {
        double scale;
        Rect area;
        std::vector<bool> inked;
    };

    void render(cairo_t* context) const;
    Coverage measureCoverage() const;

    std::filesystem::path m_file;
    std::unique_ptr<_RsvgHandle, Release> m_handle;
    Rect m_bounds;
    mutable std::optional<Coverage> m_coverage;
};

} // namespace brimlo
