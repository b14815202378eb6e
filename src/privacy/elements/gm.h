// Tinting of pictures and backgrounds by a colour number, as the consent popups' parameters give it.
#pragma once

#include "runtime/display/display_object.h"

#include <string_view>

namespace brimlo {

struct RgbChannels {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const RgbChannels&) const = default;
};

class GM {
public:
    /// Multiplies the object's colours by those of `color`: white leaves them, black blacks them out.
    static void setColorHex(DisplayObject& object, Rgb color);
    static RgbChannels HEXtoRGB(Rgb color);
    /// Sets the three colour multipliers; the offsets and the alpha stay as they were.
    static void setColor(DisplayObject& object, int red, int green, int blue);
    /// A channel of 0 to 255 as a multiplier of 0 to 1, in steps of 0.01.
    static double colorHex(int value);
    /// A colour written "#rrggbb", "0xrrggbb" or in decimal; 0 for anything that is no number.
    static Rgb colorNumber(std::string_view text);
};

} // namespace brimlo
