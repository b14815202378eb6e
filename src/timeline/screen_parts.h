// Small authored clips with one job each: hint animations with a replay button, hosts and hit areas.
#pragma once

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

/// A hint animation that waits on frame 1 until a board plays it, and offers a replay at its end.
class ReplayHint : public MovieClip {
public:
    /// Replaying starts here, never at the waiting frame.
    static constexpr int REPLAY_FROM = 2;

private:
    void onCreate() override;
    void atEnd();
    void replay();
};

/// Holds the privacy settings button that the start gate makes.
class PrivacyHost : public MovieClip {
public:
    PrivacyHost();
};

/// An invisible area that still takes presses; a button area also shows the hand.
class HitArea : public MovieClip {
public:
    explicit HitArea(bool button);
};

/// A clip that behaves as a button without switching frames under the pointer.
class ButtonLikeClip : public MovieClip {
public:
    ButtonLikeClip();
};

/// Binds the clips above to their library names.
void bindScreenParts();

} // namespace brimlo
