// The advertising SDK's consent platform, stood in for on a phone: it answers after a short delay, shows
// its own plainly marked sheet, and writes the consent keys into the shared defaults.
#pragma once

#include "host/stand_in_application.h"
#include "host/stand_in_state.h"
#include "platform/clock.h"
#include "platform/phone_services.h"
#include "runtime/core/owner.h"

#include <vector>

namespace brimlo {

class StandInConsentForm : public ConsentPlatform, public Owner {
public:
    /// The status for which the game asks to show the form the first time, and the one after an answer.
    static constexpr int REQUIRED = 2;
    static constexpr int OBTAINED = 3;
    static constexpr int NOT_REQUIRED = 1;
    static constexpr std::string_view INSTANCE = "standInConsentForm";

    StandInConsentForm(Files& files, StandInApplication& application, bool supported);

    bool isSupported() const override { return m_supported; }
    int consentStatus() const override { return m_status; }
    void requestInfoUpdate(bool underAgeOfConsent, std::function<void(const InfoUpdate&)> done) override;
    bool formAvailable() const override { return m_formAvailable; }
    void loadForm(std::function<void(bool loaded)> done) override;
    void showForm(std::function<void()> dismissed) override;

    // What tests choose and read.
    StandInReply infoReply = StandInReply::Answer;
    StandInReply formReply = StandInReply::Answer;
    bool offersForm = true;
    Milliseconds delay{300};
    std::vector<bool> underAgeTags;
    int formsShown = 0;

private:
    void later(std::function<void()> action);
    void answer(bool accepted);

    StandInApplication& m_application;
    bool m_supported;
    StandInState m_state;
    int m_status = -1;
    bool m_formAvailable = false;
};

} // namespace brimlo
