/*
 * Counts launches and events in a kept JSON state, decides from them whether it is time to ask for
 * a rating, and runs the review card and the rating dialog. `applicationLaunched` and
 * `significantEvent` feed the counts, `conditionsMet` weighs them against the settings, and the
 * user's choice in the dialog is written back, where it holds off later prompts. `conditionsMet`
 * shows nothing itself, and `showRatingDialog` does not consult it, so the caller joins the two.
 * On a desktop these steps do nothing.
 */
#include "host/stand_in_rater.h"

#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/timeline/movie_clip.h"

#include <array>
#include <utility>

namespace brimlo {

namespace {

constexpr std::string_view LAUNCHES = "launches";
constexpr std::string_view EVENTS = "events";
constexpr std::string_view FIRST_LAUNCH_DAY = "firstLaunchDay";
constexpr std::string_view REMIND_FROM_DAY = "remindFromDay";
constexpr std::string_view RATED = "rated";
constexpr std::string_view DECLINED = "declined";
// Stands for "no first launch recorded"; a real day number counts up from the clock's epoch.
constexpr int NO_DAY = -1;
/// The rater's answers come on the next frame, never inside the call.
constexpr Milliseconds ANSWER_DELAY{0};
constexpr std::string_view ANDROID_STORE_PAGE = "market://details?id=";
constexpr std::string_view IOS_STORE_PAGE = "itms-apps://itunes.apple.com/app/";
constexpr Point CENTRE{Stage::WIDTH / 2.0, Stage::HEIGHT / 2.0};

InstallerStore storeOf(DeviceKind kind) {
    switch (kind) {
    case DeviceKind::Android:
        return InstallerStore::GooglePlay;
    case DeviceKind::Ios:
        return InstallerStore::AppStore;
    case DeviceKind::Desktop:
        break;
    }
    return InstallerStore::Unknown;
}

// Events that nobody listens to are left empty, and calling an empty `std::function` would throw.
void call(const std::function<void()>& event) {
    if (event)
        event();
}

/// A card that the run which put it up has not ended.
bool up(const std::unique_ptr<StandInCard>& card) {
    return card && card->clip();
}

} // namespace

// Both store fields start as the phone's own; `setUp` replaces just `m_implementation`, which
// picks the store page, and leaves `installedFrom` alone.
StandInRater::StandInRater(Files& files, DeviceKind kind)
    : installedFrom(storeOf(kind)),
      m_supported(kind != DeviceKind::Desktop),
      m_state(files, "phone/rater.json"),
      m_implementation(storeOf(kind)) {}

void StandInRater::setUp(const std::string& appId, InstallerStore implementation) {
    m_appId = appId;
    m_implementation = implementation;
}

int StandInRater::today() const {
    const auto now = runtime().platform().clock.calendarTime();
    // `floor` drops the time of day, so 10:00 and 23:00 on one date give the same number and the
    // day rules change at midnight.
    return int(std::chrono::floor<std::chrono::days>(now).time_since_epoch().count());
}

int StandInRater::number(std::string_view key, int otherwise) const {
    // The file is the phone's, and a damaged one reads as if the value were not there.
    const Json& data = m_state.data();
    const auto found = data.find(key);
    // A value of another type, such as 3.5 or the text "3", gives `otherwise`.
    return found != data.end() && found->is_number_integer() ? found->get<int>() : otherwise;
}

bool StandInRater::flag(std::string_view key) const {
    const Json& data = m_state.data();
    const auto found = data.find(key);
    return found != data.end() && found->is_boolean() && found->get<bool>();
}

int StandInRater::launches() const {
    return number(LAUNCHES, 0);
}

int StandInRater::events() const {
    return number(EVENTS, 0);
}

void StandInRater::raise(std::string_view key) {
    // Reading through `number` makes a missing or damaged count start again at 1.
    m_state.data()[key] = number(key, 0) + 1;
    m_state.save();
}

void StandInRater::applicationLaunched() {
    if (!m_supported)
        return;
    // Set on the first launch and kept afterwards. It needs no save of its own, because `raise`
    // writes the whole state just below.
    if (number(FIRST_LAUNCH_DAY, NO_DAY) == NO_DAY)
        m_state.data()[FIRST_LAUNCH_DAY] = today();
    raise(LAUNCHES);
}

void StandInRater::significantEvent() {
    if (m_supported)
        raise(EVENTS);
}

bool StandInRater::conditionsMet() const {
    // Either answer ends the prompting for good, until `reset` wipes it.
    if (!m_supported || flag(RATED) || flag(DECLINED))
        return false;
    if (launches() < m_settings.launchesUntilPrompt || events() < m_settings.eventsUntilPrompt)
        return false;
    // Both day rules fall back to today when nothing is stored. With no reminder the test is `day
    // < day`, which holds nothing back; with no first launch the age is 0 days. Example: "later"
    // on day 100 with `daysBeforeReminding` 3 stores 103, so day 102 is refused and day 103
    // passes. Likewise a first launch on day 100 with `daysUntilPrompt` 5 is accepted from day
    // 105.
    const int day = today();
    if (day < number(REMIND_FROM_DAY, day))
        return false;
    // A negative number of days is no day rule at all.
    return m_settings.daysUntilPrompt < 0 ||
           day - number(FIRST_LAUNCH_DAY, day) >= m_settings.daysUntilPrompt;
}

void StandInRater::requestInAppReview() {
    if (!inAppReviewSupported())
        return;
    // Counts requests, not cards: silent, failed and repeated ones are included.
    ++reviewsRequested;
    if (reviewReply == StandInReply::Silent || up(m_review))
        return;
    if (reviewReply == StandInReply::Fail)
        return later([this] { call(m_events.reviewCompleted); });
    m_review = std::make_unique<StandInCard>("StandInReview", std::string(REVIEW), CENTRE);
    m_review->write("badge", "STAND-IN for the store's in-app review");
    m_review->write("title", "Enjoying this game?");
    m_review->write("body",
                    "A phone's store would ask for stars and a review here. This card closes by itself "
                    "in a moment, or on a tap.");
    MovieClip& card = *m_review->clip();
    card.setHandCursor(true);
    card.addListener(PointerEvent::CLICK, {this, &StandInRater::closeReview});
    // The id is kept so that a tap can call this timer off.
    m_reviewClosing = runtime().scheduler().after(this, reviewShownFor, [this] { closeReview(); });
}

void StandInRater::closeReview() {
    // A tap and the timer both lead here; whichever comes second finds no card and does not report
    // completion again.
    if (!up(m_review))
        return;
    // Otherwise the timer of a tapped card could close the next card too early.
    runtime().scheduler().cancel(m_reviewClosing);
    // The card goes before the event, so a listener may request another review at once.
    m_review.reset();
    call(m_events.reviewCompleted);
}

void StandInRater::showRatingDialog() {
    if (!m_supported || up(m_dialog))
        return;
    ++dialogsShown;
    m_dialog = std::make_unique<StandInCard>("StandInRater", std::string(DIALOG), CENTRE);
    m_dialog->write("badge", "STAND-IN for the phone's rating dialog");
    m_dialog->write("title", m_settings.title);
    m_dialog->write("body", m_settings.message);
    // The labels are references into `m_settings`, used just while the dialog is being filled.
    const std::array<std::tuple<std::string_view, const std::string&, Choice>, 3> buttons{{
        {"btnRate", m_settings.rateLabel, Choice::Rate},
        {"btnLater", m_settings.laterLabel, Choice::Later},
        {"btnNever", m_settings.neverLabel, Choice::Never},
    }};
    for (const auto& [name, label, choice] : buttons) {
        auto& button = m_dialog->clip()->child<Sprite>(name);
        m_dialog->write(std::string(name) + ".txt", label);
        button.setHandCursor(true);
        // `choice` is copied into the listener, because `buttons` no longer exists when the press
        // comes.
        button.addListener(PointerEvent::CLICK, {this, [this, choice = choice] { answer(choice); }});
    }
    later([this] { call(m_events.dialogShown); });
}

void StandInRater::answer(Choice choice) {
    // With the dialog gone first, an event listener below can show it again without being turned
    // away by `up(m_dialog)`.
    m_dialog.reset();
    Json& data = m_state.data();
    switch (choice) {
    case Choice::Rate:
        data[RATED] = true;
        // Each branch saves before it calls out, so a listener that asks `conditionsMet` gets the
        // result of this choice.
        m_state.save();
        // Rating means going to the store, as a phone's rater takes the user there.
        openStorePage();
        return call(m_events.rate);
    case Choice::Later:
        data[REMIND_FROM_DAY] = today() + m_settings.daysBeforeReminding;
        m_state.save();
        return call(m_events.later);
    case Choice::Never:
        data[DECLINED] = true;
        m_state.save();
        return call(m_events.never);
    }
}

std::string StandInRater::storeAddress() const {
    // An app id that was never set, or set empty, is replaced by the device's own.
    const std::string id = m_appId.empty() ? runtime().platform().device.facts().appId : m_appId;
    const std::string_view page =
        m_implementation == InstallerStore::AppStore ? IOS_STORE_PAGE : ANDROID_STORE_PAGE;
    return std::string(page) + id;
}

void StandInRater::openStorePage() {
    if (m_supported)
        runtime().platform().device.openUrl(storeAddress());
}

void StandInRater::reset() {
    if (!m_supported)
        return;
    // Replaces the whole object: counts, reminder, rated and declined marks all vanish, and today
    // becomes the first day.
    m_state.data() = Json{{FIRST_LAUNCH_DAY, today()}};
    m_state.save();
}

void StandInRater::later(std::function<void()> action) {
    runtime().scheduler().after(this, ANSWER_DELAY, std::move(action));
}

} // namespace brimlo
