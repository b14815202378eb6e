#include "app/program.h"

#include "runtime/core/asset_error.h"
#include "runtime/runtime.h"
#include "runtime/services/requests.h"
#include "shell/start_game.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>

namespace brimlo {

namespace {

constexpr int EXIT_USAGE = 2;

void report(const ProgramInfo& program, std::string problem) {
    // The messages of libraries may run over several lines.
    problem.erase(problem.find_last_not_of(" \n") + 1);
    std::ranges::replace(problem, '\n', ' ');
    std::cerr << program.name << ": " << problem << '\n';
}

} // namespace

int runProgram(const ProgramInfo& program, int argc, const char* const* argv,
               const std::function<void(const Options&)>& body) {
    // A write past a file-size limit then fails and is traced, as on a full disk, and the game goes on.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        if (const auto options = parseOptions(program, argc, argv))
            body(*options);
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        report(program, std::string(error.what()) + "; see --help");
        return EXIT_USAGE;
    } catch (const std::exception& error) {
        report(program, error.what());
        return EXIT_FAILURE;
    }
}

void requireAssets(const std::filesystem::path& assets) {
    if (!std::filesystem::is_directory(assets))
        throw AssetError(assets, "no such folder; set BRIMLO_ASSETS to the game's assets");
}

void launch(Runtime& runtime, const Options& options) {
    requireAssets(runtime.assets());
    const Screen& screen = runtime.platform().device.facts().screen;
    runtime.stage().setScreenSize(screen.width, screen.height);
    runtime.requests().setSite(options.site);
    startGame(runtime);
}

} // namespace brimlo
