// A more-games list on a data folder that outlasts its runs, with helpers to feed it server lists and
// to read its cache files.
#pragma once

#include "crosspromotion/more_games_app.h"
#include "privacy/advert_consent.h"
#include "runtime/services/requests.h"
#include "support/test_run.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

namespace brimlo {

// Runs a more-games list inside a test run and can restart both over the same stored data. The
// folder, the site and the recorded clicks stay with the fixture from run to run, while the run
// and the list are replaced. The static builders shape server answers as JSON, and the text
// helpers read or plant cache files. After a restart, make() has to be called again for a list.
struct MoreGamesFixture : testing::Test {
    using GameInfo = MoreGamesApp::GameInfo;

    MoreGamesFixture() { start(true); }

    /// A new run on the same data folder; without `storage` the consent rights do not exist.
    void restart(bool storage = true) {
        // The list goes before the run it was made in, and both go before start(), whose
        // assignment would otherwise build the new run while the old one still held the folder.
        m_list.reset();
        m_run.reset();
        start(storage);
    }
    TestRun& run() { return *m_run; }
    void useSite(std::string site) {
        // Kept as well as applied, because start() hands it to each later run.
        m_site = std::move(site);
        m_run->runtime.requests().setSite(m_site);
    }

    MoreGamesApp& make() {
        // The new list is built before the assignment destroys the previous one, whose reference
        // is then dangling.
        m_list = std::make_unique<MoreGamesApp>(
            "key", [this](const GameInfo& game) { clicked.push_back(game.key()); });
        return *m_list;
    }

    static Json game(int campaign, int id, const std::string& title = {}, std::string date = "1",
                     std::string icon = {}) {
        const std::string key = std::to_string(campaign) + "_" + std::to_string(id);
        return {{"campaign_id", campaign},
                {"id_game", id},
                {"title", title.empty() ? "game " + key : title},
                {"icon_url", icon},
                {"icon_last_update", date},
                {"market_url", "https://store.example/" + key},
                {"priority", 0},
                {"featured", 0}};
    }
    static Json answer(Json games, std::optional<int> total = std::nullopt) {
        // Counted before `games` is moved from; a given `total` may differ from the real number.
        const int count = total.value_or(int(games.size()));
        return {{"total", count}, {"games", std::move(games)}};
    }
    static Json games(int count) {
        Json list = Json::array();
        for (int index = 0; index < count; ++index)
            list.push_back(game(1, index));
        return list;
    }

    /// A length-prefixed text of the list's cache folder.
    std::string textFile(std::string_view path) {
        const auto bytes = run().files.read(Folder::Documents, "torvane/moreApps/" + std::string(path));
        if (!bytes || bytes->size() < 2)
            return "(none)";
        return bytes->substr(2);
    }
    std::string listFile() { return textFile("list_key.jsn"); }
    void writeTextFile(std::string_view path, std::string_view text) {
        // Two length bytes, high one first: 300 characters give 0x01 0x2C. They can express at
        // most 65535.
        const std::string prefix{char(text.size() >> 8), char(text.size() & 0xFF)};
        run().files.write(Folder::Documents, "torvane/moreApps/" + std::string(path),
                          prefix + std::string(text));
    }

    static std::vector<std::string> titles(const MoreGamesApp& list) {
        std::vector<std::string> all;
        for (int index = 0; list.getGameInfo(index); ++index)
            all.push_back(list.getGameInfo(index)->title);
        return all;
    }

    /// Ticks in real time, since downloads answer outside the virtual clock.
    bool tickUntil(const std::function<bool()>& condition) {
        return waitUntil([&] {
            run().tick();
            return condition();
        });
    }

    std::vector<std::string> clicked;

private:
    void start(bool storage) {
        m_run = std::make_unique<TestRun>(assetsFolder(), m_data.path());
        if (storage)
            AdvertConsent::init();
        if (!m_site.empty())
            m_run->runtime.requests().setSite(m_site);
    }

    // Members are destroyed in reverse order, so the list goes first, then its run, and the folder
    // last.
    TempDir m_data;
    std::string m_site;
    std::unique_ptr<TestRun> m_run;
    std::unique_ptr<MoreGamesApp> m_list;
};

} // namespace brimlo
