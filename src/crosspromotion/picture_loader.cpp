#include "crosspromotion/picture_loader.h"

#include "runtime/render/image_codec.h"
#include "runtime/runtime.h"
#include "runtime/services/requests.h"
#include "runtime/services/url.h"

namespace brimlo {

bool isFetchableAddress(std::string_view url) {
    // A relative address goes to the game's own site.
    const std::string scheme = urlScheme(url);
    return !url.empty() && hasOnlyUrlCharacters(url) &&
           (scheme.empty() || scheme == "http" || scheme == "https");
}

PictureLoader::~PictureLoader() {
    cancel();
}

void PictureLoader::loadBytes(std::string bytes) {
    cancel();
    m_later = runtime().scheduler().after(this, Milliseconds{0}, [this, bytes = std::move(bytes)] {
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
    m_request = runtime().requests().get(this, url, {}, [this](const HttpResponse& response) {
        m_request.reset();
        if (!response.ok())
            fail(response.error);
        else
            decode(response.body);
    });
}

bool PictureLoader::loading() const {
    return m_request || m_later != Scheduler::Id::None;
}

void PictureLoader::cancel() {
    if (m_request)
        runtime().requests().cancel(*m_request);
    m_request.reset();
    runtime().scheduler().cancel(m_later);
    m_later = Scheduler::Id::None;
}

void PictureLoader::decode(const std::string& bytes) {
    std::shared_ptr<BitmapData> picture;
    try {
        picture = decodeImage(bytes);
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
