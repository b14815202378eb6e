// The consent store "zenEU": the variable table under "level", and the last script parsed while consent
// was not yet given under "defaultSettingsData".
#pragma once

#include "privacy/script/variable_table.h"

#include <optional>
#include <string>

namespace brimlo::consent_store {

constexpr std::string_view NAME = "zenEU";

/// Nothing when the store holds no table; entries of a shape that cannot be read are left out.
std::optional<std::vector<consent::VariableTable::Entry>> loadTable();
/// Nothing when the store holds no script, or an empty one.
std::optional<std::string> loadScript();
void saveTable(const consent::VariableTable& table);
void saveScript(std::string_view script);

} // namespace brimlo::consent_store
