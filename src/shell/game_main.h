// The document object: it starts the app, runs the preloader, then drives the game's steps.
#pragma once

#include "runtime/timeline/movie_clip.h"
#include "webgame/game_root.h"

#include <memory>

namespace brimlo {

class AdMobAsV3;
class LeaveUi;
class RateBoxExample;
class StepDriver;
class Timer;

/// Frame 1 is start-up and the preloader; frame 2 is the game.
class GameMain : public MovieClip, public GameRoot {
public:
    static constexpr std::string_view LIBRARY_NAME = "GameMain";
    static constexpr int PRELOADER_FRAME = 1;
    static constexpr int GAME_FRAME = 2;

    GameMain();
    ~GameMain() override;

    void activateSound(bool on) override;
    bool preloaderActive() const override { return m_preloaderActive; }
    void setPreloaderActive(bool busy) override { m_preloaderActive = busy; }
    AdvertService* adMob() override;
    RatingPrompt* rateBox() override;
    MovieClip* main() override;
    DisplayObject* btnMusic() override { return find("btnMusic"); }

    StepDriver& driver() { return *m_driver; }
    LeaveUi* leaveui() { return m_leaveui.get(); }
    /// Opens the more-games screen, or the no-network dialog.
    void btnLinkHandler();

    /// A whole number from `low` to `high`, both included.
    static int randomNumber(int low = 0, int high = 1);
    /// Plays the pet's sound now, and again after 10 to 30 seconds, and so on; a new call replaces the
    /// pending one rather than adding a second chain.
    void setCatMusic();

    /// Set while a house interstitial or a cross-promotion click keeps the resume dialog away.
    bool zentiqInterstitial = false;
    bool ZenTiqOutClick = false;

private:
    void onCreate() override;
    void preloaderFrame();
    void gameFrame();

    void makeServices();
    void makeRateBox();
    void listenToCrossPromotion();
    void startPreloader();
    void onPreloaderTick();
    void onWaitToLeave();
    void onSoundTimer();
    void wireVolume();

    void zenMoreAppsClicked();
    void zenMoreAppsDismissed();
    void zenInterstitialsDismissed();
    void zenInterstitialsDisplayed();
    void armActivation();
    void zentiqOnActivate();
    void onNetworkChange();

    std::unique_ptr<StepDriver> m_driver;
    /// Shared, so that the network watcher can hold it weakly.
    std::shared_ptr<AdMobAsV3> m_adMob;
    std::unique_ptr<RateBoxExample> m_rateBox;
    std::shared_ptr<LeaveUi> m_leaveui;
    std::shared_ptr<Timer> m_timerSoundLoad;
    std::shared_ptr<Timer> m_timerPreloader;
    std::shared_ptr<Timer> m_intervalWaitLoadGame;
    std::shared_ptr<Timer> m_catMusicInterval;
    bool m_preloaderActive = true;
    int m_interstitialSkip = 0;
    int m_delaycount = 5;
    double m_totalFrameToLoad = 1;
    double m_frameLoaded = 1;
    double m_percentage = 1;
};

} // namespace brimlo
