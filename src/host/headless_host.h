// The services for a run without window, loudspeaker or browser, on a virtual clock.
#pragma once

#include "host/clocks.h"
#include "host/curl_http.h"
#include "host/desktop_device.h"
#include "host/disk_files.h"
#include "host/logs.h"
#include "host/phone_stand_ins.h"
#include "host/silent_audio.h"
#include "platform/platform.h"

namespace brimlo {

/// Files and HTTP are real; sounds, log lines and opened addresses are recorded.
struct HeadlessHost {
    explicit HeadlessHost(const std::filesystem::path& dataFolder, const DeviceOptions& deviceOptions = {})
        : files(dataFolder),
          device(deviceOptions,
                 [this](const std::string& url) {
                     opened.push_back(url);
                     return true;
                 }),
          phone(files, deviceOptions.kind, device.facts().appId) {}
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Platform platform(std::uint32_t seed = 0) {
        return {clock, log, files, audio, http, device, phone.services(), seed};
    }

    VirtualClock clock;
    RecordingLog log;
    DiskFiles files;
    SilentAudio audio{clock};
    CurlHttp http;
    std::vector<std::string> opened;
    DesktopDevice device;
    PhoneStandIns phone;
};

} // namespace brimlo
