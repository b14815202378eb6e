// Where the debug trace and the errors that reach the event loop go.
#pragma once

#include <string_view>

namespace brimlo {

class Log {
public:
    virtual ~Log() = default;

    virtual void trace(std::string_view line) = 0;
    virtual void error(std::string_view line) = 0;
};

} // namespace brimlo
