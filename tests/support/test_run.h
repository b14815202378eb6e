// A real runtime on a virtual clock, with a data folder of its own.
#pragma once

#include "host/assets_folder.h"
#include "host/headless_host.h"
#include "runtime/runtime.h"
#include "support/temp_dir.h"

namespace brimlo {

/// A base of its own, so that the folder is there before the host and outlasts it.
struct TestData {
    TempDir dataDir;
};

/// `clock`, `log`, `audio` and the other services are those of `HeadlessHost`.
struct TestRun : TestData, HeadlessHost {
    explicit TestRun(const std::filesystem::path& assets = assetsFolder())
        : HeadlessHost(dataDir.path(), {.language = "en"}), runtime(platform(), assets) {}
    /// A run on a data folder that outlasts it, so that a later run finds what this one stored.
    TestRun(const std::filesystem::path& assets, const std::filesystem::path& dataFolder,
            const DeviceOptions& device = {.language = "en"})
        : HeadlessHost(dataFolder, device), runtime(platform(), assets) {}

    /// A run whose phone has `adverts` for its advertising SDK.
    explicit TestRun(AdvertSdk& adverts, const DeviceOptions& device = {.language = "en"})
        : HeadlessHost(dataDir.path(), device), runtime(withAdverts(platform(), adverts), assetsFolder()) {}

    static Platform withAdverts(Platform platform, AdvertSdk& adverts) {
        const PhoneServices& phone = platform.phone;
        return {platform.clock,
                platform.log,
                platform.files,
                platform.audio,
                platform.http,
                platform.device,
                {phone.consent, phone.identifiers, phone.application, phone.appGroup, adverts, phone.rater,
                 phone.extensions},
                platform.seed};
    }

    void tick(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            clock.advanceFrame();
            runtime.tick();
        }
    }

    void down(Point point) { runtime.pointerInput(PointerAction::Down, point); }
    void move(Point point) { runtime.pointerInput(PointerAction::Move, point); }
    void up(Point point) { runtime.pointerInput(PointerAction::Up, point); }
    void tap(Point point) {
        down(point);
        up(point);
    }

    Runtime runtime;
};

} // namespace brimlo
