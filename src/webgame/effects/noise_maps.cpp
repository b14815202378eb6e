/*
 * Builds displacement maps from a seed, either smooth gradient noise or independent random pixels.
 * The smooth map samples GradientNoise once per pixel and turns -1 to 1 into a red level, with
 * zero noise landing on 128.
 */
#include "webgame/effects/noise_maps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>

namespace brimlo {

namespace {

constexpr int LATTICE = 256;
constexpr Argb OPAQUE = 0xFF000000;
constexpr double CHANNEL_TOP = 255;

/// Ken Perlin's improved noise over a shuffled lattice.
class GradientNoise {
public:
    explicit GradientNoise(unsigned seed) {
        std::array<int, LATTICE> order{};
        std::iota(order.begin(), order.end(), 0);
        std::minstd_rand random(seed);
        std::shuffle(order.begin(), order.end(), random);
        // The shuffled table is stored twice so that lookups need no wrapping: a hash of 255 plus
        // a cell of 255 plus 1 is 511, still inside.
        for (int i = 0; i < 2 * LATTICE; ++i)
            m_permutation[std::size_t(i)] = order[std::size_t(i % LATTICE)];
    }

    /// From -1 to 1.
    double at(double x, double y) const {
        // The mask wraps cells into 0 to 255, also for negative ones: -1 becomes 255. The pattern
        // therefore repeats after 256 cells, or 768 pixels at a base of 3. This must precede the
        // lines that reduce x and y to their fractions.
        const int cellX = int(std::floor(x)) & (LATTICE - 1);
        const int cellY = int(std::floor(y)) & (LATTICE - 1);
        x -= std::floor(x);
        y -= std::floor(y);
        const double u = fade(x);
        const double v = fade(y);
        const int a = hash(cellX) + cellY;
        const int b = hash(cellX + 1) + cellY;
        // Blends the four corner gradients, first along x and then along y. Each corner gets the
        // offset measured from itself, hence the - 1.
        return std::lerp(std::lerp(gradient(hash(a), x, y), gradient(hash(b), x - 1, y), u),
                         std::lerp(gradient(hash(a + 1), x, y - 1), gradient(hash(b + 1), x - 1, y - 1), u),
                         v);
    }

private:
    int hash(int i) const { return m_permutation[std::size_t(i)]; }
    // Runs from 0 to 1 with no slope at either end, so neighbouring cells join without a crease;
    // 0.5 gives 0.5.
    static double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
    // The low bits of the hash pick a direction: 1 and 2 flip the signs, 4 chooses a diagonal, and
    // otherwise 8 chooses the axis. A hash of 6 gives x - y.
    static double gradient(int hash, double x, double y) {
        const double a = (hash & 1) ? -x : x;
        const double b = (hash & 2) ? -y : y;
        return (hash & 4) ? a + b : (hash & 8) ? a : b;
    }

    std::array<int, 2 * LATTICE + 2> m_permutation{};
};

Argb red(double level) {
    return OPAQUE | Argb(std::clamp(std::lround(level), 0L, long(CHANNEL_TOP))) << 16;
}

} // namespace

std::shared_ptr<BitmapData> perlinNoiseMap(int width, int height, Point base, unsigned seed) {
    auto map = std::make_shared<BitmapData>(width, height, false);
    const GradientNoise noise(seed);
    // Both parts of `base` must be other than 0, as they divide here. Zero noise gives 127.5,
    // which rounds to 128.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            map->setPixel(x, y, red((noise.at(x / base.x, y / base.y) + 1) / 2 * CHANNEL_TOP));
    return map;
}

std::shared_ptr<BitmapData> plainNoiseMap(int width, int height, unsigned seed) {
    auto map = std::make_shared<BitmapData>(width, height, false);
    std::minstd_rand random(seed);
    std::uniform_int_distribution<Argb> channel(0, Argb(CHANNEL_TOP));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Declared one after another so that the draws happen in a fixed order, which keeps
            // the map repeatable for its seed.
            const Argb r = channel(random), g = channel(random), b = channel(random);
            map->setPixel(x, y, OPAQUE | r << 16 | g << 8 | b);
        }
    return map;
}

} // namespace brimlo
