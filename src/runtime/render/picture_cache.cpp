/*
 * Rasters sit in a list ordered by last use, and an index finds them by image and exact scale.
 * `raster` makes what is missing and pushes out old ones for it, while `prepare` does so only at
 * the cost of rasters unused for a while. Both go through `use`, which stamps the current frame,
 * and `make`, which keeps the list, the index and `m_bytes` in step.
 */
#include "runtime/render/picture_cache.h"

#include "runtime/display/stage.h"

namespace brimlo {

namespace {

/// Six screens' worth holds the pictures that a screen shows together with those of the title and the
/// dialogs over it: a whole game played with eight took no less time, and with four a fifth longer.
constexpr std::size_t SCREENS_KEPT = 6;
/// Cairo makes no larger image.
constexpr double LONGEST_SIDE = 32767;

std::size_t bytesOf(const Rect& area) {
    return std::size_t(area.width * area.height) * sizeof(std::uint32_t);
}

/// A window smaller than the stage keeps as many pictures as one of the stage's size.
const std::size_t LEAST_BYTE_LIMIT = SCREENS_KEPT * bytesOf({0, 0, Stage::WIDTH, Stage::HEIGHT});

} // namespace

PictureCache::PictureCache() : m_byteLimit(LEAST_BYTE_LIMIT) {}

std::shared_ptr<SvgImage> PictureCache::load(const std::filesystem::path& file) {
    // When the constructor throws, the empty slot stays behind and the next call tries the file
    // again.
    auto& image = m_images[file.native()];
    if (!image)
        image = std::make_shared<SvgImage>(file, m_documents);
    return image;
}

const Raster* PictureCache::raster(const SvgImage& image, Point scale) {
    const RasterKey key{&image, scale.x, scale.y};
    if (const Raster* kept = use(key))
        return kept;

    const Rect area = image.rasterArea(scale);
    // `makeRoom` relies on this check: with a raster larger than the limit it would empty the list
    // and still not be done.
    if (std::max(area.width, area.height) > LONGEST_SIDE || bytesOf(area) > m_byteLimit)
        return nullptr;
    return make(key, image, area);
}

void PictureCache::prepare(const SvgImage& image, Point scale) {
    const RasterKey key{&image, scale.x, scale.y};
    if (use(key))
        return;
    const Rect area = image.rasterArea(scale);
    if (std::max(area.width, area.height) <= LONGEST_SIDE && roomAmongOld(bytesOf(area)))
        make(key, image, area);
}

const Raster* PictureCache::use(const RasterKey& key) {
    const auto found = m_index.find(key);
    if (found == m_index.end())
        return nullptr;
    // Moving the node leaves its iterator valid, so the index needs no change.
    m_rasters.splice(m_rasters.begin(), m_rasters, found->second);
    found->second->frame = m_frame;
    return &found->second->raster;
}

const Raster* PictureCache::make(const RasterKey& key, const SvgImage& image, const Rect& area) {
    makeRoom(bytesOf(area));
    m_rasters.push_front({key, image.rasterise({std::get<1>(key), std::get<2>(key)}), m_frame});
    m_index[key] = m_rasters.begin();
    m_bytes += bytesOf(area);
    return &m_rasters.front().raster;
}

// Counts from the oldest what would have to go, without removing it. On frame 7 a raster last used
// on frame 5 may go, but one of frame 6 ends the search, as those before it in the list are no
// older.
bool PictureCache::roomAmongOld(std::size_t bytes) const {
    std::size_t kept = m_bytes;
    for (auto oldest = m_rasters.rbegin(); kept + bytes > m_byteLimit; ++oldest) {
        if (oldest == m_rasters.rend() || oldest->frame + 1 >= m_frame)
            return false;
        kept -= bytesOf(oldest->raster.area);
    }
    return true;
}

std::optional<std::pair<const Raster*, Point>> PictureCache::rasterAtLeast(const SvgImage& image,
                                                                           double leastScale) const {
    // Negative infinity sorts before every real scale, so this starts at the image's first raster.
    // They come by rising x, then y: for a least scale of 1, (0.5, 0.5) and (1, 0.8) are passed
    // over and (1.5, 1.5) is taken.
    for (auto found = m_index.lower_bound({&image, -INFINITY, -INFINITY});
         found != m_index.end() && std::get<0>(found->first) == &image; ++found) {
        const auto& [_, x, y] = found->first;
        if (x >= leastScale && y >= leastScale)
            return std::pair{&found->second->raster, Point{x, y}};
    }
    return std::nullopt;
}

void PictureCache::fitToScreen(const Rect& screen) {
    m_byteLimit = std::max(LEAST_BYTE_LIMIT, SCREENS_KEPT * bytesOf(screen));
    makeRoom(0);
}

void PictureCache::makeRoom(std::size_t bytes) {
    while (m_bytes + bytes > m_byteLimit) {
        m_bytes -= bytesOf(m_rasters.back().raster.area);
        m_index.erase(m_rasters.back().key);
        m_rasters.pop_back();
    }
}

} // namespace brimlo
