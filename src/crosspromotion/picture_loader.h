// Loads one picture from bytes or from an address, and hands it over on a later frame.
#pragma once

#include "platform/http.h"
#include "runtime/core/owner.h"
#include "runtime/time/scheduler.h"

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brimlo {

class BitmapData;

/// Only http and https addresses are fetched; any other fails at once (on the next frame). A load started
/// while another runs replaces it. Nothing is called back once the loader is gone. A few downloads run at
/// once, whatever the number of loaders; the others wait their turn, in the order they were asked for.
class PictureLoader : public Owner {
public:
    static constexpr int MOST_DOWNLOADS_AT_ONCE = 4;

    /// Null when the bytes are no picture.
    using Done = std::function<void(std::shared_ptr<BitmapData>)>;
    using Failed = std::function<void(const std::string& error)>;

    /// Pictures longer than `largestSide` either way are scaled down to it, keeping their shape, before
    /// anyone sees them: what is kept and cached is then no larger than what is shown. Pictures of more
    /// than `mostPixels` are no pictures: decoding one would take more than a frame.
    explicit PictureLoader(int largestSide = INT_MAX, std::int64_t mostPixels = INT64_MAX)
        : m_largestSide(largestSide), m_mostPixels(mostPixels) {}

    void onDone(Done done) { m_done = std::move(done); }
    void onFailed(Failed failed) { m_failed = std::move(failed); }

    /// Decodes on the next frame.
    void loadBytes(std::string bytes);
    void load(std::string_view url);
    bool loading() const;
    /// Nothing of the load in progress will be called back.
    void cancel();

    ~PictureLoader() override;

    /// Downloads running, for tests.
    static int downloadsNow();

private:
    void decode(const std::string& bytes);
    void fail(const std::string& error);
    void download();
    /// A download of this loader has ended: the next one waiting may start.
    void downloadEnded();

    int m_largestSide;
    std::int64_t m_mostPixels;
    /// The address that waits for a download to end before it is fetched.
    std::optional<std::string> m_waiting;
    Done m_done;
    Failed m_failed;
    std::optional<RequestId> m_request;
    Scheduler::Id m_later = Scheduler::Id::None;
};

/// True for an address that may be fetched: http or https, with nothing but address characters.
bool isFetchableAddress(std::string_view url);

} // namespace brimlo
