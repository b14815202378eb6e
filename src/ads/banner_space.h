// The banner space: a banner view at the top or the bottom of the screen with two backing strips across the
// stage behind it, which overlays switch off while they are up.
#pragma once

#include "ads/advert_context.h"
#include "platform/advert_sdk.h"
#include "runtime/core/owner.h"

#include <memory>
#include <string>

namespace brimlo {

class Shape;
class Timer;

class BannerSpace : public Owner {
public:
    static constexpr int SUB_BANNER_SPACE = 16;
    static constexpr int ADDITIONAL_HEIGHT = 8;

    BannerSpace(AdvertContext& context, std::string bannerId)
        : m_context(context), m_bannerId(std::move(bannerId)) {}
    ~BannerSpace() override;

    /// At initialisation: the view, never loaded until a show asks for it.
    void makeView();
    void destroyAd();
    void showAdTop() { showAd(BannerView::Place::Top); }
    void showAdBottom() { showAd(BannerView::Place::Bottom); }
    void refreshAd();
    void toggleAdVisibility();
    void setVisibility(bool visibility);
    /// Destroys the banner once the delay is over, or at once for a delay under a second.
    void timerHandlerEndDestroyBannerStart(int destroyAdDelayMilliSecond = 0);
    void timerHandlerEndDestroyBanner();
    /// On a return to the foreground. False when no delayed destroy was running.
    bool stopDelayedDestroy();

    bool adIsVisible() const { return m_adIsVisible; }
    const std::string& bannerPosition() const { return m_bannerPosition; }
    BannerView* adView() const { return m_adView.get(); }

private:
    void showAd(BannerView::Place where);
    void onLoaded();
    void drawStrips();
    void takeStripsOff();

    AdvertContext& m_context;
    std::string m_bannerId;
    std::unique_ptr<BannerView> m_adView;
    bool m_adIsVisible = true;
    std::string m_bannerPosition;
    std::shared_ptr<Shape> m_subBanner;
    std::shared_ptr<Shape> m_secondBanner;
    /// Its own, so that it cannot take the place of an interstitial's wait.
    std::shared_ptr<Timer> m_destroyTimer;
};

} // namespace brimlo
