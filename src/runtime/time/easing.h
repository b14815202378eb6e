// The curves along which tweens and timelines move from one value to another.
#pragma once

#include <optional>
#include <string_view>

namespace brimlo {

/// `In`, `Out` and `InOut` are quadratic. The back and elastic curves overshoot.
enum class Ease { Linear, In, Out, InOut, BackIn, BackOut, ElasticIn, ElasticOut, ExpoIn, ExpoOut };

/// The part of the way that is covered at time `t`: exactly 0 up to time 0, and exactly 1 from time 1 on.
double ease(Ease curve, double t);

/// The curve that a data file calls "linear", "inOut", "backIn" and so on.
std::optional<Ease> easeNamed(std::string_view name);

} // namespace brimlo
