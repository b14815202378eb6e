// Everything that the runtime needs of the machine it runs on, gathered for one run.
#pragma once

#include "platform/phone_services.h"

#include <cstdint>

namespace brimlo {

class Audio;
class Clock;
class Device;
class Files;
class Http;
class Log;

/// The host owns the services, and they outlive the run.
struct Platform {
    Clock& clock;
    Log& log;
    Files& files;
    Audio& audio;
    Http& http;
    Device& device;
    PhoneServices phone;
    std::uint32_t seed = 0;
};

} // namespace brimlo
