// The more-games list: a full-screen page of the maker's other games, kept on disk so that it can show
// before the server answers.
#pragma once

#include "runtime/core/json.h"

#include <functional>
#include <memory>
#include <string>

namespace brimlo {

class Sprite;

class MoreGamesApp {
public:
    /// One game of the list.
    struct GameInfo;
    using ClickCallback = std::function<void(const GameInfo&)>;

    static constexpr int ICON_LOADER_DELAY = 30; ///< frames
    static constexpr std::string_view FOLDER = "torvane/moreApps";

    /// Reads the cache at once, and sets `moreGamesEnable` of the facade from it.
    MoreGamesApp(std::string gameKey, ClickCallback onClick);
    ~MoreGamesApp();

    /// A more-games set: an object whose `games` is an array and whose `total` (an integer) is at most
    /// its length. Entries that are not objects, or whose fields have the wrong types, are skipped or
    /// read as defaults.
    void newGamesListFromServer(const Json& answer);
    /// Null past the end.
    const GameInfo* getGameInfo(int index) const;
    void show(Sprite& clip);
    /// True when the page was open; it then sends `MOREAPPS_DISMISSED` first.
    bool hide();
    bool isOpen() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

struct MoreGamesApp::GameInfo {
    std::shared_ptr<class BitmapData> icon_bmp;
    bool icon_loaded = false;
    int icon_load_try = 0;
    int icon_load_timer = 0;
    int campaign_id = 0;
    int id_game = 0;
    std::string title;
    std::string icon_url;
    std::string icon_last_update;
    std::string market_url;
    int featured = 0;
    int priority = 0;

    /// Fields of the wrong type read as their defaults.
    static GameInfo fromJson(const Json& object);
    /// The twelve fields, `icon_bmp` null.
    Json toJson() const;
    /// "campaign_id_id_game"
    std::string key() const;
};

/// True when the digits of `newDate` make it later than `oldDate`.
bool isNewVersion(std::string_view newDate, std::string_view oldDate);

} // namespace brimlo
