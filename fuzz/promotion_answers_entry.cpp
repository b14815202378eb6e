#include "fuzz_entries.h"

#include "crosspromotion/answer_fields.h"
#include "crosspromotion/frame_template.h"
#include "crosspromotion/game_info_fields.h"
#include "crosspromotion/interstitial_ads.h"
#include "crosspromotion/more_games_app.h"
#include "host/assets_folder.h"
#include "host/headless_host.h"
#include "runtime/display/stage.h"
#include "runtime/render/renderer.h"
#include "runtime/runtime.h"
#include "support/memory_use.h"
#include "support/temp_dir.h"
#include "webgame/services/length_prefixed_text.h"

#include <cairo.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace brimlo::fuzz {
namespace {

/// A screen shape of every kind the game meets.
constexpr std::array SCREEN_RATIOS{100, 133, 166};

/// Enough for the cover to fade in and the interstitial to slide onto the screen.
constexpr int SHOWN_FRAMES = 40;
/// Ten times the frame that the game aims at, so that a busy machine does not fail it, and five times
/// that again under the sanitizers, which slow drawing down as much; and what one interstitial may add to
/// the memory of the whole game.
#if defined(__SANITIZE_ADDRESS__)
constexpr int SANITIZERS_SLOWDOWN = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int SANITIZERS_SLOWDOWN = 5;
#else
constexpr int SANITIZERS_SLOWDOWN = 1;
#endif
#else
constexpr int SANITIZERS_SLOWDOWN = 1;
#endif
constexpr std::chrono::milliseconds FRAME_BUDGET{1000 * SANITIZERS_SLOWDOWN};
constexpr std::size_t MEMORY_BUDGET = std::size_t{300} << 20;

using WallClock = std::chrono::steady_clock;

[[noreturn]] void overBudget(const char* what, double amount) {
    std::fprintf(stderr, "the house interstitial took %s: %.0f\n", what, amount);
    std::abort();
}

/// The game's runtime on a virtual clock, with a game's clip on its stage and a screen to draw on.
struct Screen {
    TempDir data;
    HeadlessHost host{data.path(), {.language = "en"}};
    Runtime runtime{host.platform(), assetsFolder()};
    std::shared_ptr<Sprite> game = std::make_shared<Sprite>();
    Renderer renderer;
    Surface screen{cairo_image_surface_create(CAIRO_FORMAT_RGB24, Stage::WIDTH, Stage::HEIGHT)};

    Screen() { runtime.stage().addChild(game); }

    void frame() {
        host.clock.advanceFrame();
        runtime.tick();
        renderer.render(runtime.stage(), screen.get());
    }
};

/// The interstitial of the answer laid out, shown and drawn for several frames, within a frame's time and
/// the memory that the game allows it.
void drawInterstitial(const Json& data) {
    Screen screen;
    const std::size_t before = MemoryUse::now().residentBytes;
    InterstitialAds ads("fuzz", [](const Json&) {});
    ads.newGamesListFromServer(data);
    ads.show(*screen.game, 0);
    for (int frame = 0; frame < SHOWN_FRAMES; ++frame) {
        const auto start = WallClock::now();
        screen.frame();
        const auto time = WallClock::now() - start;
        if (time > FRAME_BUDGET)
            overBudget("a frame of this many milliseconds",
                       std::chrono::duration<double, std::milli>(time).count());
        const std::size_t now = MemoryUse::now().residentBytes;
        if (now > before + MEMORY_BUDGET)
            overBudget("this many megabytes more", double(now - before) / double(1 << 20));
    }
    ads.hide();
}

void readGame(const Json& game) {
    const MoreGamesApp::GameInfo info = MoreGamesApp::GameInfo::fromJson(game);
    (void)toJsonText(info.toJson());
    (void)info.key();
    (void)GameKey::of(game);
    (void)isNewVersion(textOf(game, "icon_last_update"), info.icon_last_update);
    (void)countsAsTrue(game, "featured");
    std::vector<int> ratios;
    const Json& creatives = fieldOf(game, "creative_set");
    if (creatives.is_array()) {
        for (const Json& creative : creatives) {
            ratios.push_back(integerOf(creative, "ratio"));
            (void)InterstitialAds::ratioOfAddress(textOf(creative, "creative_url"));
        }
    }
    for (const int screen : SCREEN_RATIOS)
        (void)InterstitialAds::findNearestRatio(ratios, screen);
}

void readTemplate(const Json& frameTemplate) {
    (void)FrameLayout::of(frameTemplate);
    for (const char* pictures : {"pic_frame", "pic_btn_close"}) {
        const Json& addresses = fieldOf(frameTemplate, pictures);
        if (addresses.is_array()) {
            for (const Json& address : addresses)
                (void)InterstitialAds::ratioOfAddress(address.is_string() ? address.get<std::string>() : "");
        }
    }
}

/// Everything the service reads of an answer, or of a cached text that holds one.
void readAnswer(std::string_view text) {
    const auto answer = parseAnswer(text);
    if (!answer)
        return;
    for (const std::string_view set : {"", "banners", "moreapps", "interstitials"}) {
        const Json& games = set.empty() ? *answer : fieldOf(*answer, set);
        if (const auto checked = checkedGameSet(games)) {
            for (const Json& game : (*checked)["games"])
                readGame(game);
        }
        readTemplate(fieldOf(games, "frame_template"));
    }
    (void)integerOf(*answer, "master_id");
    (void)countsAsTrue(*answer, "banner_version");
    (void)textOf(*answer, "result");
    if (const Json& interstitials = fieldOf(*answer, "interstitials"); interstitials.is_object())
        drawInterstitial(interstitials);
}

/// The list file: keys joined by commas.
void readList(std::string_view text) {
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        (void)GameKey::parse(text.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

void runPromotionInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readAnswer(bytes);
    if (const auto cached = decodeLengthPrefixed(bytes)) {
        readAnswer(*cached);
        readList(*cached);
    }
}

} // namespace brimlo::fuzz
