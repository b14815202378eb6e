/*
 * Checks JSON values against the type a reader wants and throws a `FormatError` that quotes what
 * stood there instead. `Fields` watches over the keys of an object: `find`, `require` and `get`
 * note the keys they are asked for, and `finish` refuses the rest. It therefore has to be called
 * last, after the optional keys have been asked for too.
 */
#include "runtime/timeline/fields.h"

namespace brimlo {

std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

void throwExpected(std::string_view what, const Json& found) {
    constexpr std::size_t LONGEST_EXCERPT = 60;
    throw FormatError("expected " + std::string(what) + ", found " + found.dump().substr(0, LONGEST_EXCERPT));
}

double asNumber(const Json& json) {
    if (!json.is_number())
        throwExpected("a number", json);
    return json.get<double>();
}

bool asFlag(const Json& json) {
    if (!json.is_boolean())
        throwExpected("true or false", json);
    return json.get<bool>();
}

std::string asText(const Json& json) {
    if (!json.is_string())
        throwExpected("a string", json);
    return json.get<std::string>();
}

Rgb asColor(const Json& json) {
    constexpr std::string_view PATTERN = "#rrggbb";
    constexpr int HEXADECIMAL = 16;
    const std::string text = json.is_string() ? asText(json) : "";
    if (text.size() != PATTERN.size() || text.front() != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throwExpected("a colour as " + inQuotes(PATTERN), json);
    // `stoul` alone would stop at the first bad character and read "#12zz00" as 0x12. With six
    // checked digits, "#ff8000" gives 0xff8000.
    return Rgb(std::stoul(text.substr(1), nullptr, HEXADECIMAL));
}

const Json& asList(const Json& json) {
    if (!json.is_array())
        throwExpected("a list", json);
    return json;
}

const Json& asList(const Json& json, std::size_t size, std::string_view description) {
    if (!json.is_array() || json.size() != size)
        throwExpected(description, json);
    return json;
}

// Keeps only a reference, so the JSON must outlive this object.
Fields::Fields(const Json& object) : m_object(object) {
    if (!object.is_object())
        throwExpected("an object", object);
}

const Json* Fields::find(const std::string& key) {
    m_asked.insert(key);
    const auto found = m_object.find(key);
    return found != m_object.end() ? &*found : nullptr;
}

const Json& Fields::require(const std::string& key) {
    const Json* value = find(key);
    if (!value)
        throw FormatError(inQuotes(key) + " is missing");
    return *value;
}

void Fields::finish() const {
    // A `note` passes without being asked for, since `m_asked` starts with it.
    for (const auto& item : m_object.items()) {
        if (!m_asked.contains(item.key()))
            throw FormatError("unknown key " + inQuotes(item.key()));
    }
}

} // namespace brimlo
