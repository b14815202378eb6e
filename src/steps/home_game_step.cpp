/*
 * Plays the title's intro, wires the Play button when the intro reaches its last frame, and leads
 * on to the next step. Where adverts are supported, a tap shows an interstitial first and
 * playGameHd() runs once it closes or fails; otherwise it runs at once. The intro and the button
 * are held weakly, since both belong to the timeline.
 */
#include "steps/home_game_step.h"

#include "runtime/timeline/movie_clip.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/game_root.h"
#include "webgame/services/advert_service.h"
#include "webgame/sound/music_controller.h"
#include "webgame/sound/music_name_defined.h"

namespace brimlo {

namespace {

// Null stands for no game root, no service and no support alike, so callers need a single test.
AdvertService* adverts() {
    GameRoot* root = GameRoot::instance();
    AdvertService* service = root ? root->adMob() : nullptr;
    return service && service->isSupported() ? service : nullptr;
}

} // namespace

void HomeGameStep::play(MovieClip& main) {
    auto& intro = main.child<MovieClip>("stepMC");
    m_stepMC = share(intro);
    intro.addFrameScript(intro.totalFrames(), this, [this] { endScript(); });
    // Home from the title itself leaves the main clip where it was, and with it the intro, which has long
    // passed the end that wires Play: it plays again, as on any other way home.
    intro.gotoAndPlay(1);
}

void HomeGameStep::endScript() {
    auto intro = m_stepMC.lock();
    if (!intro)
        return;
    // Stopped on the last frame, where the Play button is looked up; looping would run this script
    // again and add to its listeners.
    intro->stop();
    auto& button = intro->child<Sprite>("btnPlay");
    m_playButton = share(button);
    button.setHandCursor(true);
    button.addListener(PointerEvent::CLICK, {this, &HomeGameStep::playGame});
}

void HomeGameStep::playGame() {
    AdvertService* service = adverts();
    if (!service) {
        playGameHd();
        return;
    }
    GameRoot& root = *GameRoot::instance();
    root.activateSound(false);
    root.setPreloaderActive(true);
    // Both outcomes lead to the same handler, so a failed load cannot leave the player stuck on
    // the title.
    service->addListener(AdvertService::SCREEN_DISMISSED, {this, &HomeGameStep::playGameHd});
    service->addListener(AdvertService::FAILED_LOAD, {this, &HomeGameStep::playGameHd});
    service->showInterstitialAd(true);
}

void HomeGameStep::playGameHd() {
    // A listener for SCREEN_DISMISSED tells that an advert was asked for, so the sound and the
    // preloader flag have to be put back. On the direct way there is nothing to undo.
    if (AdvertService* service = adverts();
        service && service->hasListener(AdvertService::SCREEN_DISMISSED)) {
        GameRoot& root = *GameRoot::instance();
        root.setPreloaderActive(false);
        service->removeListener(AdvertService::SCREEN_DISMISSED, {this, &HomeGameStep::playGameHd});
        service->removeListener(AdvertService::FAILED_LOAD, {this, &HomeGameStep::playGameHd});
        root.activateSound(true);
    }
    API::eventListener().send(GameType::NEXT_GAME);
    MusicController::getInstance().playSound(MusicNameDefined::btn_click, 1);
}

void HomeGameStep::dispose() {
    // If the step ends before the intro does, no button was wired and this pointer is empty.
    if (auto button = m_playButton.lock())
        button->removeListener(PointerEvent::CLICK, {this, &HomeGameStep::playGame});
}

} // namespace brimlo
