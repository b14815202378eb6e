/*
 * Turns effect requests from the bus into a clip on the container, with a clear cover above it
 * until the clip's last frame. A single manager, kept by the runtime, holds the container and the
 * cover, so init has to run before a request can show anything. Playing places the library clip,
 * picks the timeline to run, hooks its last frame and then raises the cover; the hook takes both
 * away and calls the requester back.
 */
#include "webgame/effects/effect_manager.h"

#include "platform/log.h"
#include "runtime/display/shape.h"
#include "runtime/runtime.h"
#include "runtime/services/mixer.h"
#include "runtime/timeline/library.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/sound/music_controller.h"

namespace brimlo {

namespace {

constexpr Rgb BLOCKER_COLOR = 0x000000;
// Fully clear, yet the rectangle is still filled so that the cover has an area as large as the
// stage.
constexpr double BLOCKER_ALPHA = 0;

} // namespace

void EffectManager::init(Sprite& container) {
    EffectManager& manager = instance();
    // Held weakly, so the manager does not keep the container alive. Once it is gone, requests are
    // dropped.
    manager.m_container = share(container);
    API::eventListener().add(GameType::EFFECT, {&manager, [](BusEvent& event) { playEffectHandler(event); }});
    manager.m_blocker = std::make_shared<Sprite>();
    manager.m_blocker->setName("effectBlocker");
    manager.m_blocker->addChild(std::make_shared<Shape>())
        .fillRect({0, 0, Stage::WIDTH, Stage::HEIGHT}, BLOCKER_COLOR, BLOCKER_ALPHA);
}

void EffectManager::playEffectHandler(BusEvent& event) {
    // The pointer form of any_cast gives null for data of another type, where the reference form
    // would throw.
    if (const auto* request = std::any_cast<EffectParamVo>(&event.data))
        instance().play(*request);
}

Sprite& EffectManager::blocker() {
    EffectManager& manager = instance();
    // A call before init gets an empty sprite, so the reference is valid at any time.
    if (!manager.m_blocker)
        manager.m_blocker = std::make_shared<Sprite>();
    return *manager.m_blocker;
}

EffectManager& EffectManager::instance() {
    return runtime().single<EffectManager>();
}

void EffectManager::play(const EffectParamVo& request) {
    const auto container = m_container.lock();
    if (!container || !runtime().library().has(request.effectName))
        return;
    MovieClip& outer = runtime().library().place(*container, request.effectName);
    outer.setPosition(request.goalPt.value_or(Point{Stage::WIDTH / 2.0, Stage::HEIGHT / 2.0}));
    MovieClip* played = playedClip(outer, request.goldType);
    if (!played)
        return runtime().platform().log.trace(MISSING_INNER_CLIP);
    // Hooked before playback starts, so the last frame cannot be passed without it. The callback
    // is copied because the request belongs to the event and may be gone by then.
    played->addFrameScript(
        played->totalFrames(), &outer,
        [this, &outer, played, callback = request.callback] { end(outer, *played, callback); });
    played->gotoAndPlay(1);
    // Added after the clip so that it lies on top.
    container->addChild(share(blocker()));
    if (!request.musicName.empty() && runtime().mixer().has(request.musicName))
        playSound(request.musicName);
}

MovieClip* EffectManager::playedClip(MovieClip& outer, int goldType) {
    if (goldType == EffectParamVo::WHOLE_CLIP)
        return &outer;
    // The frame has to be shown first, since the search below looks at the children present on it.
    outer.gotoAndStop(goldType);
    if (auto* inner = outer.find<MovieClip>(INNER_CLIP))
        return inner;
    // Falls back to the frame's first child, and gives null if there is none or it is not a
    // MovieClip.
    return outer.numChildren() > 0 ? dynamic_cast<MovieClip*>(outer.children()[0].get()) : nullptr;
}

void EffectManager::end(MovieClip& outer, MovieClip& played, const std::function<void()>& callback) {
    // The clip is stopped first so that it cannot loop into its last frame again. The callback
    // comes last: if it starts another effect, the cover raised for that one is not removed here.
    played.stop();
    blocker().removeFromParent();
    outer.removeFromParent();
    if (callback)
        callback();
}

void EffectManager::playSound(const std::string& name) {
    MusicController::getInstance().playSound(name, 1);
}

} // namespace brimlo
