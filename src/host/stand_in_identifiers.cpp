/*
 * Answers questions about tracking permission and the advertising identifier. The permission comes
 * from a sheet, is written to the kept state and is read back from there by `authorisationStatus`,
 * so it outlasts the run. Identifier fetches are independent of that answer: they follow the
 * public reply settings and arrive through the scheduler after `delay`.
 */
#include "host/stand_in_identifiers.h"

#include "host/stand_in_dialog.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/time/scheduler.h"

namespace brimlo {

namespace {

constexpr std::string_view STATUS = "trackingStatus";
/// The form of an advertising identifier; the same made-up one on every stand-in phone.
constexpr std::string_view MADE_UP_ID = "00000000-57a4-d1e0-0000-000000000001";

} // namespace

StandInIdentifiers::StandInIdentifiers(Files& files, bool supported, bool asksForTracking)
    : m_supported(supported), m_asksForTracking(asksForTracking), m_state(files, "phone/identifiers.json") {}

TrackingStatus StandInIdentifiers::authorisationStatus() const {
    // Where no prompt is needed, a stored answer is not even looked at.
    if (!m_asksForTracking)
        return TrackingStatus::Authorised;
    // A missing entry, or a number that is neither of the two possible answers, counts as not yet
    // asked.
    const int status = m_state.data().value(STATUS, int(TrackingStatus::NotDetermined));
    return status == int(TrackingStatus::Authorised) || status == int(TrackingStatus::Denied)
               ? TrackingStatus(status)
               : TrackingStatus::NotDetermined;
}

void StandInIdentifiers::requestAuthorisation(std::function<void(TrackingStatus)> answered) {
    ++promptsShown;
    const StandInTexts texts{.badge = "STAND-IN for the phone's own tracking prompt",
                             .title = "Allow this game to track you?",
                             .body =
                                 "A phone would ask this itself. The answer is kept on this stand-in phone.",
                             .accept = "Allow",
                             .refuse = "Do not allow"};
    showStandInDialog(
        *this, "StandInTrackingPrompt", std::string(INSTANCE), {Stage::WIDTH / 2.0, Stage::HEIGHT / 2.0},
        texts, [this, answered = std::move(answered)](bool accepted) {
            const TrackingStatus status = accepted ? TrackingStatus::Authorised : TrackingStatus::Denied;
            m_state.data()[STATUS] = int(status);
            // Saved before the callback runs, so a caller that asks for `authorisationStatus`
            // inside it already sees the new answer.
            m_state.save();
            answered(status);
        });
}

void StandInIdentifiers::fetchIdentifier(std::function<void(const Identifier&)> fetched) {
    // Silent fetches count as well.
    ++fetches;
    if (fetchReply == StandInReply::Silent)
        return;
    runtime().scheduler().after(this, delay, [this, fetched = std::move(fetched)] {
        // Silent is decided at the call, but Fail and `limitAdTracking` are read when the delay is
        // over, so a change made in between still takes effect.
        if (fetchReply == StandInReply::Fail)
            fetched({.id = std::nullopt, .limitAdTracking = true});
        else
            fetched({.id = std::string(MADE_UP_ID), .limitAdTracking = limitAdTracking});
    });
}

} // namespace brimlo
