// A display object that shows a block of pixels, with its top left corner at the origin.
#pragma once

#include "runtime/display/display_object.h"

#include <optional>

namespace brimlo {

class BitmapData;

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr) : m_data(std::move(data)) {}

    const std::shared_ptr<BitmapData>& data() const { return m_data; }
    void setData(std::shared_ptr<BitmapData> data);

    Rect contentBounds() const override;
    void paint(const Painting& painting) const override;
    bool fadesItself() const override { return true; }
    std::uint64_t contentRevision() const override;
    std::optional<Rect> changedSince(std::uint64_t revision) const override;

private:
    /// Small bitmaps at a scale of their own are resampled once a scale step and copied on whole pixels.
    struct Copy {
        double scaleX = 1;
        double scaleY = 1;
        Point corner; ///< where its top left pixel goes
    };
    std::optional<Copy> copyFor(const Painting& painting) const;

    std::shared_ptr<BitmapData> m_data;
    std::uint64_t m_revisionBase = 0; ///< keeps the revision rising when younger data takes over
    std::uint64_t m_replacedAt = 0;   ///< the revision at which other data took over
};

} // namespace brimlo
