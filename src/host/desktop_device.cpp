/*
 * Builds the facts about the pretended device once, at construction, and hands out addresses
 * through a replaceable opener. The facts join the chosen options with a profile for the kind of
 * device, and the system's language fills in when none is given. Every address is checked for its
 * characters and scheme before the opener sees it.
 */
#include "host/desktop_device.h"

#include "runtime/services/url.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <memory>

namespace brimlo {

namespace {

constexpr std::string_view APP_ID = "com.torvane.brimlo";
constexpr std::string_view DEFAULT_LANGUAGE = "en";
constexpr std::array<std::string_view, 4> OPENABLE_SCHEMES{"http", "https", "market", "itms-apps"};

struct Profile {
    std::string os;
    std::string osCode;
    double usualDpi;
};

// The desktop profile stands after the switch, so a value outside the listed kinds gets it too.
Profile profileOf(DeviceKind kind) {
    switch (kind) {
    case DeviceKind::Android:
        return {.os = "Android", .osCode = "AND", .usualDpi = 160};
    case DeviceKind::Ios:
        return {.os = "iOS", .osCode = "IOS", .usualDpi = 132};
    case DeviceKind::Desktop:
        break;
    }
    return {.os = "Linux", .osCode = "LNX", .usualDpi = 96};
}

// Takes the first entry of SDL's list, which is in order of preference; one SDL_free releases the
// whole list. Language "pt" with country "BR" gives "pt-BR", and without a country just "pt".
std::string systemLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // The "C" and "POSIX" locales name no language.
    if (!preferred || !preferred->language || !SDL_islower(preferred->language[0]))
        return std::string(DEFAULT_LANGUAGE);
    const std::string language = preferred->language;
    return preferred->country ? language + '-' + preferred->country : language;
}

// Android with version 1.0.0 and a density of 0 gives the runtime version "AND 1.0.0" and 160 dpi;
// a positive density is kept.
DeviceFacts factsFor(const DeviceOptions& options) {
    const Profile profile = profileOf(options.kind);
    Screen screen = options.screen;
    if (screen.dpi <= 0)
        screen.dpi = profile.usualDpi;
    return {.kind = options.kind,
            .os = profile.os,
            .manufacturer = "Brimlo " + profile.os,
            .runtimeVersion = profile.osCode + ' ' + options.appVersion,
            .screen = screen,
            .language = options.language.empty() ? systemLanguage() : options.language,
            .appId = std::string(APP_ID),
            .appVersion = options.appVersion};
}

bool isOpenable(std::string_view url) {
    return hasOnlyUrlCharacters(url) &&
           std::ranges::find(OPENABLE_SCHEMES, urlScheme(url)) != OPENABLE_SCHEMES.end();
}

} // namespace

bool openWithSystem(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

DesktopDevice::DesktopDevice(const DeviceOptions& options, UrlOpener opener)
    : m_facts(factsFor(options)), m_opener(std::move(opener)) {}

// A refused address returns false without calling the opener, just as a failed opening does.
bool DesktopDevice::openUrl(std::string_view url) {
    return isOpenable(url) && m_opener(std::string(url));
}

} // namespace brimlo
