// The consent variables: one flat table of named values, typed by their names, in the order first written.
#pragma once

#include "privacy/script/consent_value.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brimlo::consent {

class VariableTable {
public:
    struct Entry {
        std::string name;
        Value value;
    };

    /// Typed: null for absent or null, else the entry converted. Untyped: the entry as it is, nothing
    /// when absent, null when its text form is "null".
    std::optional<Value> getVal(const std::string& name) const;
    /// Converted to the name's type; a "null" value becomes null; untyped names are dropped.
    void setVal(const std::string& name, const std::optional<Value>& value);
    /// Stores the value unconverted (the report's int_callback, the consent button's scale).
    void put(const std::string& name, Value value);

    bool contains(std::string_view name) const { return m_index.find(name) != m_index.end(); }
    /// In the order first written; a name once written stays.
    const std::vector<Entry>& entries() const { return m_entries; }
    void assign(std::vector<Entry> entries);

private:
    std::vector<Entry> m_entries;
    std::map<std::string, std::size_t, std::less<>> m_index;
};

} // namespace brimlo::consent
