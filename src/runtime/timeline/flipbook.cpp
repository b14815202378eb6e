/*
 * Keeps the current picture until a page with another file comes up, so equal neighbouring pages
 * cost no new `Picture` and no change notice.
 */
#include "runtime/timeline/flipbook.h"

namespace brimlo {

void Flipbook::turnTo(int page) {
    const auto& file = (*m_files)[std::size_t(std::clamp(page, 0, int(m_files->size()) - 1))];
    if (file == m_shown)
        return;
    m_picture = file.empty() ? nullptr : std::make_shared<Picture>(file);
    m_shown = file;
    contentChanged();
}

void Flipbook::paint(const Painting& painting) const {
    if (m_picture)
        m_picture->paint(painting);
}

} // namespace brimlo
