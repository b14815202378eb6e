// Small sums that the tools and the race share.
#pragma once

namespace brimlo::MathUtils {

inline constexpr double DEGREES_PER_RADIAN = 57.29578;

inline double deg(double radians) {
    return radians * DEGREES_PER_RADIAN;
}

/// A random number from `start` up to, but not including, `end`.
double getBetween(double start, double end);

} // namespace brimlo::MathUtils
