// A display object that shows one SVG file.
#pragma once

#include "runtime/display/display_object.h"

#include <filesystem>

namespace brimlo {

class SvgImage;

/// The file's `viewBox` is the picture's bounds, and its (0, 0) the registration point.
class Picture : public DisplayObject {
public:
    /// Throws `AssetError` when the file is missing or broken.
    explicit Picture(const std::filesystem::path& file);

    Rect contentBounds() const override;
    bool contentCovers(Point local) const override;
    void paint(const Painting& painting) const override;
    void prepare(const Matrix& matrix) const override;
    bool fadesItself() const override { return true; }

private:
    std::shared_ptr<SvgImage> m_image;
};

} // namespace brimlo
