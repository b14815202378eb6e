// The clips that draw the chosen bicycle, its wheel and its rider: each picks its own frame when it is
// made, so every screen, board and thumbnail that holds one shows the game's choice without help.
#pragma once

#include "runtime/timeline/movie_clip.h"

#include <functional>

namespace brimlo {

/// Goes to the frame that the game's state names at the moment the clip is made, and stays there.
/// Later changes of the state do not move it: whoever changes the choice sets the frames itself.
class ChosenFrameClip : public MovieClip {
public:
    using FrameChoice = std::function<int()>;

    explicit ChosenFrameClip(FrameChoice choice);

    /// The bicycle model in play.
    static int chosenModel();
    /// The rider: 1 the girl, 2 the boy.
    static int chosenRider();
    /// The tyre holder's frame 1 is no tyre, so the tyre chosen as part 6 shows one frame later.
    static int chosenTyreHolderFrame();
    static int chosenWheel();
};

/// A wheel never acts as a button: it does not change frames or show the hand under the pointer. The
/// bicycle's own wheel shows the chosen one; a screen's loose wheel waits on frame 1 for its screen.
class WheelClip : public MovieClip {
public:
    explicit WheelClip(bool showsChosenWheel);
};

/// The body of one model: it holds the paint layer and has no behaviour of its own.
class BicycleBody : public MovieClip {};

/// Binds the clips above to their library names.
void bindBicycleClips();

} // namespace brimlo
