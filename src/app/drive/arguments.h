// The words of a drive command, taken one at a time.
#pragma once

#include "runtime/core/geometry.h"

#include <stdexcept>
#include <string_view>

namespace brimlo {

/// The words are not those that the command takes.
class BadArguments : public std::exception {};

/// Whatever takes a word throws `BadArguments` when it is missing or malformed.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    /// Empty at the end of the line.
    std::string_view word();

    // Each of these has to be the last thing on the line.
    void none() const;
    int count();
    Point point();
    /// All that is left, spaces included.
    std::string_view text();

private:
    std::string_view m_rest;
};

} // namespace brimlo
