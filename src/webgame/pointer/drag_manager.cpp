/*
 * Keeps a single drag state for the run, holding the clip weakly along with its drag settings and
 * former pointer flags. Starting a drag on another clip first ends the current one, so that the
 * former clip gets its flags back.
 */
#include "webgame/pointer/drag_manager.h"

#include "runtime/runtime.h"

namespace brimlo {

void DragManager::startDrag(Sprite& clip, bool lockcenter, std::optional<Rect> bounds) {
    State& drag = state();
    const auto former = drag.clip.lock();
    // A clip taken over keeps the flags it had before its own drag, not the ones the drag gave it.
    if (former.get() == &clip && drag.dragging) {
        drag = {former, lockcenter, bounds, drag.pointerChildren, drag.pointerEnabled, true};
    } else {
        if (drag.dragging)
            stopDrag();
        // The flags must be read before `setPointerInput(false)` below, or the end of the drag
        // would restore the switched-off state.
        drag = {share(clip), lockcenter, bounds, clip.pointerChildren(), clip.pointerEnabled(), true};
    }
    clip.startDrag(lockcenter, bounds);
    clip.setPointerInput(false);
}

void DragManager::stopDrag() {
    State& drag = state();
    if (const auto clip = drag.clip.lock()) {
        clip->stopDrag();
        clip->setPointerChildren(drag.pointerChildren);
        clip->setPointerEnabled(drag.pointerEnabled);
    }
    drag.dragging = false;
}

// Leaves the flags and `dragging` alone, so `resume` can go on with the same centre lock and
// bounds.
void DragManager::pause() {
    if (const auto clip = state().clip.lock())
        clip->stopDrag();
}

void DragManager::resume() {
    const State& drag = state();
    if (const auto clip = drag.clip.lock())
        clip->startDrag(drag.lockCenter, drag.bounds);
}

Sprite* DragManager::getDragMC() {
    return state().clip.lock().get();
}

bool DragManager::isDraging() {
    return state().dragging;
}

DragManager::State& DragManager::state() {
    return runtime().single<State>();
}

} // namespace brimlo
