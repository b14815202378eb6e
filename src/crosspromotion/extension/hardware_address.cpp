#include "crosspromotion/extension/hardware_address.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace brimlo {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view ADDRESS_FILE = "address";

std::string addressOf(const fs::path& interface) {
    std::ifstream file(interface / ADDRESS_FILE);
    std::string address;
    std::getline(file, address);
    address.erase(address.find_last_not_of(" \t\r\n") + 1);
    return address;
}

/// Zeros and separators only, as the loopback has, or nothing at all.
bool namesHardware(const std::string& address) {
    return std::ranges::any_of(address, [](char c) { return c != '0' && c != ':'; });
}

std::vector<fs::path> interfacesByName(const fs::path& interfaces) {
    std::vector<fs::path> found;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(interfaces, ignored))
        found.push_back(entry.path());
    std::ranges::sort(found);
    return found;
}

} // namespace

std::string firstHardwareAddress(const fs::path& interfaces) {
    for (const fs::path& interface : interfacesByName(interfaces)) {
        if (std::string address = addressOf(interface); namesHardware(address))
            return address;
    }
    return {};
}

} // namespace brimlo
