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
    auto& image = m_images[file.native()];
    if (!image)
        image = std::make_shared<SvgImage>(file, m_documents);
    return image;
}

const Raster* PictureCache::raster(const SvgImage& image, Point scale) {
    const RasterKey key{&image, scale.x, scale.y};
    if (const auto found = m_index.find(key); found != m_index.end()) {
        m_rasters.splice(m_rasters.begin(), m_rasters, found->second);
        return &found->second->second;
    }

    const Rect area = image.rasterArea(scale);
    if (std::max(area.width, area.height) > LONGEST_SIDE || bytesOf(area) > m_byteLimit)
        return nullptr;
    makeRoom(bytesOf(area));
    m_rasters.emplace_front(key, image.rasterise(scale));
    m_index[key] = m_rasters.begin();
    m_bytes += bytesOf(area);
    return &m_rasters.front().second;
}

std::optional<std::pair<const Raster*, Point>> PictureCache::rasterAtLeast(const SvgImage& image,
                                                                           double leastScale) const {
    for (auto found = m_index.lower_bound({&image, -INFINITY, -INFINITY});
         found != m_index.end() && std::get<0>(found->first) == &image; ++found) {
        const auto& [_, x, y] = found->first;
        if (x >= leastScale && y >= leastScale)
            return std::pair{&found->second->second, Point{x, y}};
    }
    return std::nullopt;
}

void PictureCache::fitToScreen(const Rect& screen) {
    m_byteLimit = std::max(LEAST_BYTE_LIMIT, SCREENS_KEPT * bytesOf(screen));
    makeRoom(0);
}

void PictureCache::makeRoom(std::size_t bytes) {
    while (m_bytes + bytes > m_byteLimit) {
        m_bytes -= bytesOf(m_rasters.back().second.area);
        m_index.erase(m_rasters.back().first);
        m_rasters.pop_back();
    }
}

} // namespace brimlo
