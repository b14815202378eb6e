// The score number that rises and fades over the screen when gold is won.
#pragma once

#include "platform/clock.h"
#include "runtime/display/sprite.h"

#include <optional>

namespace brimlo {

class TextUpUtis {
public:
    static constexpr std::string_view FONT = "Microsoft YaHei";
    static constexpr double FONT_SIZE = 40;
    static constexpr Rgb COLOR = 0x00FF00;
    static constexpr Point DEFAULT_PLACE{512, 340};
    static constexpr double RISE = 250;
    static constexpr double END_ALPHA = 0.3;
    static constexpr Milliseconds RISE_TIME{2000};

    /// The layer for the numbers; the shell gives the document object.
    static void initContainer(Sprite& container);
    /// Shows the number centred on `pt`, or on the default place, then lets it rise and fade away.
    static void addText(int scroe, std::optional<Point> pt = {});

private:
    struct Layer {
        std::weak_ptr<Sprite> container;
    };
};

} // namespace brimlo
