// The picture behind the three-icon strip; it has its design size before its picture arrives.
#pragma once

#include "crosspromotion/load_thumb.h"
#include "runtime/core/json.h"
#include "runtime/display/sprite.h"

namespace brimlo {

class BannerBackground : public Sprite {
public:
    struct Box {
        int width;
        int height;
    };
    static constexpr Box HORIZONTAL{780, 300};
    static constexpr Box VERTICAL{300, 780};
    static Box boxOf(bool horizontal) { return horizontal ? HORIZONTAL : VERTICAL; }

    /// "horizontal" takes the answer's `image_h`, any other type `image_v`.
    BannerBackground(const std::string& type, const Json& answer);

private:
    std::shared_ptr<Sprite> m_picture;
    LoadThumb m_loader;
};

} // namespace brimlo
