// A popup element that shows a background picture with a label on it; what its press does is the script's.
#pragma once

#include "privacy/elements/zen_ef.h"

namespace brimlo {

class ZenPicture;
class ZenText;

class ZenButton : public ZenEf {
public:
    static constexpr int DFL_SIZE = 36;
    static constexpr std::string_view DEFAULT_PICTURE = "BmpBtnHoney";
    static constexpr std::string_view DEFAULT_LABEL = "Accept";

    /// A honey button that reads "Accept" in black, centred.
    ZenButton();

    /// The height the label field has beyond its text size.
    int adt = 10;

    ZenPicture& background() const { return *bg; }
    ZenText& label() const { return *txt; }
    /// The label's size, with its field as high as the size and `adt`, near the background's middle.
    void setTextSize(int size);
    void dispose() override;

protected:
    std::optional<consent::Value> elementProperty(std::string_view name) override;
    bool setElementProperty(std::string_view name, const consent::Value& value) override;

private:
    void setDefaultSetting();

    std::shared_ptr<ZenPicture> bg;
    std::shared_ptr<ZenText> txt;
};

} // namespace brimlo
