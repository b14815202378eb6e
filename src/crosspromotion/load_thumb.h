// Loads one picture of the house banner into a clip, at the size the banner wants it.
#pragma once

#include "crosspromotion/picture_loader.h"

#include <memory>
#include <string>

namespace brimlo {

class BannerIcon;
class Sprite;

class LoadThumb {
public:
    static constexpr int ICON_SIZE = 192;

    /// A background picture (`bg`) is 780 x 300 when `h`, else 300 x 780; any other is `size` x `size`.
    /// An icon's arrival is told to the banner first.
    void load(const std::string& url, Sprite& clip, bool bg = false, bool h = false, int size = ICON_SIZE,
              BannerIcon* icon = nullptr);

    /// A background is shown at most 780 long, an icon at most 192 on a large screen.
    static constexpr int LARGEST_SIDE = 1024;
    static constexpr std::int64_t MOST_PIXELS = std::int64_t{LARGEST_SIDE} * LARGEST_SIDE;

private:
    PictureLoader m_loader{LARGEST_SIDE, MOST_PIXELS};
};

} // namespace brimlo
