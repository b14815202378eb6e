// The letters of a text field kept as pixels at one scale, so that a caption is traced and stroked once and
// then copied on whole pixels; and the pool that keeps all of them within a byte limit.
#pragma once

#include "runtime/core/geometry.h"
#include "runtime/render/cairo_handles.h"

#include <list>
#include <memory>
#include <unordered_map>

namespace brimlo {

/// What a field showed when its letters were rasterised. Any change of it asks for a new raster.
struct TextRasterKey {
    std::uint64_t revision = 0; ///< the field's content: text, formats, outline, box
    double scaleX = 0;
    double scaleY = 0;

    bool operator==(const TextRasterKey&) const = default;
};

/// Pixels of the letters for a field whose origin lies on a whole pixel.
struct TextRaster {
    TextRasterKey key;
    Surface image; ///< null once the pool has let it go
    Rect area;     ///< where the pixels lie, from the field's origin, in pixels
};

/// One pool serves the process: text is drawn into bitmaps outside a run as well, and what it keeps is
/// pixels that any run may share.
class TextRasters {
public:
    static TextRasters& shared();

    /// Room for the captions of a few screens at the largest size; text is a small part of a screen.
    static constexpr std::size_t BYTE_LIMIT = 8 << 20;
    /// A raster bigger than this, as a long page of text makes, is not worth keeping.
    static constexpr std::size_t LARGEST_RASTER = BYTE_LIMIT / 4;

    static bool worthKeeping(const Rect& area);

    /// Takes a raster in, making room by letting go of those used least recently and of those whose field
    /// has gone.
    void keep(const std::shared_ptr<TextRaster>& raster);
    /// The raster was just drawn from.
    void use(const TextRaster& raster);
    std::size_t bytes() const { return m_bytes; }

private:
    struct Entry {
        std::shared_ptr<TextRaster> raster;
        std::size_t bytes;
    };
    using Kept = std::list<Entry>; ///< the most recently used first

    void forget(Kept::iterator place);
    void forgetOrphans();

    Kept m_kept;
    std::unordered_map<const TextRaster*, Kept::iterator> m_places;
    std::size_t m_bytes = 0;
};

} // namespace brimlo
