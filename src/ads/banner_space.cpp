/*
 * Shows one banner view and draws the strips behind it once an advert has arrived, since their
 * height depends on the banner's. The view is made once at initialisation; each show then listens,
 * loads, places it and applies the stored visibility. The strips are stage children of their own,
 * so each change of visibility or removal has to handle them beside the view. A delayed destroy
 * runs on a timer that a return to the foreground can cancel.
 */
#include "ads/banner_space.h"

#include "ads/ad_mob.h"
#include "ads/advert_trace.h"
#include "platform/device.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/time/timer.h"

namespace brimlo {

namespace {

constexpr Rgb SUB_BANNER_COLOR = 0x000000;
constexpr Rgb ADDITIONAL_COLOR = 0xF4DE28;
/// A shorter delay is not worth a timer.
constexpr int SHORTEST_DELAYED_DESTROY = 999;

void takeOff(const std::shared_ptr<Shape>& strip) {
    if (strip && strip->parent())
        strip->removeFromParent();
}

} // namespace

// The stage would otherwise go on drawing the strips after their owner is gone.
BannerSpace::~BannerSpace() {
    takeStripsOff();
}

// Without an id no view is made, and the other methods take a null view to mean that there is no
// banner.
void BannerSpace::makeView() {
    if (m_bannerId.empty())
        return;
    m_adView = m_context.sdk.makeBanner(m_bannerId);
}

// Works without a view too, and DESTROY_BANNER is sent in either case. The view pointer is kept,
// so a later show still passes its test.
void BannerSpace::destroyAd() {
    adTrace("Destroying ad.**");
    if (m_adView)
        m_adView->destroy();
    m_bannerPosition.clear();
    takeStripsOff();
    m_context.send(AdMobAsV3::DESTROY_BANNER);
    adTrace("->ad destroyed");
}

void BannerSpace::showAd(BannerView::Place where) {
    if (!m_context.showAds)
        return;
    if (m_bannerId.empty() || !m_adView) {
        adTrace("[WARNING] no banner Id set in constructor!");
        return;
    }
    // The listeners hold a weak lifetime, because an answer to the load can arrive after this
    // object is destroyed.
    const Lifetime alive = lifetime();
    m_adView->listen({
        .loaded =
            [this, alive] {
                if (!alive.expired())
                    onLoaded();
            },
        .failedToLoad =
            [alive](int code) {
                if (!alive.expired())
                    adTrace("Error receiving banner ad, error code: " + std::to_string(code));
            },
        .failedToShow = {},
        .shown =
            [alive] {
                if (!alive.expired())
                    adTrace("Banner Opened");
            },
        .dismissed =
            [alive] {
                if (!alive.expired())
                    adTrace("Banner Closed.");
            },
        .rewarded = {},
    });
    m_adView->load(m_context.requests.buildAdRequest());
    m_adView->place(where);
    const bool top = where == BannerView::Place::Top;
    adTrace(top ? "->display ad top..." : "->display ad bottom center...");
    m_bannerPosition = top ? "top" : "bottom";
    // A banner asked for while an overlay has visibility off is loaded and placed, but stays
    // hidden until setVisibility(true).
    m_adView->setVisible(m_adIsVisible);
}

void BannerSpace::onLoaded() {
    adTrace("Banner Received");
    adTrace("Banner Dimensions: " + std::to_string(m_adView->widthInPixels()) + " x " +
            std::to_string(m_adView->heightInPixels()));
    drawStrips();
}

void BannerSpace::drawStrips() {
    // The old pair has to leave the stage before its pointers are replaced, or a second load would
    // leave strips that nothing can remove.
    takeStripsOff();
    // Device pixels to stage units, on the height the stage had when the service was made.
    const double unit = double(m_context.stageHeight) / runtime().platform().device.facts().screen.height;
    // With a stage 800 high on a screen of 1600 pixels, a unit is 0.5. A banner of 100 pixels then
    // gets a main strip of (100 + 16) * 0.5 = 58 and a thin one of 4. At the bottom they start at
    // 742 and 738, at the top at 0 and 58, so the thin strip lies on the game's side.
    const double mainHeight = (m_adView->heightInPixels() + SUB_BANNER_SPACE) * unit;
    const double thinHeight = ADDITIONAL_HEIGHT * unit;
    const double width = m_context.stageWidth;
    const bool top = m_bannerPosition == "top";
    const double mainTop = top ? 0 : m_context.stageHeight - mainHeight;
    const double thinTop = top ? mainHeight : mainTop - thinHeight;
    m_subBanner = std::make_shared<Shape>();
    m_subBanner->fillRect({0, mainTop, width, mainHeight}, SUB_BANNER_COLOR);
    m_secondBanner = std::make_shared<Shape>();
    m_secondBanner->fillRect({0, thinTop, width, thinHeight}, ADDITIONAL_COLOR);
    m_context.stage.addChild(m_subBanner);
    m_context.stage.addChild(m_secondBanner);
}

// The shapes are unparented but kept, which lets setVisibility put the same ones back.
void BannerSpace::takeStripsOff() {
    takeOff(m_subBanner);
    takeOff(m_secondBanner);
}

void BannerSpace::refreshAd() {
    adTrace("Refreshing banner ad.");
    if (m_adView)
        m_adView->load(m_context.requests.buildAdRequest());
}

// Without a view the second flip undoes the first: true becomes false in setVisibility and true
// again here, so a toggle with no banner changes nothing.
void BannerSpace::toggleAdVisibility() {
    setVisibility(!m_adIsVisible);
    if (!m_adView)
        m_adIsVisible = !m_adIsVisible;
}

void BannerSpace::setVisibility(bool visibility) {
    adTrace("Toggle visibility.");
    for (const auto& strip : {m_subBanner, m_secondBanner}) {
        if (!strip)
            continue;
        if (visibility)
            m_context.stage.addChild(strip);
        else
            takeOff(strip);
    }
    // Stored before the view is tested, so a visibility set before the view exists takes effect at
    // the first show.
    m_adIsVisible = visibility;
    if (!m_adView) {
        adTrace("cant change visibility - do you have an ad loaded?");
        takeStripsOff();
        return;
    }
    m_adView->setVisible(visibility);
}

void BannerSpace::timerHandlerEndDestroyBannerStart(int destroyAdDelayMilliSecond) {
    // A delay of 999 destroys at once and 1000 starts the timer. The immediate way sends
    // DESTROY_BANNER without TIMER_ENDED.
    if (destroyAdDelayMilliSecond <= SHORTEST_DELAYED_DESTROY) {
        destroyAd();
        adTrace(
            "failed starting timerHandlerEndDestroyBannerStart function because the delay is below 1 second");
        return;
    }
    adTrace("start, timerHandlerEndDestroyBannerStart function");
    m_destroyTimer = std::make_shared<Timer>(Milliseconds(destroyAdDelayMilliSecond), 1);
    // Its one tick and its end both destroy: the banner goes, and the end is announced, twice.
    m_destroyTimer->addListener(Timer::TICK, {this, &BannerSpace::timerHandlerEndDestroyBanner});
    m_destroyTimer->addListener(Event::COMPLETE, {this, [this] { timerHandlerEndDestroyBanner(); }});
    m_destroyTimer->start();
}

// The banner stays up, as its destroy is cancelled rather than brought forward. With the listeners
// gone the timer cannot announce its end; the service sends TIMER_ENDED in its place when this
// returns true.
bool BannerSpace::stopDelayedDestroy() {
    if (!m_destroyTimer || !m_destroyTimer->running())
        return false;
    m_destroyTimer->removeAllListeners();
    m_destroyTimer->stop();
    return true;
}

void BannerSpace::timerHandlerEndDestroyBanner() {
    adTrace("end, timerHandlerEndDestroyBanner function");
    m_context.send(AdMobAsV3::TIMER_ENDED);
    destroyAd();
}

} // namespace brimlo
