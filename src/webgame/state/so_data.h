// The game's save data: the gold, the item lists of each bicycle model, and the tests that open every item.
#pragma once

#include <string_view>

namespace brimlo {

/// Made once at start-up, before any screen: it fills the paint colours of the game state and writes the
/// default of every key that the store lacks. Everything else is static.
class SOData {
public:
    SOData();

    /// Adds to the gold, or takes from it with a negative change, and tells the gold counters. A change that
    /// would leave less than none throws "gold has error" and changes nothing.
    static void goldChange(int changeNum);
    static int myGoldNum();

    /// Every item is open, so these all answer true.
    static bool hasPet(int petIndex);
    static bool hasRaceLevel(int type);
    static bool hasLockWheelColor(int type);
    static bool hasDress(int category, int type);
    static bool hasWheel(int type);

    /// Each adds the item to the current model's list under its key.
    static void lockPet(int petIndex);
    static void lockRaceLeve(int type);
    static void lockWheelColor(int type);
    static void lockDress(int category, int type);
    static void lockWheel(int type);

    /// Adds `type` to the current model's list under `saveType`, unless the list holds it.
    static void lockType(std::string_view saveType, int type);
    static void lockTypeV2(std::string_view saveType, int type = 1) { lockType(saveType, type); }
    /// Whether the current model's list under `saveType` holds `type`.
    static bool hasLockType(std::string_view saveType, int type);
    static bool hasLockTypeV2(std::string_view saveType, int type = 1) { return hasLockType(saveType, type); }

    /// The price of a dress item such as "p1_14"; NaN, and a trace, for an item without one.
    static double getDressCostNum(std::string_view key);
};

} // namespace brimlo
