/*
 * Keeps the games of the more-games page in two shared structures: `_dicList` maps a key to its
 * record, and `_viewList` holds the keys in the order of the rows. Construction fills both from
 * the cache; a server answer then merges into the records, rewrites the saved list when something
 * changed, and appends new games to the page. The view asks for records by key through a hook, so
 * a replaced record shows at the next redraw. The icon loader works on the same records and
 * redraws the page when a picture arrives.
 */
#include "crosspromotion/more_games_app.h"

#include "crosspromotion/answer_fields.h"

#include "crosspromotion/cache_folder.h"
#include "crosspromotion/game_info_fields.h"
#include "crosspromotion/more_games_icons.h"
#include "crosspromotion/more_games_view.h"
#include "crosspromotion/zen_tiq.h"
#include "privacy/advert_consent.h"
#include "runtime/display/sprite.h"
#include "runtime/display/stage.h"

#include <map>
#include <set>

namespace brimlo {

namespace {

constexpr std::string_view INFO_FILE = "info.jsn";
constexpr char KEY_SEPARATOR = ',';

bool storageRight() {
    return AdvertConsent::exists() && AdvertConsent::instance().storageSupported();
}

std::string listFile(std::string_view gameKey) {
    return "list_" + std::string(gameKey) + ".jsn";
}

// The pieces are views into `text`, which must outlive them. "a,b," gives "a" and "b": a comma at
// the end adds no empty key, while two in a row give one between them.
std::vector<std::string_view> splitKeys(std::string_view text) {
    std::vector<std::string_view> keys;
    while (!text.empty()) {
        const auto end = std::min(text.find(KEY_SEPARATOR), text.size());
        keys.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return keys;
}

std::string joinKeys(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys)
        text += (text.empty() ? "" : std::string(1, KEY_SEPARATOR)) + key;
    return text;
}

/// How many entries of a more-games set to take: its `total`, but never past the end of `games`. A
/// set without a usable `total` is taken as far as its `games` go.
std::size_t entriesOf(const Json& answer) {
    const Json& games = answer.at("games");
    const auto total = integerField(answer, "total");
    if (!total)
        return games.size();
    // A negative total is raised to 0 before the cast, which would otherwise make it huge: of 9
    // games, -1 takes none and 12 takes 9.
    return std::min(games.size(), std::size_t(std::max(*total, 0)));
}

} // namespace

using Record = std::shared_ptr<MoreGamesApp::GameInfo>;

struct MoreGamesApp::State {
    State(std::string key, ClickCallback onClick, MoreGamesApp& owner);

    void readCache();
    std::optional<Record> readInfo(const GameKey& key) const;
    /// The record of an entry of a server list; the list then holds `key` in its order.
    bool merge(const Json& entry, std::vector<std::string>& order, std::set<std::string>& seen);
    /// Drops the records of games neither on the page nor in the latest list.
    void forgetAllBut(const std::set<std::string>& shown, const std::set<std::string>& listed);
    void redraw() { view.redraw(_viewList); }

    std::string gameKey;
    std::map<std::string, Record, std::less<>> _dicList;
    // Shared with the view, which reads the same vector; keys appended here count there at once.
    std::shared_ptr<std::vector<std::string>> _viewList = std::make_shared<std::vector<std::string>>();
    MoreGamesView view;
    CacheFolder cache;
    MoreGamesIcons icons;
};

MoreGamesApp::State::State(std::string key, ClickCallback onClick, MoreGamesApp& owner)
    : gameKey(std::move(key)),
      view({.record = [this](const std::string& each) -> MoreGamesView::Record {
                const auto found = _dicList.find(each);
                return found == _dicList.end() ? nullptr : found->second;
            },
            .onClick = std::move(onClick),
            .onClose = [&owner] { owner.hide(); }}),
      cache({.folder = std::string(FOLDER), .readRight = storageRight, .writeRight = storageRight}),
      icons(cache, [this] { redraw(); }) {}

MoreGamesApp::MoreGamesApp(std::string gameKey, ClickCallback onClick)
    : m_state(std::make_unique<State>(std::move(gameKey), std::move(onClick), *this)) {
    m_state->readCache();
}

MoreGamesApp::~MoreGamesApp() = default;

void MoreGamesApp::State::readCache() {
    const auto text = cache.loadString(listFile(gameKey));
    if (!text || text->empty())
        return;
    for (std::string_view each : splitKeys(*text)) {
        if (_viewList->size() == MOST_GAMES)
            break;
        const auto key = GameKey::parse(each);
        if (!key || _dicList.contains(key->text()))
            continue;
        const auto record = readInfo(*key);
        if (!record)
            continue;
        // A record saved with its icon has the picture on disk; the others go to the download
        // queue.
        if ((*record)->icon_loaded)
            icons.readIconFile(*record);
        else
            icons.enqueue(*record);
        _dicList[key->text()] = *record;
        _viewList->push_back(key->text());
    }
    redraw();
    ZenTiq::setMoreGamesEnable(!_viewList->empty());
}

std::optional<Record> MoreGamesApp::State::readInfo(const GameKey& key) const {
    const auto text = cache.loadString(key.folder() + std::string(INFO_FILE));
    if (!text || text->empty())
        return std::nullopt;
    const auto object = parseAnswer(*text);
    // A file of another game, or of no game at all, counts as missing.
    if (!object || !object->is_object() || GameKey::of(*object).value_or(GameKey{}).text() != key.text())
        return std::nullopt;
    return std::make_shared<GameInfo>(GameInfo::fromJson(*object));
}

void MoreGamesApp::newGamesListFromServer(const Json& answer) {
    if (!answer.is_object() || !answer.contains("games") || !answer.at("games").is_array()) {
        ZenTiq::debugLog("MoreGamesApp: a list without games is left alone");
        return;
    }
    State& state = *m_state;
    const Json& games = answer.at("games");
    std::vector<std::string> order;
    std::set<std::string> seen;
    bool changed = false;
    // `merge` stands before the `||`, since an earlier change would otherwise keep the later
    // entries from being merged.
    for (std::size_t index = 0; index < std::min(entriesOf(answer), MOST_GAMES); ++index)
        changed = state.merge(games[index], order, seen) || changed;
    // A game held here but absent from the answer also makes the saved list out of date.
    for (const auto& [key, record] : state._dicList)
        changed = changed || !seen.contains(key);
    if (changed)
        state.cache.saveString(joinKeys(order), listFile(state.gameKey));
    // Rows already on the page keep their places; new keys go behind them. The size is tested
    // before the insert, so a key that finds the page full does not enter `shown`.
    std::set<std::string> shown(state._viewList->begin(), state._viewList->end());
    for (const std::string& key : order)
        if (state._viewList->size() < MOST_GAMES && shown.insert(key).second)
            state._viewList->push_back(key);
    state.forgetAllBut(shown, seen);
    state.redraw();
}

void MoreGamesApp::State::forgetAllBut(const std::set<std::string>& shown,
                                       const std::set<std::string>& listed) {
    // Each answer may bring other games: only those on the page and in the latest list are kept, so that a
    // run of answers holds no more than two lists' worth.
    std::erase_if(_dicList, [&](const auto& entry) {
        if (shown.contains(entry.first) || listed.contains(entry.first))
            return false;
        // Without this the queue's own reference would keep the dropped game downloading.
        icons.forget(entry.second);
        return true;
    });
}

// Returns whether the list or a record changed. A repeated key is dropped, so the first entry of a
// game wins. When neither a later icon date nor another `featured` value has come, the old record
// stays, with its loaded icon and its other fields.
bool MoreGamesApp::State::merge(const Json& entry, std::vector<std::string>& order,
                                std::set<std::string>& seen) {
    // Keys become folder names, so an entry without two integer ids is no game.
    const auto key = GameKey::of(entry);
    if (!key || !seen.insert(key->text()).second)
        return false;
    order.push_back(key->text());
    auto record = std::make_shared<GameInfo>(GameInfo::fromJson(entry));
    record->icon_loaded = false;
    const auto found = _dicList.find(key->text());
    if (found == _dicList.end()) {
        _dicList[key->text()] = record;
        icons.readIconFile(record);
        return true;
    }
    const GameInfo& old = *found->second;
    if (!isNewVersion(record->icon_last_update, old.icon_last_update) && record->featured == old.featured)
        return false;
    // The old record must leave the loader before it is overwritten, as the loader finds records
    // by pointer. The new one goes straight to the download queue, because the icon file may still
    // hold the former picture.
    icons.forget(found->second);
    found->second = record;
    icons.enqueue(record);
    return true;
}

// `index` counts rows of the page, not entries of the server's list. The record stays owned here,
// and a later answer may replace it, so the pointer is not for keeping.
const MoreGamesApp::GameInfo* MoreGamesApp::getGameInfo(int index) const {
    const auto& order = *m_state->_viewList;
    if (index < 0 || std::size_t(index) >= order.size())
        return nullptr;
    const auto found = m_state->_dicList.find(order[std::size_t(index)]);
    return found == m_state->_dicList.end() ? nullptr : found->second.get();
}

void MoreGamesApp::show(Sprite& clip) {
    Stage* stage = clip.stage();
    if (!stage) {
        ZenTiq::debugLog("MoreGamesApp: the clip is not on a stage");
        return;
    }
    m_state->view.show(*stage);
}

bool MoreGamesApp::hide() {
    if (!m_state->view.visible())
        return false;
    // Sent while the page is still on the stage, so a listener that asks `isOpen` gets true.
    ZenTiq::DISPACHER().dispatch(Event(ZenTiq::MOREAPPS_DISMISSED));
    m_state->view.setVisible(false);
    return true;
}

bool MoreGamesApp::isOpen() const {
    return m_state->view.visible();
}

} // namespace brimlo
