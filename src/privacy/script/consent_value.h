// The values that consent scripts and their variables hold, and the conversions between their kinds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace brimlo::consent {

/// Null (std::monostate), yes/no, a 64-bit real, a 32-bit integer, or a text.
using Value = std::variant<std::monostate, bool, double, std::int32_t, std::string>;

/// Null itself, and every value whose text form is "null".
bool isNull(const Value& value);
/// Numbers keep their value, yes is 1, no is 0; a text is read as a decimal, 0x hexadecimal or Infinity,
/// blank around it ignored, blank or empty gives 0, anything else is not-a-number. Null is not-a-number.
double toNumber(const Value& value);
/// Shortest decimal that reads back the same, whole numbers below 1e21 without a point; "true", "false",
/// "NaN", "Infinity", "-Infinity"; null gives "null".
std::string toText(const Value& value);
/// No for no, 0, not-a-number, the empty text and null; yes for everything else.
bool toTruth(const Value& value);
/// Cut toward zero and wrapped into 32 bits; not-a-number and the infinities give 0.
std::int32_t toInt32(double number);

/// A variable's kind, from the part of its name before the first "_".
enum class VariableType { Untyped, Int, Num, Str, Bol };
VariableType typeOfName(std::string_view name);
/// The value converted to the type; null stays null. Untyped values are returned unchanged.
Value convert(VariableType type, const Value& value);

} // namespace brimlo::consent
