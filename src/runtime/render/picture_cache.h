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
    /// Makes the raster ahead of its first use, unless that would push out one used on this frame or the
    /// last.
    void prepare(const SvgImage& image, Point scale);
    /// Begins a frame of the screen, for `prepare`.
    void startFrame() { ++m_frame; }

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
    struct Kept {
        RasterKey key;
        Raster raster;
        std::uint64_t frame; ///< the last one it was used in
    };
    using Rasters = std::list<Kept>;

    /// Enough for the pictures of a screen or two, which are parsed again when a scale needs a new raster.
    static constexpr std::size_t DOCUMENT_BUDGET = 12 << 20;

    void makeRoom(std::size_t bytes);
    /// Whether room can be made without pushing out a raster of this frame or the last.
    bool roomAmongOld(std::size_t bytes) const;
    /// The kept raster, now the most recently used, if there is one.
    const Raster* use(const RasterKey& key);
    const Raster* make(const RasterKey& key, const SvgImage& image, const Rect& area);

    std::shared_ptr<ParsedDocuments> m_documents = std::make_shared<ParsedDocuments>(DOCUMENT_BUDGET);
    std::unordered_map<std::string, std::shared_ptr<SvgImage>> m_images;
    Rasters m_rasters; ///< the most recently used first
    std::map<RasterKey, Rasters::iterator> m_index;
    std::size_t m_bytes = 0;
    std::size_t m_byteLimit;
    std::uint64_t m_frame = 0;
};

} // namespace brimlo
