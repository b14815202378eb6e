// A whole game against a cross-promotion server that sends what no server should: a hundred thousand
// banner games, twenty thousand games with icons, icons of 4096 x 4096, shadows thrown far away and a
// hundred filters. It reports the frame that takes the answer in, the worst frame after it (the show
// screen with the house interstitial, then the more-games page), the peak memory and the data folder.
#include "app/drive/inspection.h"
#include "crosspromotion/zen_tiq.h"
#include "crosspromotion/zen_tiq_state.h"
#include "game_screens.h"
#include "runtime/services/requests.h"
#include "support/memory_use.h"
#include "support/promotion_server.h"

#include <malloc.h>

#include <filesystem>

namespace brimlo {
namespace {

constexpr double MEGABYTE = 1 << 20;
constexpr int SHOW_STEP = 16;
constexpr int SECONDS_FOR_THE_ANSWER = 60;
constexpr int SHOW_FRAMES = 10 * Stage::FRAME_RATE;
constexpr int PAGE_FRAMES = 5 * Stage::FRAME_RATE;

// The benchmark's argument is cast straight to this type, and the registration runs from 0 to
// ManyFilters. A new kind therefore goes before ManyFilters, or the range has to be changed with
// it.
enum class Hostile { BannerGames, ListGames, HugeIcons, FarShadows, ManyFilters };

Json bannerGames(int count) {
    Json games = Json::array();
    for (int game = 0; game < count; ++game)
        games.push_back({{"game_id", game},
                         {"campaign_id", 1},
                         {"icon", "b" + std::to_string(game) + ".png"},
                         {"market_url", "https://store.example/b"},
                         {"name", "GAME " + std::to_string(game)}});
    return {{"total", count}, {"games", games}};
}

// Each game gets an icon address of its own under the given site, m0.png, m1.png and so on, so a
// long list also means as many different pictures to ask for. Odd games are featured, even ones
// are not.
Json listGames(const std::string& site, int count) {
    Json games = Json::array();
    for (int game = 0; game < count; ++game)
        games.push_back({{"campaign_id", 2},
                         {"id_game", game},
                         {"title", "GAME " + std::to_string(game)},
                         {"icon_url", site + "zentiq/images/uploads/m" + std::to_string(game) + ".png"},
                         {"icon_last_update", "1"},
                         {"market_url", "https://store.example/m"},
                         {"priority", 1},
                         {"featured", game % 2}});
    return {{"total", count}, {"games", games}};
}

// The filters end up on the caption, the one additional element of the frame. This is the way by
// which the far shadows and the hundred glows reach the screen.
Json interstitial(const Json& filters) {
    const Json caption = {{"type", "txt"}, {"text", "NEW GAME"}, {"size", 44}, {"width", 640},
                          {"xi", 50},      {"yi", 90},           {"x", -320},  {"filtersArr", filters}};
    return {
        {"games", Json::array({{{"campaign_id", 4},
                                {"game_id", 12},
                                {"interstitial_creative_id", 77},
                                {"market_url", "https://store.example/i"},
                                {"creative_set", Json::array({{{"ratio", 133}, {"creative_url", ""}}})}}})},
        {"frame_template",
         {{"fill_width", 88},
          {"fill_height", 88},
          {"x_align", "center"},
          {"y_align", "center"},
          {"btn_close_x", 97},
          {"btn_close_y", 4},
          {"bg_color", 0x1D1633},
          {"bg_alpha", 80},
          {"pic_frame", "default"},
          {"pic_btn_close", "default"},
          {"additional_elements", Json::array({caption})}}}};
}

// Starts from a modest answer of 12 banner games and one glow, and lets each kind blow up a single
// part of it, so that a bad figure can be traced to that part.
std::string answerFor(Hostile kind, PromotionServer& server) {
    Json answer = {{"success", true}, {"master_id", 1}, {"banners", bannerGames(12)}};
    Json filters = Json::array({{{"type", "glow"}, {"blurX", 10}, {"blurY", 10}}});
    switch (kind) {
    case Hostile::BannerGames:
        answer["banners"] = bannerGames(100000);
        break;
    case Hostile::ListGames:
        answer["moreapps"] = listGames(server.site(), 20000);
        break;
    // At four bytes a pixel, a picture of this side takes 64 MiB once decoded, while its two flat
    // colours compress to a small PNG. The cost is thus in decoding and holding it, not in sending
    // it.
    case Hostile::HugeIcons: {
        constexpr int HUGE_SIDE = 4096;
        BitmapData icon(HUGE_SIDE, HUGE_SIDE, true, 0xFF3366CC);
        icon.fillRect({0, 0, HUGE_SIDE / 2.0, HUGE_SIDE / 2.0}, 0xFFEE8800);
        server.setPicture(encodePng(icon));
        answer["moreapps"] = listGames(server.site(), 100);
        break;
    }
    case Hostile::FarShadows:
        // The distance is about 78 times the stage's width of 1280.
        filters = Json::array({{{"type", "shadow"}, {"distance", 100000}, {"blurX", 1e9}, {"blurY", 1e9}},
                               {{"type", "glow"}, {"blurX", 1e9}, {"strength", 1e9}}});
        answer["moreapps"] = listGames(server.site(), 12);
        break;
    case Hostile::ManyFilters:
        filters = Json(std::vector<Json>(100, {{"type", "glow"}, {"blurX", 10}, {"blurY", 10}}));
        answer["moreapps"] = listGames(server.site(), 12);
        break;
    }
    // Only BannerGames gets here without a list; the other kinds have set theirs in the switch.
    if (!answer.contains("moreapps"))
        answer["moreapps"] = listGames(server.site(), 12);
    // Built after the switch, because two of the kinds replace the filters there.
    answer["interstitials"] = interstitial(filters);
    return toJsonText(answer);
}

// Counts regular files at any depth and leaves out the directories themselves. A folder that does
// not exist makes the iterator throw.
std::uintmax_t folderBytes(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            bytes += entry.file_size();
    return bytes;
}

/// The server is set up before the game starts, so that the game's first requests go to it.
struct HostileServer {
    explicit HostileServer(Hostile kind) {
        server.setAnswer("getAuth/index", answerFor(kind, server));
        // What making the answer took goes back to the system, so that the peak is the game's.
        malloc_trim(0);
    }
    PromotionServer server;
};

// The order of the bases matters: HostileServer is built before TestRun and destroyed after it, so
// the server outlives the runtime that sends requests to it.
struct HostileGame : HostileServer, TestRun {
    explicit HostileGame(Hostile kind) : HostileServer(kind) {
        // Has to come before startGame(), or the first requests would not go to this server.
        runtime.requests().setSite(server.site());
        startGame(runtime);
        // Runs frame() rather than a bare tick, since the answer may arrive during the start and
        // its time and memory must be caught then too.
        for (int each = 0; each < LONGEST_START && !onGameFrame(runtime.stage()); ++each)
            frame();
    }

    /// Ticks and draws one frame, and gives its time in milliseconds.
    double frame() {
        // Read before the tick and compared again after it, to find the one frame in which the
        // state turns to 1. If that frame took 35 ms, intake becomes 35; the frames after it find
        // answered true and leave intake alone.
        const bool answered = zenTiqState().getAuthLoaded == 1;
        const auto start = WallClock::now();
        tick();
        renderer.render(runtime.stage(), screen.get());
        const double time = std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
        // Read after the clock has stopped, so that looking up the memory does not count towards
        // the frame.
        peakResident = std::max(peakResident, MemoryUse::now().residentBytes);
        if (!answered && zenTiqState().getAuthLoaded == 1)
            intake = time;
        return time;
    }
    double frames(int count) {
        double worst = 0;
        for (int each = 0; each < count; ++each)
            worst = std::max(worst, frame());
        return worst;
    }
    // If the object is missing or has no point to press, this returns without input and without
    // running a frame. Otherwise press and release both arrive before the same frame.
    void tapOn(const std::string& path) {
        const DisplayObject* object = runtime.stage().find(path);
        const auto point = object ? pressPoint(runtime.stage(), *object) : std::nullopt;
        if (!point)
            return;
        down(*point);
        up(*point);
        frame();
    }
    void goTo(int step) {
        API::eventListener().send(GameType::SKIP, step);
        frame();
    }

    Renderer renderer;
    Surface screen{cairo_image_surface_create(CAIRO_FORMAT_RGB24, Stage::WIDTH, Stage::HEIGHT)};
    std::size_t peakResident = 0;
    /// The time of the frame that took the start-up answer in.
    double intake = 0;
};

void hostileAnswer(benchmark::State& state) {
    const auto kind = Hostile(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        HostileGame game(kind);
        // The limit is in wall-clock time, because the answer comes from a server and not after a
        // fixed number of frames. If it was taken in during the start, the loop below does not run
        // at all.
        const auto giveUp = WallClock::now() + std::chrono::seconds(SECONDS_FOR_THE_ANSWER);
        while (zenTiqState().getAuthLoaded != 1 && WallClock::now() < giveUp)
            game.frame();
        if (zenTiqState().getAuthLoaded != 1)
            state.SkipWithError("no start-up answer was taken in");
        // By now the frame that took the answer in has passed, so its time is reported as intake
        // alone and does not enter worst.
        double worst = game.frames(Stage::FRAME_RATE);
        game.goTo(SHOW_STEP);
        worst = std::max(worst, game.frames(Stage::FRAME_RATE));
        game.tapOn("root.main.btnShow");
        worst = std::max(worst, game.frames(SHOW_FRAMES));
        // Looked up before the more-games page is opened, so it tells what the tap on the show
        // button led to.
        const bool interstitialShown = game.runtime.stage().find("zentiqInterstitial") != nullptr;
        ZenTiq::showMoreGamesApp(game.runtime.stage());
        worst = std::max(worst, game.frames(PAGE_FRAMES));
        state.counters["interstitial_shown"] = interstitialShown ? 1 : 0;
        state.counters["games_listed"] = ZenTiq::moreGamesEnable() ? 1 : 0;
        state.counters["intake_frame_ms"] = game.intake;
        state.counters["worst_frame_ms"] = worst;
        state.counters["peak_rss_MB"] = double(game.peakResident) / MEGABYTE;
        state.counters["data_MB"] = double(folderBytes(game.dataDir.path())) / MEGABYTE;
    }
}
// Runs once for each kind, named by its number: hostile:2 is HugeIcons. The time column covers the
// whole iteration, with the making of the answer and the start of the game, so the figures to
// compare are the counters.
BENCHMARK(hostileAnswer)
    ->ArgName("hostile")
    ->DenseRange(0, int(Hostile::ManyFilters))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace brimlo
