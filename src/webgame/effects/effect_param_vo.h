// A request to play a full-screen effect clip, sent as the data of a `GameType::EFFECT` bus event.
#pragma once

#include "runtime/core/geometry.h"

#include <functional>
#include <optional>
#include <string>

namespace brimlo {

namespace EffectType {
/// The clip of a gold award.
inline constexpr std::string_view ADD_GOLD = "goldEffect";
} // namespace EffectType

struct EffectParamVo {
    /// Plays the clip itself rather than an inner clip of one of its frames.
    static constexpr int WHOLE_CLIP = -1;

    /// A library sound played once with the effect; empty for none.
    std::string musicName{};
    /// The library clip of the effect.
    std::string effectName{};
    /// `WHOLE_CLIP`, or the frame of the clip whose inner clip is played.
    int goldType = WHOLE_CLIP;
    /// Run when the effect has ended.
    std::function<void()> callback{};
    /// Where the clip stands; none for the stage's centre.
    std::optional<Point> goalPt{};
};

} // namespace brimlo
