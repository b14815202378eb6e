/*
 * Runs a glow as a chain of tweens in which each one, when finished, starts the next. GlowHelp
 * only builds the chain and keeps it for counting; the pending tween's callback is what keeps it
 * alive, so the helper may be destroyed while the glow goes on. The chain ends by its tween count
 * or when the object is gone.
 */
#include "webgame/effects/glow_help.h"

#include "runtime/runtime.h"
#include "runtime/time/tweens.h"

namespace brimlo {

/// Lives as long as its tweens, which belong to the glowing object.
struct GlowHelp::Chain : std::enable_shared_from_this<Chain> {
    // Weak because the object's tweens hold the chain, and a strong pointer back would keep both
    // alive.
    std::weak_ptr<DisplayObject> object;
    GlowFilter low;
    GlowFilter high;
    std::optional<int> tweensInAll; ///< none for an endless chain
    std::function<void()> callback;
    int finished = 0;

    void step(Milliseconds duration, const GlowFilter& goal) {
        const auto target = object.lock();
        if (!target)
            return;
        runtime().tweens().glow(*target, duration, goal).then(target.get(), [self = shared_from_this()] {
            self->tweenDone();
        });
    }

    void tweenDone() {
        ++finished;
        // With `time` 2 there are four tweens: rise, fall, rise, fall. The check comes after a
        // tween, so even a count of 0 plays the first rise.
        if (tweensInAll && finished >= *tweensInAll)
            return end();
        // Odd counts have just reached the high glow, so fall; even ones rise.
        step(PULSE_TIME, finished % 2 == 1 ? low : high);
    }

    void end() {
        const auto target = object.lock();
        if (!target || !callback)
            return;
        // Removes all of the object's filters, not just the glow, and does so before the callback,
        // which can then set its own.
        target->setFilters({});
        callback();
    }
};

void GlowHelp::glow(DisplayObject& dis, int time, std::function<void()> callback) {
    const GlowFilter high{RED, 1, CRASH_BLUR, CRASH_BLUR, CRASH_STRENGTH, false};
    GlowFilter low = high;
    // Only the blur differs between the two ends, so colour and strength stay constant through the
    // pulse.
    low.blurX = low.blurY = 0;
    start(dis, low, high, 2 * time, std::move(callback));
}

void GlowHelp::gradualGlow(DisplayObject& source, int blurMin, int blurMax, Rgb color, double alpha,
                           double strength, bool inner) {
    const GlowFilter high{color, alpha, double(blurMax), double(blurMax), strength, inner};
    GlowFilter low = high;
    low.blurX = low.blurY = blurMin;
    start(source, low, high, std::nullopt, nullptr);
}

void GlowHelp::start(DisplayObject& object, const GlowFilter& low, const GlowFilter& high,
                     std::optional<int> tweensInAll, std::function<void()> callback) {
    // A new chain replaces the pointer but does not stop an older one, whose tween still holds it.
    // The count then follows the new chain.
    m_chain = std::make_shared<Chain>();
    m_chain->object = share(object);
    m_chain->low = low;
    m_chain->high = high;
    m_chain->tweensInAll = tweensInAll;
    m_chain->callback = std::move(callback);
    m_chain->step(m_riseTime, high);
}

int GlowHelp::finishedTweens() const {
    return m_chain ? m_chain->finished : 0;
}

} // namespace brimlo
