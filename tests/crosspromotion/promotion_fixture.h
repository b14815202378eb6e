// What the cross-promotion tests share: a run whose consent gives or withholds the storage right, and a
// loopback server of pictures that counts what it was asked for.
#pragma once

#include "privacy/advert_consent.h"
#include "privacy/privacy_policy.h"
#include "runtime/render/bitmap_data.h"
#include "runtime/render/image_codec.h"
#include "runtime/services/requests.h"
#include "support/loopback_server.h"
#include "support/test_run.h"
#include "support/wait_until.h"

#include <map>
#include <mutex>

namespace brimlo {

/// Fixes the consent rights of the run; outside the consent region they give the storage right.
inline void grantStorage(TestRun& run) {
    PrivacyPolicy::INS().init(run.runtime.stage(), 1280, 768);
    AdvertConsent::init();
}

/// A plain picture, opaque unless `clearMiddle`, which leaves a transparent hole as a frame has.
inline std::string pictureBytes(int width, int height, Argb color, bool clearMiddle = false) {
    BitmapData picture(width, height, true, color);
    if (clearMiddle)
        picture.fillRect({width / 4.0, height / 4.0, width / 2.0, height / 2.0}, 0);
    return encodePng(picture);
}

/// Serves "/pics/NAME" from `pictures`, or fails every request while `failing`.
class PictureServer {
public:
    void serve(const std::string& name, std::string bytes) {
        const std::lock_guard lock(m_mutex);
        m_pictures[name] = std::move(bytes);
    }
    void setFailing(bool failing) {
        const std::lock_guard lock(m_mutex);
        m_failing = failing;
    }
    int hits(const std::string& name) const {
        const std::lock_guard lock(m_mutex);
        const auto found = m_hits.find(name);
        return found == m_hits.end() ? 0 : found->second;
    }
    std::string url(const std::string& name) const { return m_server.url("/pics/" + name); }
    /// The runtime fetches nothing without a site, even from a full address.
    void beSiteOf(TestRun& run) const { run.runtime.requests().setSite(m_server.url("/")); }

private:
    void answer(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(m_mutex);
        const std::string name = request.matches[1];
        ++m_hits[name];
        const auto found = m_pictures.find(name);
        if (m_failing || found == m_pictures.end()) {
            response.status = 500;
            return;
        }
        response.set_content(found->second, "image/png");
    }

    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_pictures;
    std::map<std::string, int> m_hits;
    bool m_failing = false;
    LoopbackServer m_server{[this](httplib::Server& routes) {
        routes.Get("/pics/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            answer(request, response);
        });
    }};
};

/// Ticks until `condition` holds, giving the server real time between frames; false after ten seconds.
inline bool tickUntil(TestRun& run, const std::function<bool()>& condition) {
    return waitUntil([&] {
        run.tick();
        return condition();
    });
}

/// Waits in real time, delivering answers without moving the clock.
inline bool answeredUntil(TestRun& run, const std::function<bool()>& condition) {
    return waitUntil([&] {
        run.runtime.pollRequests();
        return condition();
    });
}

} // namespace brimlo
