// How much of what a child sees of a thing takes the child's press: samples over its drawn shape.
#pragma once

#include "runtime/display/stage.h"

#include <optional>

namespace brimlo {

struct FaceReach {
    int reached = 0; ///< sampled points at which a press reaches the thing or something in it
    int onFace = 0;  ///< sampled points that lie on its drawn shape
};

/// Tries a grid of `samples` + 1 points each way over the box of `object` on the stage.
inline FaceReach faceReach(Stage& stage, const DisplayObject& object, int samples = 12) {
    const Rect box = object.stageBounds();
    FaceReach reach;
    for (int row = 0; row <= samples; ++row)
        for (int column = 0; column <= samples; ++column) {
            const Point point{box.x + box.width * column / samples, box.y + box.height * row / samples};
            if (!object.covers(point))
                continue;
            ++reach.onFace;
            const DisplayObject* target = &stage.targetAt(point);
            while (target && target != &object)
                target = target->parent();
            reach.reached += target != nullptr;
        }
    return reach;
}

/// A point of the grid over `top`'s box that lies on the drawn shapes of both `top` and `below`.
inline std::optional<Point> pointOnBoth(const DisplayObject& top, const DisplayObject& below,
                                        int samples = 24) {
    const Rect box = top.stageBounds();
    for (int row = 0; row <= samples; ++row)
        for (int column = 0; column <= samples; ++column)
            if (const Point point{box.x + box.width * column / samples, box.y + box.height * row / samples};
                top.covers(point) && below.covers(point))
                return point;
    return std::nullopt;
}

} // namespace brimlo
