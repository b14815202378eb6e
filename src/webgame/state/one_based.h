// A fixed row of values counted from 1, as the game counts bicycle models, parts, slots and swatches.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace brimlo {

/// Index 1 is the first element and `COUNT` the last; any other index is a programming fault.
template <class T, int N>
class OneBased {
public:
    using value_type = T;
    static constexpr int COUNT = N;

    constexpr OneBased() = default;
    constexpr explicit OneBased(const T& fill) { m_values.fill(fill); }

    static constexpr bool holds(int index) { return index >= 1 && index <= N; }

    T& operator[](int index) { return m_values[offset(index)]; }
    const T& operator[](int index) const { return m_values[offset(index)]; }

    /// The values from index 1 on.
    auto begin() { return m_values.begin(); }
    auto end() { return m_values.end(); }
    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

    bool operator==(const OneBased&) const = default;

private:
    static std::size_t offset(int index) {
        if (!holds(index))
            throw std::out_of_range("index " + std::to_string(index) + " is outside 1 to " +
                                    std::to_string(N));
        return std::size_t(index - 1);
    }

    std::array<T, N> m_values{};
};

} // namespace brimlo
