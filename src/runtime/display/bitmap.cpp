#include "runtime/display/bitmap.h"

#include "runtime/render/bitmap_data.h"

namespace brimlo {

void Bitmap::setData(std::shared_ptr<BitmapData> data) {
    m_revisionBase = contentRevision();
    m_data = std::move(data);
    contentChanged();
}

Rect Bitmap::contentBounds() const {
    return m_data ? m_data->rect() : Rect{};
}

void Bitmap::paint(const Painting& painting) const {
    if (m_data)
        blit(painting.context, m_data->surface(), painting.matrix, painting.alpha);
}

std::uint64_t Bitmap::contentRevision() const {
    return m_revisionBase + DisplayObject::contentRevision() + (m_data ? m_data->revision() : 0);
}

} // namespace brimlo
