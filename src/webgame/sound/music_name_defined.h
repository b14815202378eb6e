// The names of the effect sounds that several screens play.
#pragma once

#include <string_view>

namespace brimlo::MusicNameDefined {

// The names are those that the screens know these sounds by.

/// A step's Next button appears.
inline constexpr std::string_view BTN_show = "pop";
/// A step's Next button is tapped.
inline constexpr std::string_view btn_hide = "pop";
/// Any button of a screen acts.
inline constexpr std::string_view btn_click = "pop";
/// The final show takes its picture.
inline constexpr std::string_view music_print = "camera";
inline constexpr std::string_view BROOM = "broom";
inline constexpr std::string_view HORSE_SHOE = "horseShoe";
inline constexpr std::string_view GLASS = "glass";
inline constexpr std::string_view PET_SOUND = "petSound";
inline constexpr std::string_view LOVE = "loveSound";
inline constexpr std::string_view FLYER = "flyerSound";
inline constexpr std::string_view ADD_GOLD = "addGoldSound";
inline constexpr std::string_view spray = "spray";
inline constexpr std::string_view spray1 = "spray1";
inline constexpr std::string_view click = "click";
inline constexpr std::string_view starmc = "starmc";
inline constexpr std::string_view PaintSpray = "PaintSpray";
inline constexpr std::string_view Spongesound = "Spongesound";

} // namespace brimlo::MusicNameDefined
