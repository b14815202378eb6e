/*
 * Turns the command line into a checked Options value, or into a UsageError that names the option
 * and what it wants. Each option is declared with its own parse function, which runs inside
 * CLI11's parse and writes straight into the Options being built. Defaults are set before parsing,
 * except the data folder, which is looked up afterwards and only if none was given.
 */
#include "app/options.h"

#include "app/parse_number.h"
#include "runtime/services/url.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <random>

namespace brimlo {

namespace {

constexpr int LONGEST_WINDOW_SIDE = 8192;
constexpr std::uint32_t HIGHEST_SEED = std::numeric_limits<std::uint32_t>::max();

// Every parser below that can refuse a text ends here. UsageError is no CLI::ParseError, so it
// passes the catch clauses in parseOptions unchanged and keeps this wording.
[[noreturn]] void reject(const std::string& option, const std::string& value, const std::string& wanted) {
    throw UsageError(option + ": '" + value + "' is not " + wanted);
}

DeviceKind parseDevice(const std::string& text) {
    if (text == "desktop")
        return DeviceKind::Desktop;
    if (text == "android")
        return DeviceKind::Android;
    if (text == "ios")
        return DeviceKind::Ios;
    reject("--device", text, "desktop, android or ios");
}

std::filesystem::path parseDataDir(const std::string& text) {
    // The error code overload keeps status from throwing on a bad path. A path where nothing
    // exists yet is accepted; an existing file is not.
    std::error_code ignored;
    const auto status = std::filesystem::status(text, ignored);
    if (text.empty() || (exists(status) && !is_directory(status)))
        reject("--data-dir", text, "a folder");
    return text;
}

std::string parseSite(const std::string& text) {
    if (!isValidSite(text))
        reject("--site", text, "an https address, or an http address on loopback");
    return text;
}

std::string parseLanguage(const std::string& text) {
    // Taken as unsigned char because isalnum is undefined for negative values, which the bytes of
    // non-ASCII text can be where char is signed.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    if (text.empty() || !std::ranges::all_of(text, allowed))
        reject("--language", text, "a language code such as de or pt-BR");
    return text;
}

Screen parseWindow(const std::string& text) {
    const std::size_t cross = text.find('x');
    if (cross != std::string::npos) {
        // Split at the first x: 1280x768 gives 1280 and 768, while 1280x768x2 leaves "768x2",
        // which parseNumber refuses because it must use up the whole text. Without an x, or with
        // either side refused, control falls through to reject.
        const auto width = parseNumber(text.substr(0, cross), 1, LONGEST_WINDOW_SIDE);
        const auto height = parseNumber(text.substr(cross + 1), 1, LONGEST_WINDOW_SIDE);
        if (width && height)
            return {.width = *width, .height = *height};
    }
    reject("--window", text,
           "a size such as 1280x768, at most " + std::to_string(LONGEST_WINDOW_SIDE) + " a side");
}

std::uint32_t parseSeed(const std::string& text) {
    // Read as unsigned 32-bit, so -1 and 4294967296 are refused instead of wrapping round.
    if (const auto seed = parseNumber<std::uint32_t>(text, 0, HIGHEST_SEED))
        return *seed;
    reject("--seed", text, "a whole number from 0 to " + std::to_string(HIGHEST_SEED));
}

std::filesystem::path userDataDir() {
    const auto environment = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    // A relative XDG_DATA_HOME is passed over as if unset. With HOME at /home/me the result is
    // then /home/me/.local/share/brimlo.
    if (const auto data = environment("XDG_DATA_HOME"); data.is_absolute())
        return data / "brimlo";
    if (const auto home = environment("HOME"); !home.empty())
        return home / ".local/share/brimlo";
    throw UsageError("HOME is not set, so --data-dir is needed");
}

void declareOptions(CLI::App& app, Options& options) {
    const auto add = [&app](const char* name, const char* value, auto& target, auto parse, const char* help) {
        // Holds a reference into the Options object, which must therefore stay in place until
        // parsing is over.
        const auto store = [&target, parse](const std::string& text) { target = parse(text); };
        // If an option is repeated, the last one counts: --seed 1 --seed 2 gives 2.
        app.add_option_function<std::string>(name, store, help)->type_name(value)->take_last();
    };
    add("--device", "KIND", options.device, parseDevice, "desktop (the default), android or ios");
    add("--data-dir", "DIR", options.dataDir, parseDataDir,
        "Holds every store and cache; by default in the user's data folder");
    add("--site", "URL", options.site, parseSite,
        "Base address of the consent and cross-promotion site: https, or http on loopback");
    add("--language", "CODE", options.language, parseLanguage,
        "The device language; by default the system's");
    add("--window", "WxH", options.window, parseWindow,
        "A window instead of full screen; for the drive tool, the screen size");
    add("--seed", "N", options.seed, parseSeed, "Random seed, for a run that can be repeated");
    app.add_flag("--trace", options.trace, "Write the debug trace to standard error");
    app.set_version_flag("--version", app.get_name() + " " BRIMLO_VERSION);
}

} // namespace

DeviceOptions Options::deviceWith(Screen screen) const {
    return {.kind = device, .language = language, .screen = screen, .appVersion = BRIMLO_VERSION};
}

std::optional<Options> parseOptions(const ProgramInfo& program, int argc, const char* const* argv) {
    // The seed is drawn afresh for each run and stays unless --seed replaces it.
    Options options{.site = BRIMLO_SITE, .seed = std::random_device{}()};
    CLI::App app(program.description, program.name);
    declareOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as CLI::Success, which derives from ParseError, so this
        // clause has to come before the general one. The exit call prints the text; it does not
        // end the process.
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    // Looked up only now, so a missing HOME is an error only for a run without --data-dir.
    if (options.dataDir.empty())
        options.dataDir = userDataDir();
    return options;
}

} // namespace brimlo
