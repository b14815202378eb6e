#include "ads/rate_us_btn.h"

#include "runtime/core/event_loop.h"
#include "webgame/game_root.h"
#include "webgame/services/advert_service.h"

namespace brimlo {

namespace {

RatingPrompt* prompt() {
    GameRoot* root = GameRoot::instance();
    return root ? root->rateBox() : nullptr;
}

} // namespace

void RateUsBtn::onCreate() {
    setHandCursor(true);
    setPointerChildren(false);
    addListener(PointerEvent::CLICK, {this, &RateUsBtn::displayRating});
    addListener(Event::ADDED_TO_STAGE, {this, &RateUsBtn::onAddedToStage});
    if (stage())
        onAddedToStage();
}

// Only the first arrival counts: the home screen's set-up, which runs after it, decides on later visits.
void RateUsBtn::onAddedToStage() {
    trace("addStage on button rate us called");
    removeListener(Event::ADDED_TO_STAGE, {this, &RateUsBtn::onAddedToStage});
    listenToPrompt();
    hide();
    // Without adverts there is no prompt either, and a button that does nothing would only puzzle a child.
    GameRoot* root = GameRoot::instance();
    AdvertService* adverts = root ? root->adMob() : nullptr;
    if (!adverts || !adverts->isSupported())
        return;
    const RatingPrompt* rating = prompt();
    setVisible(rating && !rating->didRateCurrentVersion() && !rating->isRatingControllerLimitReached());
}

void RateUsBtn::listenToPrompt() {
    RatingPrompt* rating = prompt();
    if (!rating)
        return;
    rating->addListener(RatingPrompt::DID_RATE, {this, &RateUsBtn::onDidRate});
    rating->addListener(RatingPrompt::REVIEW_LIMIT_REACHED, {this, &RateUsBtn::hide});
}

void RateUsBtn::onDidRate() {
    trace("did rate triggered");
    hide();
}

void RateUsBtn::displayRating() {
    RatingPrompt* rating = prompt();
    if (!rating)
        return;
    trace(std::string("did rate version ") + (rating->didRateCurrentVersion() ? "true" : "false"));
    rating->showRatingDialog();
}

} // namespace brimlo
