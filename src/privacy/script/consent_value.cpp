/*
 * Turns script values from one kind into another, with fixed rules that don't depend on the
 * program's locale. A name's prefix picks the target type, and the conversion to that type then
 * goes through the number, text or truth reading, with whole numbers taking the extra step of
 * wrapping into 32 bits. Text that can't be read as a number becomes not-a-number instead of an
 * error. The functions work only on their arguments; the one lasting object is a locale made on
 * first use.
 */
#include "privacy/script/consent_value.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h> // NOLINT(modernize-deprecated-headers): newlocale is POSIX's, and only this header has it

namespace brimlo::consent {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();
/// Whole numbers from here on are written with an exponent.
constexpr int LONGEST_PLAIN_EXPONENT = 21;
/// Small numbers down to 1e-7 are written with leading zeros, smaller ones with an exponent.
constexpr int SHORTEST_PLAIN_EXPONENT = -6;
constexpr double TWO_TO_32 = 4294967296.0;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns a view into the caller's characters without copying, so it is valid only as long as they
// are. Text that is all blank comes back empty.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// One wrong character rejects the whole text. "1F" gives 1 * 16 + 15 = 31.
std::optional<double> hexadecimal(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    double number = 0;
    for (const char c : digits) {
        int digit = 0;
        if (isDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        // Summing in a double means long inputs lose low digits beyond 53 bits instead of
        // overflowing an integer.
        number = number * 16 + digit;
    }
    return number;
}

/// Digits with at most one point and at least one digit, then an optional exponent with digits.
bool isDecimal(std::string_view text) {
    std::size_t i = 0;
    int digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            ++digits;
    // Counting digits on both sides of the point lets "5." and ".5" through but stops a lone ".".
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t exponentStart = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i == exponentStart)
            return false;
    }
    // Anything left over fails the text, so "12px" is refused rather than read as 12.
    return i == text.size();
}

double textToNumber(std::string_view text) {
    text = trimmed(text);
    if (text.empty())
        return 0;
    // A bare "0x" skips this branch and then fails as a decimal. A sign before the prefix does
    // too, so "-0x10" is not-a-number.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return hexadecimal(text.substr(2)).value_or(NOT_A_NUMBER);
    double sign = 1;
    std::string_view unsignedText = text;
    if (text.front() == '+' || text.front() == '-') {
        sign = text.front() == '-' ? -1 : 1;
        unsignedText.remove_prefix(1);
    }
    if (unsignedText == "Infinity")
        return sign * INFINITE;
    // This check must come before strtod_l, which by itself would also accept "inf", "nan" and
    // hexadecimal forms, and would stop quietly at trailing characters.
    if (!isDecimal(unsignedText))
        return NOT_A_NUMBER;
    // In the "C" locale whatever the program's own, so that a point is always the decimal point;
    // overflow gives the infinity and underflow 0, as the conversion rule wants.
    static const locale_t plainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    // strtod_l needs a terminating zero, which a string_view doesn't promise.
    const std::string copy(unsignedText);
    return sign * strtod_l(copy.c_str(), nullptr, plainLocale);
}

std::string numberToText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Negative zero also compares equal to 0, so it is written without a sign.
    if (number == 0)
        return "0";
    // The shortest round trip in scientific form, "d.ddde+x", gives the digits and the exponent.
    std::array<char, 64> buffer{};
    const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                       std::abs(number), std::chars_format::scientific);
    const std::string_view scientific(buffer.data(), written.ptr);
    const std::size_t e = scientific.find('e');
    std::string digits(scientific.substr(0, e));
    if (digits.size() > 1)
        digits.erase(1, 1);
    int exponent = 0;
    // Starts two past the "e" because from_chars accepts no plus sign; the sign is read separately
    // below.
    std::from_chars(scientific.data() + e + 2, written.ptr, exponent);
    if (scientific[e + 1] == '-')
        exponent = -exponent;

    const int count = static_cast<int>(digits.size());
    const int point = exponent + 1; // digits before the decimal point
    std::string text = number < 0 ? "-" : "";
    // The branches place the point among the digits. 1500 has digits "15" and point 4, so two
    // zeros are added; 12.5 has "125" and point 2, so it is split; 0.05 has "5" and point -1, so
    // it becomes "0." + "0" + "5". 1e21 has point 22 and falls through to "1e+21".
    if (point >= count && point <= LONGEST_PLAIN_EXPONENT)
        text += digits + std::string(point - count, '0');
    else if (point > 0 && point <= LONGEST_PLAIN_EXPONENT)
        text += digits.substr(0, point) + "." + digits.substr(point);
    else if (point > SHORTEST_PLAIN_EXPONENT && point <= 0)
        text += "0." + std::string(-point, '0') + digits;
    else {
        text += digits.substr(0, 1);
        if (count > 1)
            text += "." + digits.substr(1);
        text += (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
    }
    return text;
}

} // namespace

bool isNull(const Value& value) {
    if (std::holds_alternative<std::monostate>(value))
        return true;
    const auto* text = std::get_if<std::string>(&value);
    return text && *text == "null";
}

// A text "null" isn't treated as null here but fails as a number; both end as not-a-number.
double toNumber(const Value& value) {
    struct {
        double operator()(std::monostate) const { return NOT_A_NUMBER; }
        double operator()(bool yes) const { return yes ? 1 : 0; }
        double operator()(double number) const { return number; }
        double operator()(std::int32_t number) const { return number; }
        double operator()(const std::string& text) const { return textToNumber(text); }
    } visitor;
    return std::visit(visitor, value);
}

std::string toText(const Value& value) {
    struct {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool yes) const { return yes ? "true" : "false"; }
        std::string operator()(double number) const { return numberToText(number); }
        std::string operator()(std::int32_t number) const { return std::to_string(number); }
        std::string operator()(const std::string& text) const { return text; }
    } visitor;
    return std::visit(visitor, value);
}

// Text counts by length alone, so "0" and "false" are yes.
bool toTruth(const Value& value) {
    struct {
        bool operator()(std::monostate) const { return false; }
        bool operator()(bool yes) const { return yes; }
        bool operator()(double number) const { return number != 0 && !std::isnan(number); }
        bool operator()(std::int32_t number) const { return number != 0; }
        bool operator()(const std::string& text) const { return !text.empty(); }
    } visitor;
    return std::visit(visitor, value);
}

std::int32_t toInt32(double number) {
    if (!std::isfinite(number))
        return 0;
    // fmod keeps the sign of its input, so negatives are moved up into the unsigned range first;
    // converting an out-of-range double to an integer is undefined. -1 becomes 4294967295 and ends
    // as -1 again, while 2147483648 ends as -2147483648.
    double wrapped = std::fmod(std::trunc(number), TWO_TO_32);
    if (wrapped < 0)
        wrapped += TWO_TO_32;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped));
}

// The match is exact and case-sensitive: "int_agree" is Int, while "int", "Int_x" and "_x" are
// untyped.
VariableType typeOfName(std::string_view name) {
    const std::size_t underscore = name.find('_');
    if (underscore == std::string_view::npos)
        return VariableType::Untyped;
    const std::string_view word = name.substr(0, underscore);
    if (word == "int")
        return VariableType::Int;
    if (word == "num")
        return VariableType::Num;
    if (word == "str")
        return VariableType::Str;
    if (word == "bol")
        return VariableType::Bol;
    return VariableType::Untyped;
}

Value convert(VariableType type, const Value& value) {
    // Checked before the type, since otherwise null would turn into 0 for Int and no for Bol. The
    // text "null" is caught here as well, even for Str.
    if (isNull(value))
        return std::monostate{};
    switch (type) {
    case VariableType::Int:
        // Going through a double loses nothing for a 32-bit integer. Unreadable text such as "abc"
        // gives 0 here, but stays not-a-number under Num.
        return toInt32(toNumber(value));
    case VariableType::Num:
        return toNumber(value);
    case VariableType::Str:
        return toText(value);
    case VariableType::Bol:
        return toTruth(value);
    case VariableType::Untyped:
        break;
    }
    return value;
}

} // namespace brimlo::consent
