/*
 * Writes log lines to standard error, or stores them and passes them on if an echo is set.
 */
#include "host/logs.h"

#include <iostream>

namespace brimlo {

void ConsoleLog::trace(std::string_view line) {
    if (m_tracing)
        std::cerr << line << '\n';
}

void ConsoleLog::error(std::string_view line) {
    std::cerr << "error: " << line << '\n';
}

// A ConsoleLog as echo still drops traces unless its tracing is on.
void RecordingLog::trace(std::string_view line) {
    traces.emplace_back(line);
    if (echo)
        echo->trace(line);
}

void RecordingLog::error(std::string_view line) {
    errors.emplace_back(line);
    if (echo)
        echo->error(line);
}

} // namespace brimlo
