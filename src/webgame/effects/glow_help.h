// A pulsing glow around an object: the red flash of a crash, or an endless pulse that marks something.
#pragma once

#include "platform/clock.h"
#include "runtime/display/display_object.h"

#include "runtime/render/filter.h"

#include <functional>
#include <optional>

namespace brimlo {

class GlowHelp {
public:
    static constexpr Rgb RED = 0xFF0000;
    static constexpr double CRASH_BLUR = 10;
    static constexpr double CRASH_STRENGTH = 3;
    static constexpr Milliseconds RISE_TIME{50};
    static constexpr Milliseconds PULSE_TIME{1000};

    explicit GlowHelp(Milliseconds riseTime = RISE_TIME) : m_riseTime(riseTime) {}

    /// `time` pulses of red glow: a quick rise, then slow tweens that fall and rise. After `time` × 2 tweens
    /// the glow is cleared and the callback runs; without a callback the last glow stays and nothing runs.
    void glow(DisplayObject& dis, int time, std::function<void()> callback);
    /// The same chain between `blurMin` and `blurMax`, beginning at `blurMax`, which never ends.
    void gradualGlow(DisplayObject& source, int blurMin, int blurMax, Rgb color, double alpha = 1,
                     double strength = 2, bool inner = false);

    /// How many tweens of the last chain have finished.
    int finishedTweens() const;

private:
    struct Chain;

    void start(DisplayObject& object, const GlowFilter& low, const GlowFilter& high,
               std::optional<int> tweensInAll, std::function<void()> callback);

    Milliseconds m_riseTime;
    std::shared_ptr<Chain> m_chain;
};

} // namespace brimlo
