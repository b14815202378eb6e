// The phone's application rater: it counts launches and events, asks for an in-app review where the store
// offers one, and otherwise shows its own rating dialog.
#pragma once

#include <functional>
#include <string>

namespace brimlo {

enum class InstallerStore { Amazon, GooglePlay, AppStore, Unknown, Other };

struct RaterSettings {
    bool autoPrompt = false;
    int launchesUntilPrompt = 2;
    int daysUntilPrompt = -1;
    int daysBeforeReminding = 1;
    int eventsUntilPrompt = 1;
    std::string title{};
    std::string message{};
    std::string rateLabel{};
    std::string laterLabel{};
    std::string neverLabel{};
};

/// What the user and the rater did; each arrives later, between frames.
struct RaterEvents {
    std::function<void()> rate;
    std::function<void()> later;
    std::function<void()> never;
    std::function<void()> dialogShown;
    std::function<void()> reviewCompleted;
};

class Rater {
public:
    virtual ~Rater() = default;

    virtual bool isSupported() const = 0;
    virtual InstallerStore installerStore() const = 0;
    /// The app to rate, and the store whose way of rating the rater uses. An empty id: the rater finds it.
    virtual void setUp(const std::string& appId, InstallerStore implementation) = 0;
    virtual void configure(const RaterSettings& settings) = 0;
    virtual void listen(RaterEvents events) = 0;

    virtual void applicationLaunched() = 0;
    virtual void significantEvent() = 0;
    /// The launches, events and days of the settings are reached.
    virtual bool conditionsMet() const = 0;
    virtual bool inAppReviewSupported() const = 0;
    virtual void requestInAppReview() = 0;
    /// The legacy dialog with the settings' title, message and labels.
    virtual void showRatingDialog() = 0;
    virtual void openStorePage() = 0;
    virtual void reset() = 0;
};

} // namespace brimlo
