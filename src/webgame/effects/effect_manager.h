// Plays the full-screen effect clips that the bus asks for, with nothing under them touchable meanwhile.
#pragma once

#include "runtime/timeline/movie_clip.h"
#include "webgame/effects/effect_param_vo.h"

namespace brimlo {

class BusEvent;

class EffectManager : public Owner {
public:
    static constexpr std::string_view MISSING_INNER_CLIP = "[EffectManager] 还是没有找到";
    static constexpr std::string_view INNER_CLIP = "mc";

    /// Listens on the bus from now on and plays each effect into `container`, once for the run.
    static void init(Sprite& container);
    /// Plays one effect; a request without an `EffectParamVo`, or for a clip the library lacks, does nothing.
    static void playEffectHandler(BusEvent& event);

    /// The transparent cover that takes every press while an effect plays.
    static Sprite& blocker();

private:
    static EffectManager& instance();
    void play(const EffectParamVo& request);
    /// The clip to play: the clip itself, or the inner clip of frame `goldType`.
    static MovieClip* playedClip(MovieClip& outer, int goldType);
    void end(MovieClip& outer, MovieClip& played, const std::function<void()>& callback);
    static void playSound(const std::string& name);

    std::weak_ptr<Sprite> m_container;
    std::shared_ptr<Sprite> m_blocker;
};

} // namespace brimlo
