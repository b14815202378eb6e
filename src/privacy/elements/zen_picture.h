// A popup element that shows one of the built-in pictures, at a size and tint that the script gives.
#pragma once

#include "privacy/elements/zen_ef.h"

#include <optional>

namespace brimlo {

class Bitmap;

class ZenPicture : public ZenEf {
public:
    ZenPicture();

    /// Nothing is shown for a name that is not built in.
    void defPic(std::string_view name);
    /// The size of the bitmap, kept for every picture chosen later.
    void setPictureWidth(double width);
    void setPictureHeight(double height);
    double pictureWidth() const;
    double pictureHeight() const;
    void dispose() override;

protected:
    std::optional<consent::Value> elementProperty(std::string_view name) override;
    bool setElementProperty(std::string_view name, const consent::Value& value) override;

private:
    void applySize();

    std::shared_ptr<Bitmap> bmp;
    std::optional<double> _w;
    std::optional<double> _h;
};

} // namespace brimlo
