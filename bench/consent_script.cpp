// Hostile consent scripts taken in by the whole game, ticked and drawn at 1280 x 768: the frame that takes
// the script in, the worst frame of the two seconds after it, the peak of resident memory over the start,
// and the bytes written each second.
#include "privacy/ctrl_eu.h"
#include "privacy/elements/zen_popup.h"
#include "privacy/privacy_policy.h"
#include "runtime/render/renderer.h"
#include "shell/start_game.h"
#include "support/memory_use.h"
#include "support/test_run.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace brimlo {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr int FRAMES_AFTER_ANSWER = 2 * Stage::FRAME_RATE;
constexpr int STARTING_FRAMES = 10;
constexpr std::size_t SIXTEEN_MB = std::size_t{16} << 20;
constexpr double BYTES_PER_MB = 1 << 20;

/// Bytes this process has handed to write(2) so far, to files and pipes alike.
double bytesWritten() {
    std::ifstream io("/proc/self/io");
    std::string key;
    double value = 0;
    while (io >> key >> value)
        if (key == "wchar:")
            return value;
    return 0;
}

std::string numbered(std::string_view before, int i, std::string_view after) {
    return std::string(before) + std::to_string(i) + std::string(after);
}

/// One element whose per-frame list is long, and thousands that take that list on.
std::string sharedLongList() {
    constexpr int COMMANDS = 2000;
    constexpr int TAKERS = 3000;
    std::string list;
    for (int i = 0; i < COMMANDS; ++i)
        list += numbered("int_v", i % 50, "=1; ");
    std::string popup = "ctrl_big:{onEf:'" + list + "'} ";
    for (int i = 0; i < TAKERS; ++i)
        popup += numbered("ctrl_", i, numbered(":{onStart:'ctrl_", i, ".onEf=ctrl_big.onEf; '} "));
    return "popup_group:{ p:{" + popup + "} }";
}

std::string ageLists() {
    constexpr int LISTS = 20000;
    std::string popup;
    for (int i = 0; i < LISTS; ++i)
        popup += numbered("agebtns20_", i, ":{} ");
    return "popup_group:{ p:{" + popup + "} }";
}

/// A real-looking popup, then elements and commands of every kind up to 16 MB.
std::string sixteenMegabytes() {
    std::string popup = "txt_title:{text:'How old are you?', y:'-200'} agebtns9_age:{ageAdult:'16'} "
                        "btn_ok:{text:'OK', y:'240', onPress:'goto=game; '} ";
    static constexpr std::array KINDS{"txt_",  "btn_",    "pic_",    "vec_",
                                      "ctrl_", "scroll_", "prtask_", "agebtns9_"};
    for (int i = 0; popup.size() < SIXTEEN_MB - 100; ++i)
        popup += numbered(KINDS[std::size_t(i) % KINDS.size()], i,
                          numbered(":{text:'word ", i, "', onEf:'int_n=1; str_s=str_x; ', x:'3'} "));
    return "onStart:' int_a=1; ', popup_group:{ p:{" + popup + "} }";
}

/// Nothing but short entries, which the head reads one by one.
std::string sixteenMegabytesOfEntries() {
    std::string head;
    while (head.size() < SIXTEEN_MB)
        head += "x:'', ";
    return head;
}

/// A per-frame list that saves, beside a kept script of a megabyte.
std::string savingEveryFrame() {
    constexpr std::size_t PADDING = std::size_t{1} << 20;
    return "onStart:' int_pad=0; ', popup_group:{ p:{ ctrl_s:{onEf:'int_t=1; save=1; '} txt_pad:{text:'" +
           std::string(PADDING, 'x') + "'} } }";
}

/// The game started without a consent site, so that the built-in script has run and consent is still not
/// recorded: a script parsed then opens its popup, as the page's answer would on a first start.
struct HostileStart : TestRun {
    HostileStart() {
        startGame(runtime);
        tick(STARTING_FRAMES);
    }

    template <class Work>
    double frame(Work&& work) {
        const auto start = WallClock::now();
        work();
        tick();
        renderer.render(runtime.stage(), screen.get());
        return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
    double frame() {
        return frame([] {});
    }

    Renderer renderer;
    Surface screen{cairo_image_surface_create(CAIRO_FORMAT_RGB24, Stage::WIDTH, Stage::HEIGHT)};
};

void hostileScript(benchmark::State& state, std::string (*make)()) {
    const std::string script = make();
    for ([[maybe_unused]] auto iteration : state) {
        const MemoryUse before = MemoryUse::now();
        std::size_t peak = before.residentBytes;
        HostileStart start;
        const double takingIn = start.frame([&] { PrivacyPolicy::INS().engine()->parse(script); });
        peak = std::max(peak, MemoryUse::now().residentBytes);
        double worst = 0;
        const double writtenBefore = bytesWritten();
        for (int frame = 0; frame < FRAMES_AFTER_ANSWER; ++frame) {
            worst = std::max(worst, start.frame());
            peak = std::max(peak, MemoryUse::now().residentBytes);
        }
        const double seconds = double(FRAMES_AFTER_ANSWER) / Stage::FRAME_RATE;
        state.SetIterationTime(worst / 1000);
        state.counters["taking_in_ms"] = takingIn;
        state.counters["worst_frame_ms"] = worst;
        state.counters["peak_mb"] = double(peak - std::min(peak, before.residentBytes)) / BYTES_PER_MB;
        state.counters["written_mb_per_s"] = (bytesWritten() - writtenBefore) / BYTES_PER_MB / seconds;
        state.counters["elements_shown"] = double(CtrlEU::INS()->curPopUp().numChildren());
    }
}

BENCHMARK_CAPTURE(hostileScript, shared_long_list, &sharedLongList)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(hostileScript, age_lists, &ageLists)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(hostileScript, sixteen_mb, &sixteenMegabytes)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(hostileScript, sixteen_mb_of_entries, &sixteenMegabytesOfEntries)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(hostileScript, saving_every_frame, &savingEveryFrame)->UseManualTime()->Iterations(1);

} // namespace
} // namespace brimlo
