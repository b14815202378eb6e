#include "privacy/script/variable_table.h"

#include <utility>

namespace brimlo::consent {

std::optional<Value> VariableTable::getVal(const std::string& name) const {
    const auto found = m_index.find(name);
    const VariableType type = typeOfName(name);
    if (found == m_index.end())
        return type == VariableType::Untyped ? std::nullopt : std::optional<Value>(std::monostate{});
    const Value& value = m_entries[found->second].value;
    if (isNull(value))
        return std::monostate{};
    return convert(type, value);
}

void VariableTable::setVal(const std::string& name, const std::optional<Value>& value) {
    const VariableType type = typeOfName(name);
    if (type == VariableType::Untyped)
        return;
    put(name, value ? convert(type, *value) : Value{});
}

void VariableTable::put(const std::string& name, Value value) {
    const auto found = m_index.find(name);
    if (found != m_index.end()) {
        m_entries[found->second].value = std::move(value);
        return;
    }
    m_index.emplace(name, m_entries.size());
    m_entries.push_back({name, std::move(value)});
}

void VariableTable::assign(std::vector<Entry> entries) {
    m_entries.clear();
    m_index.clear();
    // A name listed twice keeps its first place and its last value, as if written in that order.
    for (Entry& entry : entries)
        put(entry.name, std::move(entry.value));
}

} // namespace brimlo::consent
