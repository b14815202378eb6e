/*
 * Computes easing curves from a few accelerating formulas. An "out" curve is its "in" curve turned
 * about, `1 - f(1 - t)`, so only the "in" form is written down. `ease` settles both ends before it
 * picks a formula, so the formulas see only times between 0 and 1.
 */
#include "runtime/time/easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace brimlo {
namespace {

constexpr double BACK_PULL = 1.70158; // overshoots by a tenth of the way
constexpr double ELASTIC_PERIOD = 0.3;
constexpr double EXPO_DOUBLINGS = 10;

constexpr auto NAMES = std::to_array<std::pair<std::string_view, Ease>>({
    {"linear", Ease::Linear},
    {"in", Ease::In},
    {"out", Ease::Out},
    {"inOut", Ease::InOut},
    {"backIn", Ease::BackIn},
    {"backOut", Ease::BackOut},
    {"elasticIn", Ease::ElasticIn},
    {"elasticOut", Ease::ElasticOut},
    {"expoIn", Ease::ExpoIn},
    {"expoOut", Ease::ExpoOut},
});

double quadratic(double t) {
    return t * t;
}

double back(double t) {
    // Negative until t is about 0.63 (1.70158 / 2.70158), so the value first backs away from its
    // goal. At 1 the factors leave exactly the pull's extra 1.
    return t * t * ((BACK_PULL + 1) * t - BACK_PULL);
}

double exponential(double t) {
    // Doubles with every tenth of the time: 1/32 at 0.5 and 1 at 1. At 0 it would give 1/1024,
    // which is why `ease` must answer for the ends itself.
    return std::exp2(EXPO_DOUBLINGS * (t - 1));
}

double elastic(double t) {
    // The cosine reaches 1 at t = 1, and the swings grow towards it: at 0.85, half a period
    // earlier, the value is about -0.35.
    return exponential(t) * std::cos(2 * std::numbers::pi * (t - 1) / ELASTIC_PERIOD);
}

} // namespace

double ease(Ease curve, double t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (curve) {
    case Ease::Linear:
        break;
    case Ease::In:
        return quadratic(t);
    case Ease::Out:
        return 1 - quadratic(1 - t);
    case Ease::InOut:
        // Two half-size curves that meet at 0.5: a time of 0.25 gives 0.125, and 0.75 gives 0.875.
        return t < 0.5 ? 2 * quadratic(t) : 1 - 2 * quadratic(1 - t);
    case Ease::BackIn:
        return back(t);
    case Ease::BackOut:
        return 1 - back(1 - t);
    case Ease::ElasticIn:
        return elastic(t);
    case Ease::ElasticOut:
        return 1 - elastic(1 - t);
    case Ease::ExpoIn:
        return exponential(t);
    case Ease::ExpoOut:
        return 1 - exponential(1 - t);
    }
    return t;
}

std::optional<Ease> easeNamed(std::string_view name) {
    for (const auto& [known, curve] : NAMES)
        if (known == name)
            return curve;
    return std::nullopt;
}

} // namespace brimlo
