// The one drag of the run, which gives the dragged clip its pointer settings back when it ends.
#pragma once

#include "runtime/display/sprite.h"

#include <optional>

namespace brimlo {

class DragManager {
public:
    /// Takes over from a drag in progress. The clip takes no pointer input while it is dragged.
    static void startDrag(Sprite& clip, bool lockcenter = false, std::optional<Rect> bounds = {});
    /// Ends the drag and restores the clip's pointer flags. The clip is kept, so that a second call
    /// restores them again.
    static void stopDrag();
    static void pause();
    static void resume();
    static Sprite* getDragMC();
    static bool isDraging();

private:
    struct State {
        std::weak_ptr<Sprite> clip;
        bool lockCenter = false;
        std::optional<Rect> bounds;
        bool pointerChildren = true;
        bool pointerEnabled = true;
        bool dragging = false;
    };

    static State& state();
};

} // namespace brimlo
