// Artwork that shows one picture out of a run, and stays the same object while it changes.
#pragma once

#include "runtime/display/picture.h"

namespace brimlo {

class Flipbook : public DisplayObject {
public:
    /// An empty path is a blank page. There must be at least one page.
    explicit Flipbook(std::shared_ptr<const std::vector<std::filesystem::path>> files)
        : m_files(std::move(files)) {}

    /// Pages count from 0, and the index is clamped.
    void turnTo(int page);

    Rect contentBounds() const override { return m_picture ? m_picture->contentBounds() : Rect{}; }
    bool contentCovers(Point local) const override { return m_picture && m_picture->contentCovers(local); }
    void paint(const Painting& painting) const override;
    void prepare(const Matrix& matrix) const override {
        if (m_picture)
            m_picture->prepare(matrix);
    }
    bool fadesItself() const override { return true; }

private:
    std::shared_ptr<const std::vector<std::filesystem::path>> m_files;
    std::filesystem::path m_shown;
    std::shared_ptr<Picture> m_picture;
};

} // namespace brimlo
