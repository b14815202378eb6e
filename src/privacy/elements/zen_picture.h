// A popup element that shows one of the built-in bitmaps, shared with every other element showing it.
#pragma once

#include "privacy/elements/zen_drawing.h"

namespace brimlo {

class Bitmap;

class ZenPicture : public ZenDrawing {
public:
    ZenPicture();

    void dispose() override;

private:
    void choose(std::string_view name) override;
    DisplayObject* drawing() const override;

    std::shared_ptr<Bitmap> bmp;
};

} // namespace brimlo
