/*
 * Takes the app from launch to the running game. Frame 1 makes the advert, rating and
 * cross-promotion services and the leave dialog, then fills a progress bar from frame ticks. A
 * timer then polls until nothing holds the game back and lets the clip play on to frame 2, which
 * starts the step driver and the music. After that the code mostly answers events: a
 * cross-promotion click mutes the sound, and ZenTiqOutClick remembers that it has to come back.
 * The leave dialog reads and clears zentiqInterstitial to decide whether losing focus should open
 * its resume face.
 */
#include "shell/game_main.h"

#include "ads/ad_mob.h"
#include "ads/network_info_state.h"
#include "ads/rate_box.h"
#include "boot/boot_up.h"
#include "crosspromotion/zen_tiq.h"
#include "localization/localization_gametitle.h"
#include "platform/device.h"
#include "runtime/core/event_loop.h"
#include "runtime/runtime.h"
#include "runtime/services/mixer.h"
#include "runtime/text/text_field.h"
#include "runtime/time/timer.h"
#include "shell/build_settings.h"
#include "shell/leave_ui.h"
#include "shell/no_network.h"
#include "shell/step_driver.h"
#include "webgame/effects/effect_manager.h"
#include "webgame/effects/fade_screen_help.h"
#include "webgame/effects/text_up_utis.h"
#include "webgame/pointer/cursor_manager.h"
#include "webgame/sound/music_controller.h"
#include "webgame/sound/music_name_defined.h"
#include "webgame/sound/sound_play_control.h"
#include "webgame/state/so_data.h"
#include "webgame/widgets/slider.h"
#include "webgame/widgets/slider_event.h"

#include <cmath>

namespace brimlo {

namespace {

constexpr Milliseconds SOUND_FOLDER_DELAY{2000};
constexpr Milliseconds WAIT_TO_LEAVE_INTERVAL{1000};
constexpr int CROSS_PROMOTION_PRIORITY = 10;
constexpr int FULL_PERCENT = 100;
constexpr std::string_view SOUNDS_FOLDER = "assets/sounds/";

constexpr double VOLUME_MAXIMUM = 1;
constexpr double VOLUME_MINIMUM = 0;
constexpr double VOLUME_SNAP = 0.05;
constexpr double VOLUME_START = 0.5;

constexpr double CAT_MUSIC_SHORTEST_SECONDS = 10;
constexpr double CAT_MUSIC_SPREAD_SECONDS = 20;
constexpr int PLAY_ONCE = 1;

// The timer is returned unstarted, so that the caller can add its COMPLETE listener before calling
// start.
std::shared_ptr<Timer> oneShot(Milliseconds delay) {
    return std::make_shared<Timer>(delay, 1);
}

} // namespace

GameMain::GameMain() : m_driver(std::make_unique<StepDriver>(*this, [this] { btnLinkHandler(); })) {
    addFrameScript(PRELOADER_FRAME, [this] { preloaderFrame(); });
    addFrameScript(GAME_FRAME, [this] { gameFrame(); });
}

// Defined here because the header only forward-declares StepDriver and RateBoxExample, and a
// unique_ptr needs the complete type to delete what it holds.
GameMain::~GameMain() = default;

void GameMain::onCreate() {
    m_driver->listen();
    EffectManager::init(*this);
    TextUpUtis::initContainer(*this);
    runtime().single<SOData>();
    FadeScreenHelp::setStage(*this);
    publish();
}

// Null until makeServices has run on frame 1, so callers check it first, as
// LeaveUi::showAdvertBanner does.
AdvertService* GameMain::adMob() {
    return m_adMob.get();
}

// Null where adverts are not supported, since the prompt is made only along with them, and where
// makeRateBox dropped it.
RatingPrompt* GameMain::rateBox() {
    return m_rateBox.get();
}

MovieClip* GameMain::main() {
    return find<MovieClip>("main");
}

// Does nothing on the preloader frame, where gameFrame has not started the music yet. Switching on
// runs the music again only if previousSoundState() is true, so a return to the game does not
// force it on. Switching off also stops whatever else the mixer is playing, and those sounds are
// not resumed.
void GameMain::activateSound(bool on) {
    if (currentFrame() == PRELOADER_FRAME)
        return;
    auto& music = MusicController::getInstance();
    if (on) {
        if (music.previousSoundState())
            music.setIsRunning(true);
        return;
    }
    music.muteSound(0);
    runtime().mixer().stopAll();
}

void GameMain::preloaderFrame() {
    stop();
    // Null on the first visit to frame 1. On a later visit the old advert has to go before
    // makeServices replaces the object that owns it.
    if (m_adMob && m_adMob->isSupported())
        m_adMob->destroyAd();
    addChild(share(BootUp::init()));
    LocalizationGAMETITLE::instance();
    makeServices();
    startPreloader();
    m_leaveui = LeaveUi::make(runtime().stage(), *this);
    child<MovieClip>("bar_content").gotoAndStop(2);
}

void GameMain::makeServices() {
    const BuildSettings& settings = buildSettings();
    AdMobAsV3::setRewardOverwriteByInterstitial(true);
    m_adMob = std::make_shared<AdMobAsV3>(runtime().stage(), settings.advertUnits, Stage::WIDTH,
                                          Stage::HEIGHT, false, false, true, settings.advertTesting);
    m_adMob->setNoNetworkDialog([] { NNetwork::show(runtime().stage()); });
    // The factory copies a weak pointer now, so neither it nor the watcher keeps the advert object
    // alive, and it stays tied to this object even if m_adMob is replaced later.
    BootUp::instance().makeNetworkWatcher = [adMob = std::weak_ptr(m_adMob)] {
        auto watcher = std::make_shared<NetworkInfoState>(adMob);
        watcher->hndNewWork = [] { ZenTiq::hndNewWork(); };
        return watcher;
    };
    ZenTiq::setZentiqURL(settings.crossPromotionUrl);
    ZenTiq::init(*this, settings.gameKey);
    zentiqInterstitial = false;
    listenToCrossPromotion();
    ZenTiqOutClick = false;
    variValue = false;
    if (m_adMob->isSupported()) {
        runtime().application().addListener(Event::NETWORK_CHANGE, {this, &GameMain::onNetworkChange});
        // A prompt left from an earlier visit to frame 1 is kept, and countPlay with it. Where
        // none was kept, the making is tried again.
        if (!m_rateBox) {
            makeRateBox();
            countPlay = 0;
        }
    }
}

// A prompt whose rater is missing is not kept, so that no button offers a rating that cannot happen.
void GameMain::makeRateBox() {
    // Any manufacturer text without "Android" in it, even an empty one, takes the other branch and
    // gets the inline store view.
    const bool android =
        runtime().platform().device.facts().manufacturer.find("Android") != std::string::npos;
    m_rateBox = android ? std::make_unique<RateBoxExample>()
                        : std::make_unique<RateBoxExample>(RateBoxOptions{.appId = ""});
    if (!android)
        m_rateBox->enableInlineStoreView();
    if (RateBoxExample::ins() != m_rateBox.get())
        m_rateBox.reset();
}

void GameMain::listenToCrossPromotion() {
    auto& events = ZenTiq::DISPACHER();
    const ListenerOptions options{.priority = CROSS_PROMOTION_PRIORITY};
    // More-apps, banner and interstitial clicks share one handler, so each of them mutes the sound
    // and waits for the app to become active again.
    auto clicked = [this] { zenMoreAppsClicked(); };
    events.addListener(ZenTiq::MOREAPPS_CLICKED, {this, clicked}, options);
    events.addListener(ZenTiq::MOREAPPS_DISMISSED, {this, &GameMain::zenMoreAppsDismissed}, options);
    events.addListener(ZenTiq::BANNER_CLICKED, {this, clicked}, options);
    events.addListener(ZenTiq::INTERSTITIAL_CLICKED, {this, clicked}, options);
    events.addListener(ZenTiq::INTERSTITIAL_DISMISSED, {this, &GameMain::zenInterstitialsDismissed}, options);
    events.addListener(ZenTiq::INTERSTITIAL_DISPLAYED, {this, &GameMain::zenInterstitialsDisplayed}, options);
}

void GameMain::startPreloader() {
    m_timerSoundLoad = oneShot(SOUND_FOLDER_DELAY);
    m_timerSoundLoad->addListener(Event::COMPLETE, {this, &GameMain::onSoundTimer});
    m_timerSoundLoad->start();
    addListener(Event::ENTER_FRAME, {this, &GameMain::onPreloaderTick});
    m_totalFrameToLoad = m_frameLoaded = m_percentage = 1;
    m_delaycount = 5;
    auto& bar = child<MovieClip>("bar_content");
    bar.child<TextField>("Loader_txt").setText("");
    bar.child("loadbar.bar").setScaleX(0);
    m_interstitialSkip = 0;
    m_preloaderActive = true;
    // The delay is 5 x 1000 = 5000 ms. This timer and the 2000 ms sound timer both set
    // m_interstitialSkip, and the game cannot start before one of them has.
    m_timerPreloader = oneShot(Milliseconds(m_delaycount * 1000));
    m_timerPreloader->addListener(Event::COMPLETE, {this, [this] { m_interstitialSkip = 1; }});
    m_timerPreloader->start();
}

void GameMain::onSoundTimer() {
    m_interstitialSkip = 1;
    SoundPlayControl::init(SOUNDS_FOLDER).setMusic({});
}

void GameMain::onPreloaderTick() {
    // A tick before the gate or the bar is ready simply tries again on the next one.
    try {
        if (!BootUp::instance().isInit())
            return;
        // Runs on every tick from here until the bar is full, not just once.
        ZenTiq::initByEvent();
        // At 30 frames a second, for example, the total is 30 x 5 = 150. The count starts at 1, so
        // the first counted tick shows floor(2 / 150 x 100) = 1% and the 149th reaches 100%. The
        // count rises before the bar is looked up, so a tick that throws there still counts, while
        // ticks before isInit() do not.
        m_totalFrameToLoad = Stage::FRAME_RATE * m_delaycount;
        m_frameLoaded += 1;
        m_percentage = m_frameLoaded / m_totalFrameToLoad;
        const int percent = int(std::floor(m_percentage * FULL_PERCENT));
        auto& bar = child<MovieClip>("bar_content");
        bar.child<TextField>("Loader_txt").setText(std::to_string(percent) + "%");
        bar.child("loadbar.bar").setScaleX(m_percentage);
        if (percent < FULL_PERCENT)
            return;
        // Without this, each later tick would make another waiting timer in place of the last.
        removeListener(Event::ENTER_FRAME, {this, &GameMain::onPreloaderTick});
        m_intervalWaitLoadGame = std::make_shared<Timer>(WAIT_TO_LEAVE_INTERVAL);
        m_intervalWaitLoadGame->addListener(Timer::TICK, {this, &GameMain::onWaitToLeave});
        m_intervalWaitLoadGame->start();
    } catch (const std::exception& error) {
        trace(std::string("[GameMain] preloader tick: ") + error.what());
    }
}

void GameMain::onWaitToLeave() {
    // Polled once a second until all three conditions clear, so the game does not start behind the
    // resume dialog or while the app is in the background.
    if (m_interstitialSkip == 0 || m_leaveui->resumeOn() || m_leaveui->backgroundMode())
        return;
    // From here on LeaveUi::onDeactivate may open the resume dialog, which it refuses to do during
    // the preloader.
    m_preloaderActive = false;
    m_intervalWaitLoadGame->stop();
    play();
}

void GameMain::gameFrame() {
    stop();
    m_driver->start(child<MovieClip>("main"));
    wireVolume();
    if (DisplayObject* button = btnMusic())
        CursorManager::getInstance().addStatic(*button);
    // The music begins with the title screen.
    MusicController::getInstance().setIsRunning(true);
}

void GameMain::wireVolume() {
    auto* slider = find<Slider>("slider");
    if (!slider)
        return;
    // The listener goes on before the starting value is set, so a change reported for that value
    // reaches the music as well. The range is set before the value so that 0.5 already lies inside
    // it.
    slider->addListener(
        SliderEvent::CHANGE,
        {this, [](SliderEvent& event) { MusicController::getInstance().setBgSoundVolume(event.value()); }});
    slider->setMaximum(VOLUME_MAXIMUM);
    slider->setMinimum(VOLUME_MINIMUM);
    slider->setSnapInterval(VOLUME_SNAP);
    slider->setValue(VOLUME_START);
    CursorManager::getInstance().addStatic(*slider);
}

void GameMain::btnLinkHandler() {
    if (!runtime().networkReachable()) {
        NNetwork::show(runtime().stage());
        return;
    }
    // The advert banner stays hidden until zenMoreAppsDismissed shows it again.
    m_adMob->setVisibility(false);
    ZenTiq::showMoreGamesApp(*this);
}

int GameMain::randomNumber(int low, int high) {
    // With random() in [0, 1), low 2 and high 4 give floor(0.99 x 3) + 2 = 4 at the top and 2 at
    // the bottom. The added 1 is what makes high reachable.
    return int(std::floor(runtime().random() * (1 + high - low))) + low;
}

void GameMain::setCatMusic() {
    MusicController::getInstance().playSound(MusicNameDefined::PET_SOUND, PLAY_ONCE);
    // A random value of 0.5 gives 10 + 0.5 x 20 = 20 seconds. Each tick calls this method again,
    // so every pause is drawn afresh.
    const double seconds = CAT_MUSIC_SHORTEST_SECONDS + runtime().random() * CAT_MUSIC_SPREAD_SECONDS;
    const Milliseconds interval = std::chrono::duration<double>(seconds);
    // One timer, given a new delay each time: a timer made anew here would be destroyed inside its own tick.
    if (!m_catMusicInterval) {
        m_catMusicInterval = std::make_shared<Timer>(interval);
        m_catMusicInterval->addListener(Timer::TICK, {this, &GameMain::setCatMusic});
    }
    m_catMusicInterval->setDelay(interval);
    m_catMusicInterval->start();
}

void GameMain::zenMoreAppsClicked() {
    ZenTiqOutClick = true;
    activateSound(false);
    // Set before the app loses focus to the opened page, so that LeaveUi::onDeactivate does not
    // put up the resume dialog.
    zentiqInterstitial = true;
    armActivation();
}

void GameMain::zenMoreAppsDismissed() {
    // False when zentiqOnActivate has already brought the sound back; then only the banner
    // returns.
    if (ZenTiqOutClick) {
        activateSound(true);
        ZenTiqOutClick = false;
    }
    m_adMob->setVisibility(true);
}

void GameMain::zenInterstitialsDismissed() {
    ZenTiqOutClick = false;
    m_adMob->setVisibility(true);
    zentiqInterstitial = false;
}

void GameMain::zenInterstitialsDisplayed() {
    zentiqInterstitial = true;
    armActivation();
}

void GameMain::armActivation() {
    runtime().application().addListener(Event::ACTIVATE, {this, &GameMain::zentiqOnActivate});
}

void GameMain::zentiqOnActivate() {
    // Removes itself first, so that one arming answers one activation.
    runtime().application().removeListener(Event::ACTIVATE, {this, &GameMain::zentiqOnActivate});
    // An interstitial that was displayed but not clicked arms this too. It muted nothing, so there
    // is nothing to restore.
    if (!ZenTiqOutClick)
        return;
    // While the resume dialog is up the sound stays off, and LeaveUi::resume turns it on.
    if (!m_leaveui->resumeOn())
        activateSound(true);
    ZenTiqOutClick = false;
}

void GameMain::onNetworkChange() {
    // The event also comes when the network is lost; adverts are loaded only when it can be
    // reached. The listener is added after m_adMob is made, so no null check is needed.
    if (!runtime().networkReachable())
        return;
    trace("connection on");
    m_adMob->loadInterstitialAd(false, 0, true);
    m_adMob->rewardVideoLoadNewOne();
}

} // namespace brimlo
