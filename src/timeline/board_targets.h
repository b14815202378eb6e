// The animations that the tool boards start: each waits on its first frame, plays its work, stops where the
// child has to tap, plays its sounds, and reports back to the board on the screen when its work is done.
#pragma once

#include "runtime/timeline/movie_clip.h"

#include <string_view>
#include <vector>

namespace brimlo {

class BoardTarget : public MovieClip {
public:
    /// What a frame of the animation does when it is reached.
    struct FrameScript {
        int frame;
        bool stop = true;
        bool hideMarker = false;     ///< hides `target1`
        bool hideHand = false;       ///< hides `hand_mc`
        int armHit = 0;              ///< the tap point `hitK` that takes one press and plays on
        std::string_view callBack{}; ///< an operation of the board on the screen
        bool delayed = false;        ///< the call comes a second later
        std::string_view sound{};
        int hint = 0;   ///< shows hint frame k; -1 hides the hint
        int backTo = 0; ///< jumps back to that frame and stops there
    };

    explicit BoardTarget(std::vector<FrameScript> scripts);

private:
    void run(const FrameScript& script);
    void armTap(int point);
    void callBack(std::string_view operation, bool delayed);
    void showHint(int frame);

    std::vector<FrameScript> m_scripts;
};

void bindBoardTargets();

} // namespace brimlo
