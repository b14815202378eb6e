/*
 * Keeps rasters in a list ordered by last use, with a map from a raster's address to its place
 * there, so that a use moves it to the front without a search. The list, the map and the byte
 * total must change together: `forget` undoes what the end of `keep` does. Making room drops
 * orphans first, then entries from the back.
 */
#include "runtime/text/text_raster.h"

#include <cairo.h>

namespace brimlo {

namespace {

constexpr std::size_t BYTES_A_PIXEL = 4;

std::size_t bytesOf(const TextRaster& raster) {
    if (!raster.image)
        return 0;
    // The stride counts the padding of the rows too.
    return std::size_t(cairo_image_surface_get_stride(raster.image.get())) *
           std::size_t(cairo_image_surface_get_height(raster.image.get()));
}

} // namespace

TextRasters& TextRasters::shared() {
    static TextRasters pool;
    return pool;
}

bool TextRasters::worthKeeping(const Rect& area) {
    // At four bytes a pixel, 1024 by 512 pixels come to exactly 2 MiB and still pass.
    return !area.empty() && area.width * area.height * BYTES_A_PIXEL <= double(LARGEST_RASTER);
}

void TextRasters::keep(const std::shared_ptr<TextRaster>& raster) {
    // A raster that is kept again gives up its old entry first, or its bytes would count twice.
    if (const auto found = m_places.find(raster.get()); found != m_places.end())
        forget(found->second);
    forgetOrphans();
    const std::size_t bytes = bytesOf(*raster);
    while (!m_kept.empty() && m_bytes + bytes > BYTE_LIMIT) {
        // A field may still share this raster, so dropping the pool's pointer alone would not free
        // the pixels.
        m_kept.back().raster->image.reset();
        forget(std::prev(m_kept.end()));
    }
    m_kept.push_front({raster, bytes});
    m_places[raster.get()] = m_kept.begin();
    m_bytes += bytes;
}

void TextRasters::use(const TextRaster& raster) {
    // Splicing moves the node itself, so the iterator in `m_places` stays valid.
    if (const auto found = m_places.find(&raster); found != m_places.end())
        m_kept.splice(m_kept.begin(), m_kept, found->second);
}

void TextRasters::forget(Kept::iterator place) {
    m_bytes -= place->bytes;
    // The map goes first, as its key is read from the entry that the next line destroys.
    m_places.erase(place->raster.get());
    m_kept.erase(place);
}

// A field that has gone leaves the pool the only owner of its raster.
void TextRasters::forgetOrphans() {
    // `place++` steps on before `forget` erases the entry it stood at.
    for (auto place = m_kept.begin(); place != m_kept.end();)
        if (place->raster.use_count() == 1)
            forget(place++);
        else
            ++place;
}

} // namespace brimlo
