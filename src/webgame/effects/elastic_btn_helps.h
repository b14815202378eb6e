// Makes a button grow a little, with a wobble, while the pointer is over it.
#pragma once

#include "platform/clock.h"
#include "runtime/display/display_object.h"
#include "webgame/bus/game_step.h"

namespace brimlo {

class ElasticBtnHelps : public Owner, public IDispose {
public:
    static constexpr double GROWTH = 1.1;
    static constexpr Milliseconds WOBBLE_TIME{1000};

    /// Takes the button's present scale as its rest size. A clip also gets the hand pointer.
    void setData(DisplayObject& btn);
    void dispose() override;

private:
    void onOver();
    void onOut();
    void scaleTo(double factor);

    std::weak_ptr<DisplayObject> m_btn;
    double m_scaleX = 1;
    double m_scaleY = 1;
};

} // namespace brimlo
