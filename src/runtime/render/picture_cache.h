// Shares one image of each SVG file, keeps their parsed documents within a budget and their rasters within
// a byte limit, the least recently used going first in both.
#pragma once

#include "runtime/render/parsed_documents.h"
#include "runtime/render/svg_image.h"

#include <list>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace brimlo {

class PictureCache {
public:
    PictureCache();

    std::shared_ptr<SvgImage> load(const std::filesystem::path& file);

    /// Valid until the next call. Null when the raster would not fit into the cache at all.
    const Raster* raster(const SvgImage& image, Point scale);

    /// A raster of the image already made at a scale of at least `leastScale` both ways, with that scale.
    std::optional<std::pair<const Raster*, Point>> rasterAtLeast(const SvgImage& image,
                                                                 double leastScale) const;

    /// Sets the byte limit to a fixed number of screens, so that a sharper screen keeps as many pictures.
    void fitToScreen(const Rect& screen);
    std::size_t bytes() const { return m_bytes; }
    std::size_t byteLimit() const { return m_byteLimit; }
    const ParsedDocuments& documents() const { return *m_documents; }

private:
    using RasterKey = std::tuple<const SvgImage*, double, double>;
    using Rasters = std::list<std::pair<RasterKey, Raster>>;

    /// Enough for the pictures of a screen or two, which are parsed again when a scale needs a new raster.
    static constexpr std::size_t DOCUMENT_BUDGET = 12 << 20;

    void makeRoom(std::size_t bytes);

    std::shared_ptr<ParsedDocuments> m_documents = std::make_shared<ParsedDocuments>(DOCUMENT_BUDGET);
    std::unordered_map<std::string, std::shared_ptr<SvgImage>> m_images;
    Rasters m_rasters; ///< the most recently used first
    std::map<RasterKey, Rasters::iterator> m_index;
    std::size_t m_bytes = 0;
    std::size_t m_byteLimit;
};

} // namespace brimlo
