// The keyframes of one property of a layer.
#pragma once

#include "runtime/core/color_transform.h"
#include "runtime/time/easing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace brimlo {

inline double blend(double from, double to, double amount) {
    return std::lerp(from, to, amount);
}

inline ColorTransform blend(const ColorTransform& from, const ColorTransform& to, double amount) {
    const auto channel = [amount](ColorTransform::Channel a, ColorTransform::Channel b) {
        return ColorTransform::Channel{blend(a.multiplier, b.multiplier, amount),
                                       blend(a.offset, b.offset, amount)};
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue), {}};
}

template <class Value>
class Track {
public:
    struct Key {
        int frame = 0;
        Value value;
        std::optional<Ease> easing; ///< of the move to the next key; without one the value holds
    };

    bool empty() const { return m_keys.empty(); }

    /// Replaces a key on the same frame.
    void add(const Key& key) {
        std::erase_if(m_keys, [&](const Key& other) { return other.frame == key.frame; });
        m_keys.insert(keyAfter(key.frame), key);
    }

    /// The track must not be empty.
    Value at(int frame) const {
        const auto next = keyAfter(frame);
        if (next == m_keys.begin())
            return next->value;
        const Key& last = *std::prev(next);
        if (next == m_keys.end() || !last.easing || last.frame == frame)
            return last.value;
        const double progress = double(frame - last.frame) / (next->frame - last.frame);
        return blend(last.value, next->value, ease(*last.easing, progress));
    }

private:
    auto keyAfter(int frame) const { return std::ranges::upper_bound(m_keys, frame, {}, &Key::frame); }

    std::vector<Key> m_keys;
};

} // namespace brimlo
