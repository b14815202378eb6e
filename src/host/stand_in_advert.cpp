#include "host/stand_in_advert.h"

#include "runtime/display/sprite.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/timeline/movie_clip.h"

#include <cmath>

namespace brimlo {

namespace {

/// The card comes up on the next frame, as a phone's advert window does, never inside the call.
constexpr Milliseconds APPEARS_AFTER{0};
/// How often the rewarded progress moves on.
constexpr Milliseconds PROGRESS_STEP{100};
constexpr double SECOND = 1000;

std::string kindName(AdKind kind) {
    switch (kind) {
    case AdKind::Interstitial:
        return "Interstitial";
    case AdKind::RewardedVideo:
        return "Rewarded video";
    case AdKind::RewardedInterstitial:
        return "Rewarded interstitial";
    case AdKind::Banner:
        break;
    }
    return "Banner";
}

} // namespace

StandInAdvert::StandInAdvert(StandInAdvertSdk& sdk, AdKind kind, std::string unitId)
    : m_sdk(sdk), m_kind(kind), m_unitId(std::move(unitId)) {}

std::optional<std::string> StandInAdvert::load(const AdRequest& request) {
    if (auto refused = m_sdk.takeRequest({m_kind, m_unitId, request}))
        return refused;
    // A new load replaces the advert that was there, or the load still under way.
    m_loaded = false;
    runtime().scheduler().cancel(m_loading);
    m_loading = Scheduler::Id::None;
    if (m_sdk.loadReply != StandInReply::Silent)
        m_loading = runtime().scheduler().after(this, m_sdk.loadDelay, [this] { loadEnded(); });
    return std::nullopt;
}

void StandInAdvert::loadEnded() {
    m_loading = Scheduler::Id::None;
    // The request travels while the load is under way, so the network counts as it is at its end.
    if (m_sdk.loadReply == StandInReply::Fail || !runtime().networkReachable()) {
        send(m_events.failedToLoad, StandInAdvertSdk::NO_FILL);
        return;
    }
    m_loaded = true;
    send(m_events.loaded);
}

void StandInAdvert::show() {
    if (!m_loaded)
        return failToShow(StandInAdvertSdk::NOT_READY);
    if (runtime().stage().find(StandInAdvertSdk::ADVERT))
        return failToShow(StandInAdvertSdk::ALREADY_SHOWING);
    // An advert is shown once: the next show needs a new load, whatever became of this one.
    m_loaded = false;
    if (m_sdk.showReply == StandInReply::Fail)
        return failToShow(StandInAdvertSdk::SHOW_FAILED);
    if (m_sdk.showReply == StandInReply::Answer)
        runtime().scheduler().after(this, APPEARS_AFTER, [this] { appear(); });
}

void StandInAdvert::failToShow(int code) {
    runtime().scheduler().after(this, APPEARS_AFTER, [this, code] { send(m_events.failedToShow, code); });
}

void StandInAdvert::appear() {
    m_card = std::make_unique<StandInCard>("StandInAdvert", std::string(StandInAdvertSdk::ADVERT));
    m_card->write("badge", "TEST ADVERT \u00b7 a stand-in: no real advertising SDK is linked");
    m_card->write("title", kindName(m_kind));
    m_card->write("body", "A phone would show an advert of the unit \u201c" + m_unitId +
                              "\u201d here. Close it with the button at the top right.");
    MovieClip& card = *m_card->clip();
    card.child("reward").setVisible(rewarded());
    auto& closeButton = card.child<Sprite>("btnClose");
    closeButton.setHandCursor(true);
    closeButton.addListener(PointerEvent::CLICK, {this, &StandInAdvert::close});
    m_watched = Milliseconds{0};
    if (rewarded()) {
        showProgress();
        m_watching = runtime().scheduler().every(this, PROGRESS_STEP, [this] { watch(); });
    }
    ++m_sdk.shows;
    send(m_events.shown);
}

void StandInAdvert::watch() {
    // A phone pauses the advert while the app is in the background.
    if (runtime().active())
        m_watched += PROGRESS_STEP;
    showProgress();
}

void StandInAdvert::showProgress() {
    MovieClip* card = m_card ? m_card->clip() : nullptr;
    if (!card) {
        // Something took the card off the stage: the advert went with it.
        runtime().scheduler().cancel(m_watching);
        return;
    }
    const double share = std::min(1.0, m_watched / m_sdk.rewardAfter);
    card->child("reward.bar").setScaleX(share);
    if (share < 1) {
        const int left = int(std::ceil((m_sdk.rewardAfter - m_watched).count() / SECOND));
        m_card->write("reward.txt", "Reward in " + std::to_string(left) + " s");
        return;
    }
    runtime().scheduler().cancel(m_watching);
    m_card->write("reward.txt", "Reward granted");
    send(m_events.rewarded, StandInAdvertSdk::REWARD_AMOUNT, std::string(StandInAdvertSdk::REWARD_TYPE));
}

void StandInAdvert::close() {
    runtime().scheduler().cancel(m_watching);
    m_card.reset();
    send(m_events.dismissed);
}

} // namespace brimlo
