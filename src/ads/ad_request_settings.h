// Turns the consent of the moment into the settings of one advert load: the content rating, the child tags or
// the non-personalised mark, and the test devices.
#pragma once

#include "platform/advert_sdk.h"

#include <string>
#include <vector>

namespace brimlo {

/// The start gate's consent flags as they stand when a request is built.
struct ConsentReading {
    std::string contentRating{};
    bool coppaEU = false;
    bool coppa = false;
    bool coppaWR = false;
    bool iba = true;
    bool fundingChoice = false;
    bool skipFundingChoice = false;

    static ConsentReading fromGate();
};

class AdRequestSettings {
public:
    explicit AdRequestSettings(std::vector<std::string> testDevices)
        : m_testDevices(std::move(testDevices)) {}

    /// Reads the gate anew, so that consent given again during the run reaches the very next load.
    AdRequest buildAdRequest() { return buildAdRequest(ConsentReading::fromGate()); }
    AdRequest buildAdRequest(const ConsentReading& consent);

private:
    ContentRating rateContent(const std::string& gateRating);
    static void tagForAge(const ConsentReading& consent, AdRequest& request);

    /// The rating of the previous request; a gate without a rating keeps it.
    std::string m_contentRating = "T";
    std::vector<std::string> m_testDevices;
};

} // namespace brimlo
