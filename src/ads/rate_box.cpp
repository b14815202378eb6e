#include "ads/rate_box.h"

#include "localization/localization_gametitle.h"
#include "platform/device.h"
#include "runtime/core/event_loop.h"
#include "runtime/runtime.h"
#include "runtime/services/stores.h"
#include "runtime/text/unicode.h"
#include "runtime/time/timer.h"
#include "webgame/game_root.h"

#include <cmath>

namespace brimlo {

namespace {

constexpr std::string_view TAG = "[RateBox] ";

struct PublishedPrompt {
    RateBoxExample* prompt = nullptr;
};

void traceLine(std::string_view line) {
    trace(std::string(TAG) + std::string(line));
}

std::string yesNo(bool value) {
    return value ? "true" : "false";
}

std::string storeName(InstallerStore store) {
    switch (store) {
    case InstallerStore::Amazon:
        return "Amazon";
    case InstallerStore::GooglePlay:
        return "Google Play";
    case InstallerStore::AppStore:
        return "App Store";
    case InstallerStore::Unknown:
        return "unknown";
    case InstallerStore::Other:
        break;
    }
    return "other";
}

/// The rater asks the App Store's way where the store is Apple's or cannot be told, and Android's
/// way everywhere else.
InstallerStore ratingImplementation(InstallerStore installer) {
    const bool apple = installer == InstallerStore::AppStore || installer == InstallerStore::Unknown;
    return apple ? InstallerStore::AppStore : InstallerStore::GooglePlay;
}

std::string upperFirst(std::string_view text) {
    std::vector<std::string> characters = splitCharacters(text);
    if (characters.empty())
        return {};
    std::string result = toUpperCase(characters.front());
    for (std::size_t index = 1; index < characters.size(); ++index)
        result += characters[index];
    return result;
}

/// The text table's text of `key`, or `fallback` where it has none, with a capital first letter.
std::string localized(std::string_view key, const std::string& fallback) {
    const std::optional<std::string> text = LocalizationGAMETITLE::instance().getTxt(key);
    return upperFirst(text && !text->empty() ? *text : fallback);
}

/// A store file edited by hand may hold anything. A count that is no whole number, or one that the game
/// never reaches (below 0, past the largest limit), counts as no request.
int storedCount(const Json& data, std::string_view key) {
    const auto found = data.find(key);
    if (found == data.end() || !found->is_number())
        return 0;
    const double count = found->get<double>();
    const bool inRange = count >= 0 && count <= RateBoxExample::LIMIT_INAPP_REVIEW_IOS;
    return inRange && count == std::trunc(count) ? int(count) : 0;
}

/// Only what the game writes, 1, or a true, counts as rated.
bool storedFlag(const Json& data, std::string_view key) {
    const auto found = data.find(key);
    if (found == data.end())
        return false;
    if (found->is_boolean())
        return found->get<bool>();
    return found->is_number() && found->get<double>() == 1;
}

} // namespace

RateBoxExample::RateBoxExample(const RateBoxOptions& options) {
    Rater& rater = runtime().platform().phone.rater;
    if (!rater.isSupported()) {
        traceLine("RateBox is not supported on this platform (not android or ios!)");
        return;
    }
    m_rater = &rater;
    takeTexts(options);
    setUpRater(options);
    listenToRater();
    openStorage();
    // A run starts in the foreground, which the platform counts as a launch of its own.
    if (runtime().active())
        m_rater->applicationLaunched();
    runtime().single<PublishedPrompt>().prompt = this;
}

RateBoxExample::~RateBoxExample() {
    auto& published = runtime().single<PublishedPrompt>();
    if (published.prompt == this)
        published.prompt = nullptr;
}

RateBoxExample* RateBoxExample::ins() {
    return runtime().single<PublishedPrompt>().prompt;
}

std::string RateBoxExample::storageName() {
    const DeviceFacts& facts = runtime().platform().device.facts();
    return facts.appId + "_" + facts.appVersion;
}

void RateBoxExample::takeTexts(const RateBoxOptions& options) {
    Title = localized(LocalizationGAMETITLE::IDS_TR_RATE_US, options.titleLabel);
    Message = localized(LocalizationGAMETITLE::IDS_TR_RATE_AND_COMMENT, options.messageCustom);
    LabelRate = localized(LocalizationGAMETITLE::IDS_TR_RATE_NOW, options.labelRateNow);
    AskMeLater = localized(LocalizationGAMETITLE::IDS_TR_NOT_NOW, options.askMeLater);
    NeverAskAgain = localized(LocalizationGAMETITLE::IDS_TR_DO_NOT_ASK_AGAIN, options.neverAskAgain);
}

void RateBoxExample::setUpRater(const RateBoxOptions& options) {
    m_installer = m_rater->installerStore();
    m_rater->setUp(options.appId, ratingImplementation(m_installer));
    m_settings = {.autoPrompt = false,
                  .launchesUntilPrompt = options.numberBeforeRating,
                  .daysUntilPrompt = options.numberDayBeforeRating,
                  .daysBeforeReminding = options.numberDayBeforeRatingAskAgain,
                  .eventsUntilPrompt = options.numberTimeAfterTriggerEvent,
                  .title = Title,
                  .message = Message,
                  .rateLabel = LabelRate,
                  .laterLabel = AskMeLater,
                  .neverLabel = NeverAskAgain};
    m_rater->configure(m_settings);
}

void RateBoxExample::listenToRater() {
    runtime().application().addListener(Event::ACTIVATE, {this, &RateBoxExample::onActivate});
    // The rater outlives the run, so its answers are dropped once this prompt is gone.
    auto whileAlive = [alive = lifetime()](std::function<void()> action) {
        return [alive, action = std::move(action)] {
            if (!alive.expired())
                guarded(action);
        };
    };
    m_rater->listen({
        .rate = whileAlive([this] { onUserRated(); }),
        .later = whileAlive([] { traceLine("user declined to rate."); }),
        .never = whileAlive([] { traceLine("user will never rate!"); }),
        .dialogShown = whileAlive([] { traceLine("Prompt is showing"); }),
        .reviewCompleted = whileAlive([] { traceLine("We displayed the rating dialog"); }),
    });
}

void RateBoxExample::openStorage() {
    const std::string name = storageName();
    trace("rateBox storage file name : " + name);
    _storage = &runtime().stores().open(name);
    m_reviewCounter = storedCount(_storage->data(), COUNTER_KEY);
}

void RateBoxExample::onActivate() {
    m_rater->applicationLaunched();
}

void RateBoxExample::setAutoPrompt(bool useAutoPrompt) {
    if (!m_rater)
        return;
    m_settings.autoPrompt = useAutoPrompt;
    m_rater->configure(m_settings);
}

bool RateBoxExample::areRatingConditionsMet() const {
    return m_rater && m_rater->conditionsMet();
}

void RateBoxExample::incrementEventCounter() {
    if (!m_rater)
        return;
    m_rater->significantEvent();
    traceLine("incremented event count.");
}

void RateBoxExample::showRatingDialog() {
    if (!m_rater)
        return;
    traceLine("Showing dialog...");
    traceLine("review is Supported : " + yesNo(m_rater->inAppReviewSupported()));
    traceLine("installer store : " + storeName(m_installer));
    traceLine("reviewControllerCounter : " + std::to_string(m_reviewCounter));
    if (inAppReviewAllowed())
        return requestInAppReview();
    traceLine("Showing Legacy Review...");
    m_rater->showRatingDialog();
}

bool RateBoxExample::inAppReviewAllowed() const {
    if (!m_rater->inAppReviewSupported())
        return false;
    switch (m_installer) {
    case InstallerStore::AppStore:
        return m_reviewCounter < LIMIT_INAPP_REVIEW_IOS;
    case InstallerStore::GooglePlay:
    case InstallerStore::Unknown:
        return m_reviewCounter < LIMIT_INAPP_REVIEW_GOOGLE;
    case InstallerStore::Amazon:
    case InstallerStore::Other:
        break;
    }
    return false;
}

// The counter grows whether or not the review showed anything: the store does not tell.
void RateBoxExample::requestInAppReview() {
    traceLine("Showing In-App Review...");
    traceLine("Timer started");
    holdBusyFlag();
    m_rater->requestInAppReview();
    ++m_reviewCounter;
    _storage->data()[COUNTER_KEY] = m_reviewCounter;
    if (m_reviewCounter >= LIMIT_INAPP_REVIEW_IOS)
        dispatch(Event(REVIEW_LIMIT_REACHED));
    _storage->flush();
    traceLine("rating counter : " + std::to_string(m_reviewCounter));
}

// A second request within the period starts it again, so that the flag stays up for the whole of the
// latest review.
void RateBoxExample::holdBusyFlag() {
    if (GameRoot* root = GameRoot::instance())
        root->setPreloaderActive(true);
    if (!_myTimerRateUs) {
        _myTimerRateUs = std::make_unique<Timer>(REVIEW_BUSY_PERIOD, 1);
        _myTimerRateUs->addListener(Event::COMPLETE, {this, &RateBoxExample::onBusyPeriodOver});
    }
    _myTimerRateUs->reset();
    _myTimerRateUs->start();
}

void RateBoxExample::onBusyPeriodOver() {
    traceLine("Timer stopped");
    if (GameRoot* root = GameRoot::instance())
        root->setPreloaderActive(false);
}

void RateBoxExample::onUserRated() {
    traceLine("User did rate!");
    if (!_storage)
        return;
    // Kept first, so that a listener that asks already hears that this version is rated.
    _storage->data()[DID_RATE_KEY] = 1;
    _storage->flush();
    dispatch(Event(DID_RATE));
}

void RateBoxExample::ratingToStore() {
    if (m_rater)
        m_rater->openStorePage();
}

bool RateBoxExample::isRatingControllerLimitReached() const {
    if (!m_rater)
        return true;
    traceLine("rating counter isRatingControllerLimitReached : " + std::to_string(m_reviewCounter));
    switch (m_installer) {
    case InstallerStore::AppStore:
        return m_reviewCounter >= LIMIT_INAPP_REVIEW_IOS;
    case InstallerStore::GooglePlay:
        // Reported after the first request, though a second one is still allowed: the shell's timer then
        // stops offering the prompt while the home screen still may.
        return m_reviewCounter > 0;
    case InstallerStore::Amazon:
    case InstallerStore::Unknown:
    case InstallerStore::Other:
        break;
    }
    return false;
}

bool RateBoxExample::didRateCurrentVersion() const {
    return _storage && storedFlag(_storage->data(), DID_RATE_KEY);
}

void RateBoxExample::resetRateBox() {
    if (!m_rater)
        return;
    m_rater->reset();
    traceLine("Reset.");
}

} // namespace brimlo
