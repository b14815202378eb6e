// One movement of a display object's properties, or of its glow, towards a goal.
#pragma once

#include "platform/clock.h"
#include "runtime/display/display_object.h"
#include "runtime/time/easing.h"

namespace brimlo {

/// Made by `Tweens` and adjusted in the same statement; do not keep the reference.
class Tween {
public:
    struct Goal {
        Property property;
        double value;
    };

    Tween(DisplayObject& target, Milliseconds duration);

    /// The default is `Ease::Out`.
    Tween& eased(Ease curve);
    /// Until the delay is over the tween neither reads its start values nor takes anything over.
    Tween& delayed(Milliseconds delay);
    /// Runs once the goal is reached, if `owner` is still alive.
    Tween& then(const Owner* owner, std::function<void()> action);

private:
    friend class Tweens;

    enum class State { Waiting, Moving, Arrived, Ended };

    struct Track {
        Goal goal{};
        double from = 0;
    };

    struct GlowTrack {
        std::optional<GlowFilter> goal; ///< nothing to fade the glow out and remove it
        std::optional<GlowFilter> from{};
    };

    /// Null once the tween has ended, or the object is gone or discarded.
    DisplayObject* target() const;
    /// Counts a frame; true when it is the one on which the tween begins.
    bool countFrame();
    void begin();
    void yieldTo(const Tween& successor);
    void move();
    void moveGlow(DisplayObject& object, double progress) const;
    void complete();
    Milliseconds elapsed() const;
    bool timeIsUp() const;

    std::weak_ptr<DisplayObject> m_target;
    Milliseconds m_duration;
    Milliseconds m_delay{};
    Ease m_ease = Ease::Out;
    std::vector<Track> m_tracks;
    std::optional<GlowTrack> m_glow;
    Lifetime m_owner;
    std::function<void()> m_onComplete;
    State m_state = State::Waiting;
    int m_frames = 0;
};

} // namespace brimlo
