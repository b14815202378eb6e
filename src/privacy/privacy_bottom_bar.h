// The notice bar: a strip across the bottom of the stage with a short privacy notice ending in a link word
// that opens the policy viewer, and an Okay button that records the agreement and takes the bar away.
#pragma once

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

class TextField;

class PrivacyBottomBar : public MovieClip {
public:
    static constexpr std::string_view LIBRARY_NAME = "McPrivacyBottomBar";
    static constexpr int WIDTH_MARGIN = 0;
    static constexpr Rgb LINK_COLOR = 0xFF9715;
    static constexpr int START_HEIGHT = 200;
    static constexpr std::string_view LINK_EVENT = "event:hndShowPrivacy";

    /// On top of the stage of `dsp`, its bottom on the stage's bottom; empty texts keep the bar's own.
    void show(DisplayObject& dsp, int height = 150, const std::string& message = "",
              const std::string& learnMore = "", const std::string& learnMoreLink = "",
              const std::string& btnOkText = "Okay");

    /// What the bar reports as its height, whatever its drawing measures.
    int barHeight() const { return _height; }
    /// Lays the bar out for that height.
    void setBarHeight(int height);

    /// Fits `str` into `tf` within `maxLine` lines, from `size` down (the field's own size for -1, 29 below
    /// that), bold. `setY` and `fromLoc` have no effect.
    void writeInArea(TextField& tf, std::string_view str, int maxLine = 1, double size = -1,
                     bool toCenter = true, bool setY = true, bool fromLoc = false);

    const std::string& message() const { return _message; }
    const std::string& learnMore() const { return _learnMore; }

private:
    void onCreate() override;
    void layOutLink(TextField& field);
    void keepOkayOnStage();
    void hndLearnMore();
    void hndOkay();

    int _height = START_HEIGHT;
    int _stageHeight = 0;
    std::string _message = "Privacy Policy and Terms of Service. Click on Learn More to know your options.";
    std::string _learnMore = "Learn More";
    std::string _learnMoreLink;
    double _dSclX = 1;
};

} // namespace brimlo
