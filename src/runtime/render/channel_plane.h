// One channel of an image, copied out to be blurred: the raw material of glows, shadows and blurs.
#pragma once

#include "runtime/core/geometry.h"
#include "runtime/render/pixels.h"

#include <vector>

namespace brimlo {

class ChannelPlane {
public:
    /// `shift` says which channel, as for `channelOf`.
    ChannelPlane(const PixelRows& image, int shift);

    /// Averages over a box of this many pixels, with 0 beyond the edges. The size need not be whole, so a
    /// growing blur does not jump, and the time taken does not depend on it.
    void blur(Point box);

    std::span<const std::uint8_t> operator[](int y) const {
        return std::span(m_values).subspan(y * m_width, m_width);
    }

private:
    void blurRows(double boxWidth);
    void blurColumns(double boxHeight);

    std::size_t m_width;
    int m_height;
    std::vector<std::uint8_t> m_values;
};

} // namespace brimlo
