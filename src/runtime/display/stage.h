// The top of the display tree: a design area of fixed size that is stretched over the whole screen.
#pragma once

#include "runtime/display/sprite.h"

namespace brimlo {

class Stage : public Sprite {
public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 768;
    static constexpr int FRAME_RATE = 30;

    Stage() { m_onStage = true; }

    /// Pixels per stage unit, in width and in height.
    Point screenScale() const { return m_screenScale; }
    void setScreenSize(int width, int height) {
        m_screenScale = {double(width) / WIDTH, double(height) / HEIGHT};
    }

    /// What a press at `point` reaches: the topmost object that takes pointer input, else the stage.
    /// Artwork counts for its parent, and does not shield the interactive siblings under it.
    DisplayObject& targetAt(Point point);

private:
    static DisplayObject* targetIn(DisplayObject& object, Point inParent, Point stagePoint);

    Point m_screenScale{1, 1};
};

} // namespace brimlo
