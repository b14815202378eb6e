// The privacy settings control of a game screen: a gear in a corner of the stage that opens a small menu
// with the privacy button and, once the consent script shows it, the consent button.
#pragma once

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

class BtnConfig : public MovieClip {
public:
    static constexpr std::string_view LIBRARY_NAME = "BtnConfigMc";

    /// 1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left.
    enum Quarter { TOP_LEFT = 1, TOP_RIGHT = 2, BOTTOM_RIGHT = 3, BOTTOM_LEFT = 4 };

    int orientation() const { return _orientation; }
    bool menuOpen() const;

private:
    void onCreate() override;
    void setUp();
    int defineScreenPosition() const;
    void alignBtnConfig();
    void takeMenuButtons();
    void checkScreen();
    void removeControl();
    void toggle();

    int _orientation = TOP_LEFT;
    std::weak_ptr<MovieClip> _stg;
    int _stgFrm = 1;
    bool m_setUp = false;
};

} // namespace brimlo
