// The application rater, stood in for on a phone. On a desktop there is none.
#pragma once

#include "platform/files.h"
#include "platform/rater.h"

namespace brimlo {

class StandInRater : public Rater {
public:
    StandInRater(Files& files, bool supported);

    bool isSupported() const override { return m_supported; }
    InstallerStore installerStore() const override { return InstallerStore::Unknown; }
    void setUp(const std::string& /*appId*/, InstallerStore /*implementation*/) override {}
    void configure(const RaterSettings& /*settings*/) override {}
    void listen(RaterEvents /*events*/) override {}
    void applicationLaunched() override {}
    void significantEvent() override {}
    bool conditionsMet() const override { return false; }
    bool inAppReviewSupported() const override { return false; }
    void requestInAppReview() override {}
    void showRatingDialog() override {}
    void openStorePage() override {}
    void reset() override {}

private:
    bool m_supported;
};

} // namespace brimlo
