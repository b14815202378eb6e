/*
 * Turns a dress category, counted from 1, into its store key.
 */
#include "webgame/state/save_type.h"

#include <array>
#include <iterator>
#include <stdexcept>
#include <string>

namespace brimlo::SaveType {

std::string_view lockDress(int category) {
    static constexpr auto KEYS =
        std::to_array<std::string_view>({"LOCK_DRESS_1", "LOCK_DRESS_2", "LOCK_DRESS_3"});
    // Raising the category count without adding a key stops the build, so the range check below
    // also guards the table.
    static_assert(std::size(KEYS) == DRESS_CATEGORIES);
    if (category < 1 || category > DRESS_CATEGORIES)
        throw std::out_of_range("there is no dress category " + std::to_string(category));
    return KEYS[category - 1];
}

} // namespace brimlo::SaveType
