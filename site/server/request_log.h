// The site's log: one line for every request and one for every consent report, in a file and on
// standard output, so that whoever started the site can watch it and read it back later.
#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

namespace brimlo::site {

class RequestLog {
public:
    /// Makes the folders on the way; throws when the file cannot be opened for appending.
    explicit RequestLog(const std::filesystem::path& file);

    /// Safe from every thread of the server. Control characters in `line` are written as escapes, so
    /// that whatever a request carries stays on its one line.
    void write(std::string_view line);

private:
    std::mutex m_mutex;
    std::ofstream m_file;
};

/// `text` with backslashes, control characters and DEL written as C escapes (\n, \t, \x7f...).
std::string escapeForLog(std::string_view text);

} // namespace brimlo::site
