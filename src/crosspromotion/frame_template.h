// Where the house interstitial's pieces go in its 1280 x 960 design, as the server's frame template says.
#pragma once

#include "runtime/core/color_transform.h"
#include "runtime/core/geometry.h"
#include "runtime/core/json.h"

#include <optional>
#include <string_view>

namespace brimlo {

/// The frame template worked out once: every length in design pixels.
struct FrameLayout {
    static constexpr double DESIGN_WIDTH = 1280;
    static constexpr double DESIGN_HEIGHT = 960;
    /// The frame shows this much of itself around the creative on every side.
    static constexpr double FRAME_BORDER = 2;

    int width = 0; ///< of the frame picture
    int height = 0;
    Point frame;       ///< the frame picture's top left corner
    Point creative;    ///< the creative picture's top left corner
    Point closeCentre; ///< where the close button's middle goes
    std::optional<double> closeScale;
    Rgb bgColor = 0;
    double bgAlpha = 1;

    int creativeWidth() const { return width - int(2 * FRAME_BORDER); }
    int creativeHeight() const { return height - int(2 * FRAME_BORDER); }
    /// A point given in percent of the frame's width and height.
    Point inFrame(double xPercent, double yPercent) const {
        return {frame.x + width * xPercent / 100, frame.y + height * yPercent / 100};
    }

    /// A template that is not an object lays out the whole design. The frame is at most the design's size
    /// and lies within a design's length of it.
    static FrameLayout of(const Json& frameTemplate);
};

/// Moves a box of this size centred on `centre` as little as needed to lie wholly in the design, so that a
/// close button placed near an edge stays on the screen.
Point keepInDesign(Point centre, double width, double height);

/// A number of the server's answer, which may come as text; `fallback` for anything else.
double numberIn(const Json& object, std::string_view key, double fallback);
/// The same, held to `least` ... `most`, so that it may go into whole numbers, sizes and the renderer.
double numberIn(const Json& object, std::string_view key, double fallback, double least, double most);
/// Text as it stands, and numbers and booleans as their JSON text; `fallback` for anything else.
std::string textIn(const Json& object, std::string_view key, std::string_view fallback = "");

} // namespace brimlo
