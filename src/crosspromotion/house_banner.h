// The house banner: a strip of three icons or a carousel of one game at a time, placed in a clip of a
// screen, shown from the set of games prepared before and asking for the next set.
#pragma once

#include "crosspromotion/zen_tiq.h"
#include "runtime/core/json.h"
#include "runtime/core/owner.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brimlo {

class BannerBackground;
class BannerIcon;
class MovieClip;

class HouseBanner : public Owner {
public:
    static constexpr double CAROUSEL_PAUSE = 5; ///< seconds after an arrow press
    static constexpr double CAROUSEL_STEP = 5;  ///< seconds between moves
    static constexpr int CAROUSEL_ICON = 140;
    static constexpr int SHOW_DELAY = 100; ///< milliseconds

    HouseBanner();
    ~HouseBanner() override;

    void show(Sprite& clip, const BannerPlacement& placement);
    bool hide();
    void iconLoadedUpdBanner(BannerIcon& icon);

    /// The backgrounds of a successful start-up answer.
    void makeBackgrounds(const Json& answer);
    /// Makes a set the prepared one, with its icons loading at once.
    void loadBannerImages(const Json& set);
    bool built() const { return m_back != nullptr; }

    // For tests.
    const std::optional<Json>& prepared() const { return m_dataNextLoaded; }
    MovieClip* carousel() const { return m_bannerMc.get(); }
    int iconInxNow() const { return m_iconInxNow; }
    Sprite* root() const { return m_back.get(); }
    const BannerPlacement& placement() const { return m_params; }

private:
    void check();
    void constructV1();
    void constructV2();
    void makeCarousel();
    void placeCarousel();
    void showNextBannerIcon(int step, bool sparkle = true);
    void carouselTick();
    void arrowPressed(int step);
    void setThumbDimentions();
    std::shared_ptr<Sprite> iconContainer() const;
    void takeIconsOff();
    int thumbSize() const;

    std::optional<Json> m_dataNextLoaded;
    std::vector<std::shared_ptr<BannerIcon>> m_iconsNext;
    std::optional<Json> m_dataLoaded;
    std::vector<std::shared_ptr<BannerIcon>> m_icons;
    std::shared_ptr<BannerBackground> m_bgH;
    std::shared_ptr<BannerBackground> m_bgV;
    std::shared_ptr<Sprite> m_back;
    std::shared_ptr<MovieClip> m_bannerMc;
    std::weak_ptr<Sprite> m_target;
    BannerPlacement m_params;
    bool m_placed = false;
    int m_iconInxNow = 0;
    double m_pause = 0;
    double m_time = 0;
    std::vector<std::string> m_bannerAlreadySendedImpressions;
};

} // namespace brimlo
