// The keys of the game's store. Each key is spelt as its constant.
#pragma once

#include <string_view>

namespace brimlo::SaveType {

inline constexpr std::string_view LOCK_PET = "LOCK_PET";
/// The gold count.
inline constexpr std::string_view SCROE = "SCROE";
inline constexpr std::string_view LOCK = "LOCK";
inline constexpr std::string_view RACE = "RACE";
inline constexpr std::string_view LOCK_WHEEL_COLOR = "LOCK_WHEEL_COLOR";
inline constexpr std::string_view LOCK_WHEEL = "LOCK_WHEEL";

inline constexpr int DRESS_CATEGORIES = 3;
/// The key of dress category 1 to 3: "LOCK_DRESS_1" and so on.
std::string_view lockDress(int category);

} // namespace brimlo::SaveType
