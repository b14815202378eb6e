/*
 * Parses the command line into options, filling in the log's place afterwards if none was given.
 */
#include "site_options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

namespace brimlo::site {

namespace {

constexpr int HIGHEST_PORT = 65535;
constexpr const char* LOG_NAME = "site/requests.log";

/// Beside the game's own stores, so that a player's data folder holds everything of the game.
std::filesystem::path defaultLog() {
    const auto environment = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    // An unset variable gives an empty path, which is not absolute, so unset and relative values
    // both fall through to HOME.
    if (const auto data = environment("XDG_DATA_HOME"); data.is_absolute())
        return data / "brimlo" / LOG_NAME;
    if (const auto home = environment("HOME"); !home.empty())
        return home / ".local/share/brimlo" / LOG_NAME;
    throw SiteUsageError("HOME is not set, so --log is needed");
}

} // namespace

std::optional<SiteOptions> parseSiteOptions(int argc, const char* const* argv) {
    // The built-in folder stands unless `--content` replaces it.
    SiteOptions options{.content = BRIMLO_SITE_CONTENT};
    CLI::App app("The game's consent site on loopback, for playing and testing at home.", "brimlo-site");
    app.add_option("--port", options.port, "Port on 127.0.0.1; 0 picks a free one")
        ->check(CLI::Range(0, HIGHEST_PORT));
    app.add_option("--content", options.content, "Folder of the pages that the site serves")
        ->check(CLI::ExistingDirectory);
    app.add_option("--log", options.log, "File that every request is written to, one line each");
    try {
        // The help request is itself a kind of `ParseError`, so its handler must come first, or
        // asking for help would end as a usage error.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw SiteUsageError(error.what());
    }
    // Worked out only when needed, so a missing HOME does no harm when `--log` is given.
    if (options.log.empty())
        options.log = defaultLog();
    return options;
}

} // namespace brimlo::site
