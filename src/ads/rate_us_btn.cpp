#include "ads/rate_us_btn.h"

#include "webgame/game_root.h"
#include "webgame/services/advert_service.h"

namespace brimlo {

void RateUsBtn::onCreate() {
    setHandCursor(true);
    setPointerChildren(false);
    addListener(PointerEvent::CLICK, {this, &RateUsBtn::onTap});
    addListener(Event::ADDED_TO_STAGE, {this, &RateUsBtn::onAddedToStage});
    if (stage())
        onAddedToStage();
}

void RateUsBtn::onAddedToStage() {
    setVisible(false);
    GameRoot* root = GameRoot::instance();
    AdvertService* adverts = root ? root->adMob() : nullptr;
    if (!adverts || !adverts->isSupported()) {
        setVisible(true);
        return;
    }
    const RatingPrompt* rating = root->rateBox();
    setVisible(rating && !rating->didRateCurrentVersion() && !rating->isRatingControllerLimitReached());
}

void RateUsBtn::onTap() {
    GameRoot* root = GameRoot::instance();
    if (RatingPrompt* rating = root ? root->rateBox() : nullptr)
        rating->showRatingDialog();
}

} // namespace brimlo
