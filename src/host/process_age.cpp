#include "host/process_age.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace brimlo {

namespace {

/// The process's start, in clock ticks after the system's, is the 22nd field of its status line.
constexpr int START_FIELD = 22;
/// The fields before it that follow the program's name, which stands in brackets and may hold spaces.
constexpr int FIELDS_AFTER_NAME = START_FIELD - 3;

} // namespace

std::optional<Milliseconds> processAge() {
    std::ifstream file("/proc/self/stat");
    const std::string status{std::istreambuf_iterator<char>(file), {}};
    const auto nameEnd = status.rfind(')');
    timespec sinceBoot{};
    const long ticksASecond = sysconf(_SC_CLK_TCK);
    if (nameEnd == std::string::npos || ticksASecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0)
        return std::nullopt;
    std::istringstream fields(status.substr(nameEnd + 2));
    std::string field;
    for (int skipped = 0; skipped < FIELDS_AFTER_NAME && fields >> field; ++skipped) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks))
        return std::nullopt;
    const double now = double(sinceBoot.tv_sec) * 1000 + double(sinceBoot.tv_nsec) / 1e6;
    return Milliseconds(now - double(startTicks) * 1000 / double(ticksASecond));
}

} // namespace brimlo
