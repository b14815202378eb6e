// The sponge hit boxes that lie on every model's frame of the bicycle clip.
#pragma once

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

/// A sponge hit box of the bicycle: the washing steps take its origin as its top left corner and its
/// displayed width and height as its extent. It is never seen and never takes a press.
class IBox {
public:
    virtual ~IBox() = default;
};

class HitBox : public MovieClip, public IBox {
public:
    static constexpr std::string_view LIBRARY_NAME = "HitBox";

    HitBox();
};

} // namespace brimlo
