// A clip that shows one of three states as the pointer comes, presses and goes.
#pragma once

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

/// It is one target for the pointer, whatever it holds, and shows the hand cursor.
class SimpleButton : public MovieClip {
public:
    /// Each is the number of the frame that shows it.
    enum class State { Up = 1, Over, Down };

    SimpleButton();

    State state() const { return State(currentFrame()); }
    bool enabled() const { return m_enabled; }
    /// A disabled button rests in its up state without the hand cursor. It still sends pointer events.
    void setEnabled(bool enabled);

private:
    void show(State state);

    bool m_enabled = true;
};

} // namespace brimlo
