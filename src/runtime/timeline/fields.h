// Strict reading of the JSON in a clips file: every value has its type, and no key goes unread.
#pragma once

#include "runtime/core/color_transform.h"
#include "runtime/core/json.h"

#include <set>
#include <stdexcept>

namespace brimlo {

/// A fault in a clip, which does not yet say in which file.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string inQuotes(std::string_view text);
[[noreturn]] void throwExpected(std::string_view what, const Json& found);

double asNumber(const Json& json);
bool asFlag(const Json& json);
std::string asText(const Json& json);
Rgb asColor(const Json& json);
const Json& asList(const Json& json);
const Json& asList(const Json& json, std::size_t size, std::string_view description);

/// The keys of one object. It remembers which were asked for.
class Fields {
public:
    explicit Fields(const Json& object);

    /// Null when the key is absent.
    const Json* find(const std::string& key);
    const Json& require(const std::string& key);

    /// The value as `convert` makes it, or nothing when the key is absent.
    template <class Convert>
    auto get(const std::string& key, Convert convert) {
        const Json* value = find(key);
        return value ? std::optional(convert(*value)) : std::nullopt;
    }

    /// Throws for a key that nobody has asked for.
    void finish() const;

private:
    const Json& m_object;
    std::set<std::string> m_asked{"note"};
};

} // namespace brimlo
