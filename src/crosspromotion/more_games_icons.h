// The icons of the more-games list: read from their files, or downloaded in the background, one record
// at a time and spread out over the frames, with longer waits after each failure.
#pragma once

#include "crosspromotion/more_games_app.h"
#include "runtime/core/owner.h"

#include <functional>
#include <memory>
#include <vector>

namespace brimlo {

class CacheFolder;
class BitmapData;
class PictureLoader;
class Sprite;

class MoreGamesIcons : public Owner {
public:
    using Record = std::shared_ptr<MoreGamesApp::GameInfo>;

    /// `iconArrived` redraws the rows. The queue is driven on every frame from creation on.
    MoreGamesIcons(CacheFolder& cache, std::function<void()> iconArrived);
    ~MoreGamesIcons() override;

    /// Reads the record's icon file; a missing or broken file sends it to the download queue.
    void readIconFile(const Record& record);
    /// `toIconLoaderNeedArr`: queues a record that has no icon and is not queued yet.
    void enqueue(const Record& record);
    /// A record that a newer one replaced: it leaves the queue, and what it was loading is dropped, so
    /// that an old icon cannot overwrite the new one's files.
    void forget(const Record& record);

    const std::vector<Record>& queue() const { return _iconLoaderNeedArr; }
    std::size_t loadingCount() const { return _iconLoaderLoadingNowDic.size(); }

private:
    using GameInfo = MoreGamesApp::GameInfo;

    struct Loading {
        std::shared_ptr<PictureLoader> loader;
        Record record;
    };

    void tick();
    void startDownload(const Record& record);
    void downloaded(const Record& record, const std::shared_ptr<BitmapData>& picture);
    /// Takes the record's loader out of the map, keeping it alive until the delivery that reported it is
    /// over.
    void release(const Record& record);
    std::vector<Loading>::iterator loadingOf(const Record& record);
    void leaveQueue(const Record& record);

    CacheFolder& m_cache;
    std::function<void()> m_iconArrived;
    std::vector<Record> _iconLoaderNeedArr;
    std::vector<Loading> _iconLoaderLoadingNowDic;
    std::shared_ptr<Sprite> m_ticker;
};

} // namespace brimlo
