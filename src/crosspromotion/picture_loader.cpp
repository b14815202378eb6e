/*
 * Turns bytes or an address into a decoded picture, reported through the done or failed callback.
 * Each load first cancels the loader's previous one, then either schedules a decode, schedules a
 * failure or asks for a download. Downloads share a file-wide limit: a loader beyond it queues
 * itself, and each download that ends or is cancelled starts the next in line. Both lists hold raw
 * pointers, so the destructor cancels to take the loader out of them.
 */
#include "crosspromotion/picture_loader.h"

#include "runtime/render/image_codec.h"
#include "runtime/runtime.h"
#include "runtime/services/requests.h"
#include "runtime/services/url.h"

#include <deque>
#include <vector>

namespace brimlo {

bool isFetchableAddress(std::string_view url) {
    // A relative address goes to the game's own site.
    const std::string scheme = urlScheme(url);
    return !url.empty() && hasOnlyUrlCharacters(url) &&
           (scheme.empty() || scheme == "http" || scheme == "https");
}

namespace {

/// The loaders whose downloads run, and those waiting for one of them to end, first first.
std::vector<PictureLoader*> downloading;
std::deque<PictureLoader*> waitingToDownload;

} // namespace

PictureLoader::~PictureLoader() {
    cancel();
}

int PictureLoader::downloadsNow() {
    return int(downloading.size());
}

void PictureLoader::loadBytes(std::string bytes) {
    cancel();
    m_later = runtime().scheduler().after(this, Milliseconds{0}, [this, bytes = std::move(bytes)] {
        // Cleared before decoding, so that loading() is already false in the callback and a load
        // started there has no finished job to cancel.
        m_later = Scheduler::Id::None;
        decode(bytes);
    });
}

void PictureLoader::load(std::string_view url) {
    cancel();
    if (!isFetchableAddress(url)) {
        m_later = runtime().scheduler().after(this, Milliseconds{0}, [this, address = std::string(url)] {
            m_later = Scheduler::Id::None;
            fail("not an address to fetch: " + address);
        });
        return;
    }
    m_waiting = std::string(url);
    if (downloading.size() < std::size_t(MOST_DOWNLOADS_AT_ONCE))
        download();
    else
        waitingToDownload.push_back(this);
}

void PictureLoader::download() {
    const std::string url = std::move(*m_waiting);
    m_waiting.reset();
    downloading.push_back(this);
    m_request = runtime().requests().get(this, url, {}, [this](const HttpResponse& response) {
        m_request.reset();
        // The slot is given up before the callbacks run, because a callback may start another load
        // on this loader, which then counts afresh against the limit.
        downloadEnded();
        if (!response.ok())
            fail(response.error);
        else
            decode(response.body);
    });
}

void PictureLoader::downloadEnded() {
    std::erase(downloading, this);
    // With four running and two waiting, one ending leaves three; the front loader starts, making
    // four, and the loop stops with one still waiting.
    while (!waitingToDownload.empty() && downloading.size() < std::size_t(MOST_DOWNLOADS_AT_ONCE)) {
        PictureLoader* next = waitingToDownload.front();
        waitingToDownload.pop_front();
        next->download();
    }
}

bool PictureLoader::loading() const {
    return m_request || m_waiting || m_later != Scheduler::Id::None;
}

void PictureLoader::cancel() {
    if (m_waiting) {
        std::erase(waitingToDownload, this);
        m_waiting.reset();
    }
    if (m_request) {
        runtime().requests().cancel(*m_request);
        m_request.reset();
        // A cancelled request still held a slot, so waiting loaders must be woken here too.
        downloadEnded();
    }
    runtime().scheduler().cancel(m_later);
    m_later = Scheduler::Id::None;
}

void PictureLoader::decode(const std::string& bytes) {
    std::shared_ptr<BitmapData> picture;
    try {
        picture = decodeImage(bytes, m_largestSide, m_mostPixels);
    } catch (const ImageError&) {
        // The caller hears of bytes that are no picture through the null picture.
    }
    if (m_done)
        m_done(std::move(picture));
}

void PictureLoader::fail(const std::string& error) {
    if (m_failed)
        m_failed(error);
}

} // namespace brimlo
