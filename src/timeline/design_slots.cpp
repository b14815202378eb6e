#include "timeline/design_slots.h"

#include "runtime/services/stores.h"
#include "runtime/timeline/movie_clip.h"
#include "timeline/part_map.h"

#include <algorithm>
#include <cmath>

namespace brimlo {

namespace {

constexpr std::string_view OCCUPIED_STEM = "slottvisiblity";
constexpr std::string_view RECORD_STEM = "personArray";
/// Stands between the model and the slot in a record's key: model 14, slot 6 is "personArray14016".
constexpr std::string_view RECORD_INFIX = "01";
constexpr std::string_view BODY_HOLDER = "m3";
/// A stored whole number, or nothing when the value is no number or one out of the range.
std::optional<int> wholeNumber(const Json& value, int lowest, int highest) {
    if (!value.is_boolean() && !value.is_number())
        return std::nullopt;
    const double number = value.is_boolean() ? double(value.get<bool>()) : value.get<double>();
    if (!std::isfinite(number) || number != std::trunc(number) || number < lowest || number > highest)
        return std::nullopt;
    return int(number);
}

/// Far beyond any clip's frames, and far from overflowing.
constexpr int LARGEST_FRAME = 1'000'000;

std::string keyOf(std::string_view stem, int model, int slot, std::string_view infix = {}) {
    return std::string(stem) + std::to_string(model) + std::string(infix) + std::to_string(slot);
}

} // namespace

SlotRecord::SlotRecord() : m_count(PART_ENTRIES), m_entries(PART_ENTRIES, 1) {}

SlotRecord SlotRecord::fromJson(const Json& stored) {
    SlotRecord record;
    record.m_entries.clear();
    if (!stored.is_array() || stored.empty()) {
        record.m_count.reset();
        return record;
    }
    record.m_count = wholeNumber(stored.front(), 0, PART_ENTRIES);
    for (std::size_t index = 1; index < stored.size() && index <= PART_ENTRIES; ++index)
        record.m_entries.push_back(wholeNumber(stored[index], 0, LARGEST_FRAME));
    return record;
}

Json SlotRecord::toJson() const {
    Json array = Json::array();
    array.push_back(m_count ? Json(*m_count) : Json());
    for (const auto& entry : m_entries)
        array.push_back(entry ? Json(*entry) : Json());
    return array;
}

int SlotRecord::partOfEntry(int entry) {
    // The record lists the saddle first and the basket third; the part table the other way round.
    constexpr int BASKET = 1;
    constexpr int SADDLE = 3;
    if (entry == BASKET)
        return SADDLE;
    if (entry == SADDLE)
        return BASKET;
    return entry;
}

std::optional<int> SlotRecord::entry(int index) const {
    if (index < 1 || std::size_t(index) > m_entries.size())
        return std::nullopt;
    return m_entries[std::size_t(index - 1)];
}

void SlotRecord::setEntry(int index, int frame) {
    if (std::size_t(index) > m_entries.size())
        m_entries.resize(std::size_t(index));
    m_entries[std::size_t(index - 1)] = frame;
}

std::string DesignSlots::occupiedKey(int model, int slot) {
    return keyOf(OCCUPIED_STEM, model, slot);
}

std::string DesignSlots::recordKey(int model, int slot) {
    return keyOf(RECORD_STEM, model, slot, RECORD_INFIX);
}

void DesignSlots::load(Store& store) {
    m_models = {};
    const Json& data = store.data();
    auto stored = [&data](const std::string& key) -> const Json* {
        const auto found = data.find(key);
        return found == data.end() || found->is_null() ? nullptr : &*found;
    };
    // Flags and records load apart: a record stored without its flag still counts. A value that the game
    // never writes counts as absent, so that the slot keeps its default and SHOW can write it again.
    for (int model = 1; model <= MODEL_COUNT; ++model)
        for (int slot = 1; slot <= SLOT_COUNT; ++slot)
            if (const Json* flag = stored(occupiedKey(model, slot)))
                at(model, slot).occupied = wholeNumber(*flag, 0, 1).value_or(1) == 1;
    for (int model = 1; model <= MODEL_COUNT; ++model)
        for (int slot = 1; slot <= SLOT_COUNT; ++slot)
            if (const Json* record = stored(recordKey(model, slot));
                record && record->is_array() && !record->empty())
                at(model, slot).record = SlotRecord::fromJson(*record);
}

void DesignSlots::saveArmed(Sprite& bike, Store* store, const std::function<Sprite*(int)>& thumbnail) {
    const int model = modelShown(bike);
    if (model < 1 || model > MODEL_COUNT)
        return;
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        DesignSlot& design = at(model, slot);
        if (!design.armed)
            continue;
        const auto worn = recordOf(bike);
        if (!worn)
            return;
        personArray1 = *worn;
        design.record = clone1(personArray1);
        if (Sprite* picture = thumbnail(slot))
            displayPerson(design.record, *picture);
        if (store) {
            store->data()[recordKey(model, slot)] = design.record.toJson();
            store->flush();
        }
        design.occupied = true;
        design.armed = false;
        if (store) {
            store->data()[occupiedKey(model, slot)] = 1;
            store->flush();
        }
    }
}

int modelShown(const Sprite& bike) {
    const auto* holder = bike.find<MovieClip>(BODY_HOLDER);
    return holder ? holder->currentFrame() : 0;
}

// A count that is missing applies the entries that the record holds, so that a design is never lost to it.
void displayPerson(const SlotRecord& record, Sprite& bike) {
    const int count = record.count().value_or(record.entryCount());
    const int model = modelShown(bike);
    for (int entry = 1; entry <= std::min(count, SlotRecord::PART_ENTRIES); ++entry) {
        auto* part = bike.find<MovieClip>(partPath(model, SlotRecord::partOfEntry(entry)));
        if (!part)
            return;
        const auto frame = record.entry(entry);
        const bool shown = frame && *frame != 0 && *frame <= part->totalFrames();
        part->gotoAndStop(shown ? *frame : part->totalFrames());
    }
}

std::optional<SlotRecord> recordOf(const Sprite& bike) {
    const int model = modelShown(bike);
    SlotRecord record;
    for (int entry = 1; entry <= SlotRecord::PART_ENTRIES; ++entry) {
        const auto* part = bike.find<MovieClip>(partPath(model, SlotRecord::partOfEntry(entry)));
        if (!part)
            return std::nullopt;
        record.setEntry(entry, part->currentFrame());
    }
    return record;
}

void resetParts(Sprite& bike) {
    displayPerson(SlotRecord(), bike);
}

SlotRecord clone1(const SlotRecord& record) {
    return SlotRecord::fromJson(record.toJson());
}

} // namespace brimlo
