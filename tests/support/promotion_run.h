// The cross-promotion service alone in a run of its own, against a server whose answers a test chooses.
#pragma once

#include "crosspromotion/zen_tiq.h"
#include "runtime/services/requests.h"
#include "support/consent_rights.h"
#include "support/promotion_server.h"
#include "support/wait_until.h"

namespace brimlo {

/// On an Android phone with the consent rights that `rights` and the publisher strings give.
struct Promotion {
    static constexpr std::string_view KEY = "5a17c0e9d2b64f8103e7a9c5d4b2f6e1";
    static constexpr std::string_view TRACKING_ID = "0f1e2d3c-tracking";
    static constexpr int FRAMES_A_SECOND = 30;

    Promotion(PromotionServer& server, const std::filesystem::path& data, std::string_view rights,
              std::string_view consent = "", std::string_view interests = "")
        : server(server), run(assetsFolder(), data, {.kind = DeviceKind::Android, .language = "en"}) {
        grantConsent(run, rights, consent, interests);
        AdvertConsent::instance().setTrackingId(std::string(TRACKING_ID));
        run.runtime.requests().setSite(server.site());
        ZenTiq::init(run.runtime.stage(), std::string(KEY));
    }

    /// Ticks until the server has had `count` requests to `route`.
    bool awaitRequests(const std::string& route, std::size_t count = 1) {
        return waitUntil([&] {
            run.tick();
            return server.requestsTo(route).size() >= count;
        });
    }
    /// Lets the answers in flight arrive.
    void settle() {
        waitUntil([&] {
            run.tick();
            return run.runtime.requests().openCount() == 0;
        });
    }
    /// Lets the answers in flight arrive without letting the game's time pass, so that they come within
    /// the service's throttles however slowly the machine answers.
    void answersInFlight() {
        waitUntil([&] {
            run.runtime.pollRequests();
            return run.runtime.requests().openCount() == 0;
        });
    }
    void seconds(double time) { run.tick(int(time * FRAMES_A_SECOND)); }

    PromotionServer& server;
    TestRun run;
};

} // namespace brimlo
