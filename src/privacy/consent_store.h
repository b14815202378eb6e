// The consent store "zenEU": the variable table under "level", and the last script parsed while consent
// was not yet given under "defaultSettingsData".
#pragma once

#include "privacy/script/variable_table.h"

#include <optional>
#include <string>

namespace brimlo::consent_store {

constexpr std::string_view NAME = "zenEU";

/// Nothing when the store holds no table; entries of a shape that cannot be read, or whose value is out of
/// range, are left out.
std::optional<std::vector<consent::VariableTable::Entry>> loadTable();
/// Nothing when the store holds no script, or an empty one.
std::optional<std::string> loadScript();
/// Both only change the store when what they put differs from what it holds; the disk follows at the next
/// `writePending`.
void saveTable(const consent::VariableTable& table);
void saveScript(std::string_view script);
/// Writes the store when it holds changes. The engine calls it once a frame, so that a script that saves
/// on every frame, or many times in one, costs one write of its changes a frame at most.
void writePending();

} // namespace brimlo::consent_store
