// Logs that write to standard error, or keep their lines to be looked at.
#pragma once

#include "platform/log.h"

#include <string>
#include <vector>

namespace brimlo {

/// Errors are always written, the trace only when it is switched on.
class ConsoleLog : public Log {
public:
    explicit ConsoleLog(bool tracing) : m_tracing(tracing) {}

    void trace(std::string_view line) override;
    void error(std::string_view line) override;

private:
    bool m_tracing;
};

struct RecordingLog : Log {
    std::vector<std::string> traces;
    std::vector<std::string> errors;
    Log* echo = nullptr; ///< gets every line too

    void trace(std::string_view line) override;
    void error(std::string_view line) override;
};

} // namespace brimlo
