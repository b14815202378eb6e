#include "runtime/render/channel_plane.h"

#include <functional>
#include <numeric>

namespace brimlo {
namespace {

/// A box that covers `radius` whole pixels on each side of its centre, and a part of the next two.
class Box {
public:
    explicit Box(double size)
        : m_radius(int((size - 1) / 2)),
          m_wholeWeight(float(1 / size)),
          m_rimWeight(float(((size - 1) / 2 - m_radius) / size)) {}

    int radius() const { return m_radius; }
    std::uint8_t average(int wholeSum, int rimSum) const {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): the sums are never negative; a blur's inner loop
        return std::uint8_t(float(wholeSum) * m_wholeWeight + float(rimSum) * m_rimWeight + 0.5F);
    }

private:
    int m_radius;
    float m_wholeWeight;
    float m_rimWeight;
};

} // namespace

ChannelPlane::ChannelPlane(const PixelRows& image, int shift)
    : m_width(std::size_t(image.width())), m_height(image.height()), m_values(m_width * m_height) {
    auto out = m_values.begin();
    for (int y = 0; y < m_height; ++y)
        out = std::ranges::transform(image[y], out, [shift](Pixel pixel) {
                  return std::uint8_t(pixel >> shift);
              }).out;
}

void ChannelPlane::blur(Point box) {
    if (box.x > 1)
        blurRows(box.x);
    if (box.y > 1)
        blurColumns(box.y);
}

// The loops below work on local spans: a byte written through a member could, for all the compiler knows,
// have changed that member, which keeps it from vectorising them.

void ChannelPlane::blurRows(double boxWidth) {
    const Box box(boxWidth);
    const std::size_t reach = box.radius() + 1;
    std::vector<std::uint8_t> padded(m_width + 2 * reach);
    std::vector<int> totals(padded.size());
    const std::span values(padded);
    const std::span upTo(totals);
    for (int y = 0; y < m_height; ++y) {
        const std::span row = std::span(m_values).subspan(y * m_width, m_width);
        std::ranges::copy(row, values.subspan(reach).begin());
        std::inclusive_scan(values.begin(), values.end(), upTo.begin(), std::plus{}, 0);
        for (std::size_t x = 0; x < row.size(); ++x) {
            const std::size_t farRim = x + 2 * reach;
            row[x] = box.average(upTo[farRim - 1] - upTo[x], values[x] + values[farRim]);
        }
    }
}

void ChannelPlane::blurColumns(double boxHeight) {
    const Box box(boxHeight);
    const int reach = box.radius() + 1;
    const std::vector<std::uint8_t> outside(m_width);
    const auto rowAt = [&](int y) { return y >= 0 && y < m_height ? (*this)[y] : std::span(outside); };
    std::vector<std::uint8_t> blurred(m_values.size());
    std::vector<int> columnSums(m_width);
    const std::span sums(columnSums);
    for (int y = 0; y < reach; ++y)
        std::ranges::transform(sums, rowAt(y), sums.begin(), std::plus{});
    for (int y = 0; y < m_height; ++y) {
        const std::span row = std::span(blurred).subspan(y * m_width, m_width);
        const std::span above = rowAt(y - reach);
        const std::span leaving = rowAt(y - reach + 1);
        const std::span below = rowAt(y + reach);
        for (std::size_t x = 0; x < row.size(); ++x)
            row[x] = box.average(sums[x], above[x] + below[x]);
        for (std::size_t x = 0; x < row.size(); ++x)
            sums[x] += below[x] - leaving[x];
    }
    m_values = std::move(blurred);
}

} // namespace brimlo
