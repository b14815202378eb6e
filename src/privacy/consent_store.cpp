/*
 * Translates the consent variables and the script text to and from JSON fields of one named store.
 * Saving changes the store in memory and marks it as pending; `writePending` later sends
 * everything marked to the disk in one flush. Loading distrusts the file: each entry is checked
 * for shape and range, and a bad one is dropped without losing the others.
 */
#include "privacy/consent_store.h"

#include "runtime/runtime.h"
#include "runtime/services/stores.h"

#include <cmath>
#include <cstdint>

namespace brimlo::consent_store {

namespace {

constexpr std::string_view LEVEL = "level";
constexpr std::string_view SCRIPT = "defaultSettingsData";
// A JSON number cannot say whether it was an integer or a real, nor hold not-a-number: both are tagged.
constexpr std::string_view INT_TAG = "int";
constexpr std::string_view NUM_TAG = "num";
/// More entries than any script may make; a longer table in the file was not written by the game.
constexpr std::size_t MAX_LOADED_ENTRIES = 1024;

Store& store() {
    return runtime().stores().open(std::string(NAME));
}

/// Whether the store holds changes that have not reached the disk.
struct PendingWrite {
    bool pending = false;
};

void put(std::string_view field, Json value) {
    Json& data = store().data();
    const auto found = data.find(field);
    // An equal value leaves the mark alone, so a script that saves the same table on every frame
    // causes no disk writes.
    if (found != data.end() && *found == value)
        return;
    data[std::string(field)] = std::move(value);
    runtime().single<PendingWrite>().pending = true;
}

// Integer 5 becomes {"int": 5} and real 5 becomes {"num": 5.0}, so the type survives the round
// trip. Null, booleans and strings are stored bare. A real that is not finite goes in as its text,
// since JSON has no number for it.
Json encode(const consent::Value& value) {
    return std::visit(
        [](const auto& held) -> Json {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<T, std::int32_t>)
                return Json{{INT_TAG, held}};
            else if constexpr (std::is_same_v<T, double>)
                return std::isfinite(held) ? Json{{NUM_TAG, held}} : Json{{NUM_TAG, consent::toText(held)}};
            else
                return held;
        },
        value);
}

// The reverse of `encode`. An empty result means unreadable, which differs from a `Value` holding
// null: `loadTable` drops the first and keeps the second.
std::optional<consent::Value> decode(const Json& json) {
    if (json.is_null())
        return consent::Value{};
    if (json.is_boolean())
        return consent::Value(json.get<bool>());
    if (json.is_string())
        return consent::Value(json.get<std::string>());
    if (!json.is_object() || json.size() != 1)
        return std::nullopt;
    // An integer outside 32 bits was not written by the game: it counts as absent, not as a wrapped value.
    if (const auto integer = json.find(INT_TAG); integer != json.end() && integer->is_number_integer()) {
        // Compared as a double, which holds every 32-bit integer exactly and also takes larger
        // ones without wrapping: 2147483647 is kept, 2147483648 is refused.
        const double number = integer->get<double>();
        if (number < INT32_MIN || number > INT32_MAX)
            return std::nullopt;
        return consent::Value(std::int32_t(number));
    }
    if (const auto real = json.find(NUM_TAG); real != json.end()) {
        if (real->is_number())
            return consent::Value(real->get<double>());
        // Text under this tag is how `encode` writes infinities and not-a-number.
        if (real->is_string())
            return consent::Value(consent::toNumber(consent::Value(real->get<std::string>())));
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<consent::VariableTable::Entry>> loadTable() {
    const Json& data = store().data();
    const auto level = data.find(LEVEL);
    // No table at all gives nothing, whereas an empty array gives an empty list; `CtrlEU::load`
    // replaces the engine's variables only in the second case.
    if (level == data.end() || !level->is_array())
        return std::nullopt;
    std::vector<consent::VariableTable::Entry> entries;
    for (const Json& pair : *level) {
        // The limit counts entries kept, not pairs read, so skipped pairs do not use it up.
        if (entries.size() == MAX_LOADED_ENTRIES)
            break;
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string())
            continue;
        if (auto value = decode(pair[1]))
            entries.push_back({pair[0].get<std::string>(), std::move(*value)});
    }
    return entries;
}

std::optional<std::string> loadScript() {
    const Json& data = store().data();
    const auto script = data.find(SCRIPT);
    if (script == data.end() || !script->is_string() || script->get_ref<const std::string&>().empty())
        return std::nullopt;
    return script->get<std::string>();
}

void saveTable(const consent::VariableTable& table) {
    Json level = Json::array();
    // Pairs in an array, not an object's fields, keep the table's own order.
    for (const auto& entry : table.entries())
        level.push_back(Json::array({entry.name, encode(entry.value)}));
    put(LEVEL, std::move(level));
}

void saveScript(std::string_view script) {
    put(SCRIPT, std::string(script));
}

void writePending() {
    // A reference into the runtime's single flag, so clearing it here is what `put` sees next. One
    // flush covers both fields, however often they changed.
    auto& pending = runtime().single<PendingWrite>().pending;
    if (!pending)
        return;
    pending = false;
    store().flush();
}

} // namespace brimlo::consent_store
