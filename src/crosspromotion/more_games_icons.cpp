/*
 * Brings icons to the records of the more-games list, first from the cache and otherwise over the
 * network. `_iconLoaderNeedArr` holds the records that wait for a download,
 * `_iconLoaderLoadingNowDic` the loaders at work, file reads among them. `tick` counts the waits
 * down on each frame and starts what is due; a picture that arrives ends both entries, is written
 * to the cache and is reported through `m_iconArrived`. Records are matched by pointer, so two
 * records of the same game count as different.
 */
#include "crosspromotion/more_games_icons.h"

#include "crosspromotion/cache_folder.h"
#include "crosspromotion/game_info_fields.h"
#include "crosspromotion/picture_loader.h"
#include "runtime/core/event_loop.h"
#include "runtime/display/sprite.h"

#include <algorithm>

namespace brimlo {

namespace {

constexpr std::string_view INFO_FILE = "info.jsn";
constexpr std::string_view ICON_FILE = "ico.ibm";
/// The k-th record queued waits (1 + k) half delays before its first try.
constexpr int FIRST_WAIT = MoreGamesApp::ICON_LOADER_DELAY / 2;
/// A row shows its icon at about 100 design units: this leaves room for a large screen, and keeps an icon
/// file of a few hundred kilobytes at most.
constexpr int LARGEST_ICON_SIDE = 256;
constexpr std::int64_t MOST_ICON_PIXELS = std::int64_t{1024} * 1024;

std::string fileOf(const MoreGamesApp::GameInfo& record, std::string_view name) {
    return GameKey{record.campaign_id, record.id_game}.folder() + std::string(name);
}

} // namespace

MoreGamesIcons::MoreGamesIcons(CacheFolder& cache, std::function<void()> iconArrived)
    : m_cache(cache), m_iconArrived(std::move(iconArrived)), m_ticker(std::make_shared<Sprite>()) {
    m_ticker->addListener(Event::ENTER_FRAME, {this, &MoreGamesIcons::tick});
}

MoreGamesIcons::~MoreGamesIcons() = default;

void MoreGamesIcons::readIconFile(const Record& record) {
    // Set before the picture is there, so that the queue leaves the record alone during the read;
    // a failed read takes it back.
    record->icon_loaded = true;
    auto loader =
        m_cache.loadBmd(fileOf(*record, ICON_FILE), [this, record](std::shared_ptr<BitmapData> picture) {
            release(record);
            if (picture) {
                record->icon_bmp = std::move(picture);
                m_iconArrived();
                return;
            }
            record->icon_loaded = false;
            enqueue(record);
        });
    if (!loader) {
        record->icon_loaded = false;
        enqueue(record);
        return;
    }
    _iconLoaderLoadingNowDic.push_back({std::move(loader), record});
}

void MoreGamesIcons::enqueue(const Record& record) {
    if (record->icon_loaded || std::ranges::find(_iconLoaderNeedArr, record) != _iconLoaderNeedArr.end())
        return;
    _iconLoaderNeedArr.push_back(record);
    // The size already counts this record: the first waits 2 * 15 = 30 frames, the second 45.
    record->icon_load_timer = (1 + int(_iconLoaderNeedArr.size())) * FIRST_WAIT;
}

void MoreGamesIcons::forget(const Record& record) {
    leaveQueue(record);
    release(record);
}

void MoreGamesIcons::tick() {
    // A copy, because a download that ends during the pass may take its record out of the queue.
    const std::vector<Record> queued = _iconLoaderNeedArr;
    for (auto record = queued.rbegin(); record != queued.rend(); ++record) {
        GameInfo& info = **record;
        if (info.icon_loaded || --info.icon_load_timer > 0)
            continue;
        ++info.icon_load_try;
        // The record stays queued after a try: the next one comes 30 frames after the first, 60
        // after the second, then 90.
        info.icon_load_timer = info.icon_load_try * MoreGamesApp::ICON_LOADER_DELAY;
        startDownload(*record);
    }
}

void MoreGamesIcons::startDownload(const Record& record) {
    auto loading = loadingOf(record);
    if (loading == _iconLoaderLoadingNowDic.end()) {
        _iconLoaderLoadingNowDic.push_back(
            {std::make_shared<PictureLoader>(LARGEST_ICON_SIDE, MOST_ICON_PIXELS), record});
        loading = std::prev(_iconLoaderLoadingNowDic.end());
    }
    // Failures are not heard: a failed download waits for the next due attempt on the same loader.
    loading->loader->onDone(
        [this, record](const std::shared_ptr<BitmapData>& picture) { downloaded(record, picture); });
    loading->loader->load(record->icon_url);
}

void MoreGamesIcons::downloaded(const Record& record, const std::shared_ptr<BitmapData>& picture) {
    // Done for a broken picture too, so the next try gets a fresh loader.
    release(record);
    // Bytes that are no picture count as a failed download and are tried again.
    if (!picture)
        return;
    leaveQueue(record);
    if (record->icon_loaded)
        return;
    // Set before the record is written out, so the saved file says that an icon is there and the
    // next start reads it from disk.
    record->icon_loaded = true;
    m_cache.saveString(toJsonText(record->toJson()), fileOf(*record, INFO_FILE));
    record->icon_bmp = picture;
    m_iconArrived();
    m_cache.saveBmd(*picture, fileOf(*record, ICON_FILE), CacheFolder::Encoding::Png);
}

void MoreGamesIcons::release(const Record& record) {
    const auto loading = loadingOf(record);
    if (loading == _iconLoaderLoadingNowDic.end())
        return;
    retire(std::move(loading->loader));
    _iconLoaderLoadingNowDic.erase(loading);
}

std::vector<MoreGamesIcons::Loading>::iterator MoreGamesIcons::loadingOf(const Record& record) {
    return std::ranges::find(_iconLoaderLoadingNowDic, record, &Loading::record);
}

void MoreGamesIcons::leaveQueue(const Record& record) {
    std::erase(_iconLoaderNeedArr, record);
}

} // namespace brimlo
