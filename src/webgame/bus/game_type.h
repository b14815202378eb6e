// The types of the game's bus events. Each text equals its constant's name.
#pragma once

#include <string_view>

namespace brimlo::GameType {

/// Change the step: no data is one step on; otherwise see `BusEvent::dataType`.
inline constexpr std::string_view NEXT_GAME = "NEXT_GAME";
/// Jump to the step whose index is the data.
inline constexpr std::string_view SKIP = "SKIP";
/// A move between steps: counted, perhaps shown an advert, then `copyEvent` is sent on.
inline constexpr std::string_view MID_LOADING = "MID_LOADING";
inline constexpr std::string_view MORE_GAME = "MORE_GAME";
/// Plays an effect clip; the data is an `EffectParamVo`.
inline constexpr std::string_view EFFECT = "EFFECT";
/// The gold has changed.
inline constexpr std::string_view FRESH_GOLD = "FRESH_GOLD";

} // namespace brimlo::GameType
