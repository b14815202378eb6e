// A phone's application rater that a test sets up and watches: which store installed the app, whether it
// offers in-app reviews, and what the user answers in its dialog. Like a phone's, it answers later,
// through the run's scheduler, never inside the call that asked.
#pragma once

#include "platform/rater.h"
#include "runtime/runtime.h"
#include "runtime/time/scheduler.h"

#include <optional>

namespace brimlo {

class FakeRater : public Rater, public Owner {
public:
    enum class Answer { Rate, Later, Never };

    bool isSupported() const override { return supported; }
    InstallerStore installerStore() const override { return store; }
    void setUp(const std::string& id, InstallerStore way) override {
        appId = id;
        implementation = way;
    }
    void configure(const RaterSettings& given) override { settings = given; }
    void listen(RaterEvents given) override { m_events = std::move(given); }

    void applicationLaunched() override { ++launches; }
    void significantEvent() override { ++events; }
    bool conditionsMet() const override {
        return launches >= settings.launchesUntilPrompt && events >= settings.eventsUntilPrompt;
    }
    bool inAppReviewSupported() const override { return inAppReviews; }
    void requestInAppReview() override {
        ++reviewRequests;
        later(&RaterEvents::reviewCompleted);
    }
    void showRatingDialog() override {
        ++dialogs;
        later(&RaterEvents::dialogShown);
        if (answer)
            userAnswers(*answer);
    }
    void openStorePage() override { ++storePages; }
    void reset() override { launches = events = 0; }

    /// What the test chooses.
    bool supported = true;
    InstallerStore store = InstallerStore::GooglePlay;
    bool inAppReviews = true;
    /// What the user does in every rating dialog; nothing when unset.
    std::optional<Answer> answer;

    /// What the prompt asked for. Like a phone's rater, it keeps its counts from run to run.
    std::string appId;
    std::optional<InstallerStore> implementation;
    RaterSettings settings{.launchesUntilPrompt = 0, .eventsUntilPrompt = 0};
    int launches = 0;
    int events = 0;
    int reviewRequests = 0;
    int dialogs = 0;
    int storePages = 0;

    /// The user's choice in the dialog on screen, reported at the next tick.
    void userAnswers(Answer choice) {
        later(choice == Answer::Rate    ? &RaterEvents::rate
              : choice == Answer::Later ? &RaterEvents::later
                                        : &RaterEvents::never);
    }

private:
    void later(std::function<void()> RaterEvents::*event) {
        runtime().scheduler().after(this, Milliseconds(0), [this, event] {
            if (m_events.*event)
                (m_events.*event)();
        });
    }

    RaterEvents m_events;
};

} // namespace brimlo
