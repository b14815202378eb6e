// Parses each SVG file once, and keeps its rasters within a byte limit, the least recently used going first.
#pragma once

#include "runtime/render/svg_image.h"

#include <list>
#include <map>
#include <tuple>
#include <unordered_map>

namespace brimlo {

class PictureCache {
public:
    std::shared_ptr<SvgImage> load(const std::filesystem::path& file);

    /// Valid until the next call. Null when the raster would not fit into the cache at all.
    const Raster* raster(const SvgImage& image, Point scale);

    /// Sets the byte limit to a fixed number of screens, so that a sharper screen keeps as many pictures.
    void fitToScreen(const Rect& screen);
    std::size_t bytes() const { return m_bytes; }
    std::size_t byteLimit() const { return m_byteLimit; }

private:
    using RasterKey = std::tuple<const SvgImage*, double, double>;
    using Rasters = std::list<std::pair<RasterKey, Raster>>;

    static constexpr std::size_t LEAST_BYTE_LIMIT = 32 << 20;

    void makeRoom(std::size_t bytes);

    std::unordered_map<std::string, std::shared_ptr<SvgImage>> m_images;
    Rasters m_rasters; ///< the most recently used first
    std::map<RasterKey, Rasters::iterator> m_index;
    std::size_t m_bytes = 0;
    std::size_t m_byteLimit = LEAST_BYTE_LIMIT;
};

} // namespace brimlo
