// The advertising-identifier service, stood in for on a phone: on iOS its tracking prompt is a plainly
// marked sheet whose answer is kept, as the phone keeps it; on Android tracking needs no prompt.
#pragma once

#include "host/stand_in_state.h"
#include "platform/clock.h"
#include "platform/phone_services.h"
#include "runtime/core/owner.h"

namespace brimlo {

class StandInIdentifiers : public IdentifierService, public Owner {
public:
    static constexpr std::string_view INSTANCE = "standInTrackingPrompt";

    StandInIdentifiers(Files& files, bool supported, bool asksForTracking);

    bool isSupported() const override { return m_supported; }
    std::string version() const override { return "stand-in 1.0"; }
    TrackingStatus authorisationStatus() const override;
    void requestAuthorisation(std::function<void(TrackingStatus)> answered) override;
    void fetchIdentifier(std::function<void(const Identifier&)> fetched) override;

    // What tests choose and read.
    StandInReply fetchReply = StandInReply::Answer;
    bool limitAdTracking = false;
    Milliseconds delay{200};
    int promptsShown = 0;
    int fetches = 0;

private:
    bool m_supported;
    bool m_asksForTracking;
    StandInState m_state;
};

} // namespace brimlo
