// The advertising SDK, stood in for on a phone: every kind of advert loads after a delay and shows as a
// plainly marked test card of its own; tests choose failures or silence and read what was asked. On a
// desktop there are no adverts.
#pragma once

#include "host/stand_in_state.h"
#include "platform/advert_sdk.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "runtime/core/owner.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace brimlo {

class StandInAdvertSdk : public AdvertSdk, public Owner {
public:
    /// An error code of a load that brought no advert: the network is off, or none was there to serve.
    static constexpr int NO_FILL = 2;
    /// Error codes of a show: the advert was not loaded, another advert is on screen, or the SDK failed.
    static constexpr int NOT_READY = 1;
    static constexpr int ALREADY_SHOWING = 3;
    static constexpr int SHOW_FAILED = 0;
    static constexpr std::string_view ADVERT = "standInAdvert";
    static constexpr std::string_view BANNER = "standInBanner";
    static constexpr double REWARD_AMOUNT = 1;
    static constexpr std::string_view REWARD_TYPE = "coins";

    /// One load that an advert object was asked for.
    struct Request {
        AdKind kind;
        std::string unitId;
        AdRequest settings;
    };

    StandInAdvertSdk(Files& files, bool supported);

    bool isSupported() const override { return m_supported; }
    bool supports(AdKind kind) const override;
    void initialise(std::function<void()> initialised) override;
    std::unique_ptr<AdUnit> make(AdKind kind, const std::string& unitId) override;
    std::unique_ptr<BannerView> makeBanner(const std::string& unitId) override;

    /// For the advert objects: keeps the request, and tells whether the SDK refuses it at once.
    std::optional<std::string> takeRequest(Request request);

    // What tests choose and read.
    /// Kinds that this phone's SDK lacks.
    std::set<AdKind> missingKinds;
    StandInReply initialiseReply = StandInReply::Answer;
    /// How loads end; a load while the network is off fails whatever this says.
    StandInReply loadReply = StandInReply::Answer;
    /// How shows of loaded adverts end: Fail sends `failedToShow`, Silent leaves the call unanswered.
    StandInReply showReply = StandInReply::Answer;
    /// When set, every load is refused at once with this message.
    std::optional<std::string> refusal;
    Milliseconds initialiseDelay{200};
    Milliseconds loadDelay{1000};
    /// How long a rewarded advert has to be on screen, in the foreground, before it grants its reward.
    Milliseconds rewardAfter{5000};
    std::vector<Request> requests;
    /// Full-screen adverts that came on screen.
    int shows = 0;

private:
    bool m_supported;
};

} // namespace brimlo
