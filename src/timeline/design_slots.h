// The six design slots of each bicycle model: which item each dress part shows, kept in the main store from
// run to run, and which slots the next SHOW writes into.
#pragma once

#include "runtime/core/json.h"
#include "webgame/state/data_vo.h"
#include "webgame/state/one_based.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brimlo {

class Sprite;
class Store;

/// A design as the store keeps it: entry 0 counts the part entries, entries 1 to 6 are part frames in the
/// order basket-saddle swapped (entry 1 the saddle, 3 the basket). A record read from the store may have
/// another shape; it is kept as it came and applied as far as it makes sense. A number out of range counts
/// as missing: a count outside 0 to 6, a frame below 0 or past the part clip's last.
class SlotRecord {
public:
    static constexpr int PART_ENTRIES = DataVo::PART_COUNT;

    /// [6, 1, 1, 1, 1, 1, 1]: every part at its first frame.
    SlotRecord();
    static SlotRecord fromJson(const Json& stored);
    Json toJson() const;

    /// The dress part (1 to 6, as the part-frame table counts them) that entry 1 to 6 sets.
    static int partOfEntry(int entry);

    /// Entry 0; empty when it is not a number.
    std::optional<int> count() const { return m_count; }
    /// How many entries follow entry 0, at most `PART_ENTRIES` of them.
    int entryCount() const { return int(m_entries.size()); }
    /// Entry 1 or later; empty when it is missing or not a number, 0 for the part clip's last frame.
    std::optional<int> entry(int index) const;
    void setEntry(int index, int frame);

    bool operator==(const SlotRecord&) const = default;

private:
    std::optional<int> m_count;
    std::vector<std::optional<int>> m_entries; ///< entries 1 on
};

/// One slot of one model.
struct DesignSlot {
    /// Stored as 1, or 0 for an empty slot, which the game itself never stores.
    bool occupied = true;
    /// The slot is a target of the next SHOW and of CONTINUE.
    bool armed = false;
    SlotRecord record;

    bool holdsDesign() const { return occupied; }
};

class DesignSlots {
public:
    static constexpr int MODEL_COUNT = DataVo::MODEL_COUNT;
    static constexpr int SLOT_COUNT = DataVo::SLOT_COUNT;

    using ModelSlots = OneBased<DesignSlot, SLOT_COUNT>;

    /// Defaults first, then whatever the store holds; writes nothing.
    void load(Store& store);

    DesignSlot& at(int model, int slot) { return m_models[model][slot]; }
    const DesignSlot& at(int model, int slot) const { return m_models[model][slot]; }
    ModelSlots& of(int model) { return m_models[model]; }

    static std::string occupiedKey(int model, int slot);
    static std::string recordKey(int model, int slot);

    /// Writes the bicycle's parts into each armed slot of the model it shows, stores and flushes each one,
    /// and disarms it. `thumbnail(K)` is the bicycle that shows slot K on the slot panel, or null.
    void saveArmed(Sprite& bike, Store* store, const std::function<Sprite*(int)>& thumbnail);

    /// The working record, which the last SHOW or CONTINUE filled.
    SlotRecord personArray1;

private:
    OneBased<ModelSlots, MODEL_COUNT> m_models{};
};

/// The model that a bicycle clip shows: the frame of its body holder; 0 when it has none.
int modelShown(const Sprite& bike);

/// Puts the record's part entries onto the part clips of the bicycle, as far as the bicycle has them.
void displayPerson(const SlotRecord& record, Sprite& bike);

/// The bicycle's six part frames as a record; empty when a part clip is missing.
std::optional<SlotRecord> recordOf(const Sprite& bike);

/// Sends all six parts of the bicycle to their first frame.
void resetParts(Sprite& bike);

/// A copy that shares nothing with the original.
SlotRecord clone1(const SlotRecord& record);

} // namespace brimlo
