// The birth-year scroller: three years in a window, stepped by dragging or by holding its arrow buttons,
// never past the current year.
#pragma once

#include "privacy/elements/zen_ef.h"

namespace brimlo {

class ZenScroll : public ZenEf {
public:
    static constexpr double SCROLL_SENSE = 21;    ///< the movement that makes one step
    static constexpr double SCROLL_BTN_SPEED = 3; ///< what a held button adds each frame
    static constexpr std::string_view NO_YEAR = "---";

    enum class Mode { Idle, Dragging, DownHeld, UpHeld };

    ZenScroll();

    std::shared_ptr<MovieClip> mc;
    int yearUser = 0;
    bool yearMoved = false;

    /// The current year minus the chosen one.
    int userAge() const { return _yearMax - yearUser; }
    void setAgeAdult(int age);
    void dispose() override;

protected:
    std::optional<consent::Value> elementProperty(std::string_view name) override;
    bool setElementProperty(std::string_view name, const consent::Value& value) override;

private:
    void setUp();
    void redrawTxtYear(bool startForm);
    void yearMove(int shift);
    void hold(Mode mode, int shift);
    void hndDragStart();
    void hndRelease();
    void onFrame();
    double pointerY() const;

    int _ageAdult = 18;
    int _yearMax = 0;
    Mode _press = Mode::Idle;
    double _yl = 0;
    double _yMove = 0;
};

} // namespace brimlo
