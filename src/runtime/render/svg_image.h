// One SVG file, shared by every picture that shows it. Its parsed document may be let go of between uses
// and is parsed again when it is next needed.
#pragma once

#include "runtime/core/geometry.h"
#include "runtime/render/cairo_handles.h"
#include "runtime/render/turned_blit.h"

#include <filesystem>
#include <optional>
#include <vector>

struct _RsvgHandle; // NOLINT(bugprone-reserved-identifier)

namespace brimlo {

class ParsedDocuments;

/// A picture's pixels at one scale.
struct Raster {
    Surface image;
    Rect area;                        ///< where they lie, in pixels from the registration point
    mutable std::optional<Ink> ink{}; ///< where the image is inked, found when it is first turned
    bool opaque = false;              ///< every pixel, so that it may be copied over what lies below
};

class SvgImage {
public:
    /// Throws `AssetError` for a file that is missing, is no SVG or has no `viewBox`, now or when it is
    /// parsed again. `documents`, when given, keeps the parsed document within its budget.
    explicit SvgImage(std::filesystem::path file, std::weak_ptr<ParsedDocuments> documents = {});
    SvgImage(const SvgImage&) = delete;
    SvgImage& operator=(const SvgImage&) = delete;
    ~SvgImage();

    const Rect& bounds() const { return m_bounds; }
    bool covers(Point point) const;
    /// Whether `covers` will have to find out where the image is inked, which draws it once more.
    bool coverageUnknown() const { return !m_coverage; }
    /// The least scale of a raster that shows as much as the coverage holds.
    double coverageScale() const;
    /// Finds the coverage in a raster of the image already drawn at `scale`, at least `coverageScale`,
    /// instead of drawing the image again.
    void measureCoverageIn(const Raster& raster, Point scale) const;
    void draw(cairo_t* context, double alpha) const;
    /// A negative scale mirrors.
    Rect rasterArea(Point scale) const;
    Raster rasterise(Point scale) const;

    bool parsed() const { return m_handle != nullptr; }
    /// What the parsed document is thought to take in memory.
    std::size_t documentBytes() const;
    /// Until the next use, which parses the file again.
    void forgetDocument() const { m_handle.reset(); }

private:
    struct Release {
        void operator()(_RsvgHandle* handle) const;
    };

    /// A coarse map of the inked pixels, at the same scale whatever the screen, so that hit tests hardly
    /// depend on it: a cell is inked as the image drawn at that scale is, or where any pixel of a sharper
    /// raster under it is.
    struct Coverage {
        double scale;
        Rect area;
        std::vector<bool> inked;
    };

    _RsvgHandle& document() const;
    /// Returns the size of the file.
    std::size_t parse() const;
    void render(cairo_t* context) const;
    Coverage measureCoverage() const;

    std::filesystem::path m_file;
    std::weak_ptr<ParsedDocuments> m_documents;
    mutable std::unique_ptr<_RsvgHandle, Release> m_handle;
    std::size_t m_fileBytes = 0;
    Rect m_bounds;
    mutable std::optional<Coverage> m_coverage;
};

} // namespace brimlo
