/*
 * Formats each entry as a UTC time, a space and the escaped text, then writes it to both outputs
 * under one lock.
 */
#include "request_log.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <system_error>

namespace brimlo::site {

namespace {

constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char DELETE = 0x7f;

std::string timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The sample text sizes the buffer: 20 characters and the terminating null.
    std::array<char, sizeof "2000-01-01T00:00:00Z"> text{};
    std::strftime(text.data(), text.size(), "%FT%TZ", &utc);
    return text.data();
}

std::string hexEscape(unsigned char byte) {
    std::array<char, sizeof "\\xff"> text{};
    std::snprintf(text.data(), text.size(), "\\x%02x", byte);
    return text.data();
}

} // namespace

RequestLog::RequestLog(const std::filesystem::path& file) {
    // A bare file name has no parent, and there is no folder to create for it.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    m_file.open(file, std::ios::app | std::ios::binary);
    if (!m_file)
        throw std::system_error(errno, std::generic_category(), "cannot write the log " + file.string());
}

void RequestLog::write(std::string_view line) {
    // Built before the lock is taken, so threads wait only for the output itself.
    const std::string entry = timestamp() + ' ' + escapeForLog(line) + '\n';
    // One lock spans both writes, which keeps the entries in the same order in the file and on
    // standard output.
    const std::scoped_lock lock(m_mutex);
    m_file << entry << std::flush;
    std::cout << entry << std::flush;
}

std::string escapeForLog(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Where `char` is signed, bytes from 0x80 up would be negative and count as control
        // characters; unsigned, UTF-8 text passes through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\r')
            escaped += "\\r";
        else if (c == '\t')
            escaped += "\\t";
        else if (byte < FIRST_PRINTABLE || byte == DELETE)
            escaped += hexEscape(byte);
        else
            escaped += c;
    }
    return escaped;
}

} // namespace brimlo::site
