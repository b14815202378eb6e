// The device's identity where no native part can give one: the hardware address of a network interface.
#pragma once

#include <filesystem>
#include <string>

namespace brimlo {

/// Where Linux lists the network interfaces, one folder each with an "address" file.
inline const std::filesystem::path NETWORK_INTERFACES = "/sys/class/net";

/// The address of the first interface, by name, that has one; all-zero addresses (such as the loopback's)
/// name no hardware. Empty when there is none.
std::string firstHardwareAddress(const std::filesystem::path& interfaces = NETWORK_INTERFACES);

} // namespace brimlo
