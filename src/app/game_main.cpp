#include "app/game_loop.h"
#include "app/launch_picture.h"
#include "app/program.h"
#include "host/assets_folder.h"
#include "host/clocks.h"
#include "host/curl_http.h"
#include "host/disk_files.h"
#include "host/logs.h"
#include "host/muted_stderr.h"
#include "host/phone_stand_ins.h"
#include "host/process_age.h"
#include "host/sdl_audio.h"

#include <cmath>
#include <string>

namespace brimlo {

namespace {

SdlAudio openAudio(Log& log, bool tracing) {
    // Without a sound card ALSA prints a page of complaints, which would bury a real error.
    std::optional<MutedStderr> muted;
    if (!tracing)
        muted.emplace();
    return SdlAudio(log);
}

void play(const Options& options) {
    const std::filesystem::path assets = assetsFolder();
    requireAssets(assets);
    Window window("Brimlo", options.window);
    // Before anything else is opened or read, as a phone shows its launch picture.
    showLaunchPicture(window, assets);
    const auto launched = processAge();
    SteadyClock clock;
    ConsoleLog log(options.trace);
    if (launched)
        log.trace("[Window] launch picture shown " + std::to_string(std::lround(launched->count())) +
                  " ms after the start");
    DiskFiles files(options.dataDir);
    SdlAudio audio = openAudio(log, options.trace);
    CurlHttp http;
    DesktopDevice device(options.deviceWith(window.screen()));
    PhoneStandIns phone(files, options.device, device.facts().appId);

    Runtime runtime({clock, log, files, audio, http, device, phone.services(), options.seed}, assets);
    launch(runtime, options);
    GameLoop(runtime, window).run();
}

} // namespace

} // namespace brimlo

int main(int argc, char** argv) {
    return brimlo::runProgram({"brimlo", "Brimlo, a bicycle game for children."}, argc, argv, brimlo::play);
}
