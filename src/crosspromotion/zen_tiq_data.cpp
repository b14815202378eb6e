/*
 * Reads and writes named JSON entries in one runtime store, which each call opens by name.
 */
#include "crosspromotion/zen_tiq_data.h"

#include "runtime/runtime.h"
#include "runtime/services/stores.h"

namespace brimlo {

namespace {

Store& store() {
    return runtime().stores().open(std::string(Data::STORE));
}

} // namespace

void Data::save(std::string_view name, const Json& value) {
    Store& data = store();
    data.data()[std::string(name)] = value;
    data.flush();
}

// Returns a copy. An entry holding null is still found, and `registerDevice` relies on that to
// tell it from no entry.
std::optional<Json> Data::load(std::string_view name) {
    const Json& entries = store().data();
    const auto found = entries.find(name);
    if (found == entries.end())
        return std::nullopt;
    return *found;
}

void Data::clear() {
    store().clear();
}

} // namespace brimlo
