// Moves, scales, fades and lights up display objects over time, a step on every frame.
#pragma once

#include "runtime/time/tween.h"

namespace brimlo {

/// Written like this:
///
///     tweens.to(flash, 0.5s, {{Property::Alpha, 0}}).eased(Ease::Linear).then(this, [this] { ... });
///
/// A tween begins on the next frame, from the values that the object has then. It takes its properties
/// over from the tweens that were moving them, and one that is left with none never completes. Neither
/// does one whose object is destroyed or discarded.
class Tweens {
public:
    Tweens() = default;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    ~Tweens();

    Tween& to(DisplayObject& target, Milliseconds duration, const std::vector<Tween::Goal>& goals);
    /// Changes the object's first glow filter; without one, a glow grows out of nothing.
    Tween& glow(DisplayObject& target, Milliseconds duration, const GlowFilter& goal);
    /// Shrinks the object's first glow filter to nothing and removes it.
    Tween& fadeGlow(DisplayObject& target, Milliseconds duration);

    /// Ends the object's tweens, delayed ones too, where they stand. They do not complete.
    void kill(const DisplayObject& target);
    bool isTweening(const DisplayObject& target) const;

    /// One frame. Every tween has moved before the first completion runs.
    void advance();

private:
    Tween& add(DisplayObject& target, Milliseconds duration);
    void begin(Tween& tween);
    std::vector<Tween*> snapshot() const;
    void sweep();

    std::vector<std::unique_ptr<Tween>> m_tweens;
};

} // namespace brimlo
