/*
 * Turns the built-in picture clips into bitmaps once, in the constructor, and afterwards serves
 * those shared bitmaps by name, while scalable backgrounds are made anew from the library on each
 * request. A picture whose clip is absent, empty or too large is left out of dicPic, so getPic
 * gives null for it just as for an unknown name.
 */
#include "privacy/elements/zen_pic_base.h"

#include "runtime/render/bitmap_data.h"
#include "runtime/runtime.h"
#include "runtime/timeline/library.h"

#include <algorithm>
#include <cmath>

namespace brimlo {
namespace {

/// The clip's drawing as pixels, its top left corner at the origin of the bitmap.
std::shared_ptr<BitmapData> rasterise(const MovieClip& clip) {
    const Rect area = clip.bounds();
    // Kept in 64 bits until the size is checked, so that a huge clip is not narrowed to a false
    // small int.
    const auto width = std::int64_t(std::ceil(area.width));
    const auto height = std::int64_t(std::ceil(area.height));
    if (width < 1 || height < 1 || !BitmapData::allowsSize(width, height))
        return nullptr;
    auto pixels = std::make_shared<BitmapData>(int(width), int(height));
    pixels->draw(clip, Matrix::translation(-area.x, -area.y));
    return pixels;
}

} // namespace

ZenPicBase& ZenPicBase::INS() {
    return runtime().single<ZenPicBase>();
}

ZenPicBase::ZenPicBase() {
    Library& library = runtime().library();
    for (std::string_view name : PICTURES)
        if (library.has(name))
            if (auto pixels = rasterise(*library.make(name)))
                dicPic.emplace(name, std::move(pixels));
}

std::shared_ptr<BitmapData> ZenPicBase::getPic(std::string_view name) const {
    const auto found = dicPic.find(name);
    return found == dicPic.end() ? nullptr : found->second;
}

std::shared_ptr<MovieClip> ZenPicBase::getVec(std::string_view name) const {
    Library& library = runtime().library();
    if (std::ranges::find(VECTORS, name) == VECTORS.end() || !library.has(name))
        return nullptr;
    return library.make(name);
}

} // namespace brimlo
