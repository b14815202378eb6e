// The main clip that holds every game screen: frame N + 1 shows step N.
#pragma once

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

class PointerEvent;
class Store;

class MainTimeline : public MovieClip {
public:
    static constexpr std::string_view LIBRARY_NAME = "Main_6";
    static constexpr std::string_view MAIN_STORE = "brimlo-game1";

    enum Frame : int { TITLE = 1, CHARACTER = 2, BIKE_CHOICE = 3, SHOW = 18 };

    MainTimeline();

    /// The design store, opened by the title screen once a run.
    Store* sharedobj = nullptr;
    /// Never set: the paint of a slot is kept whenever Next leaves a painted screen.
    bool playOnce = false;

    /// Keeps the painted layers of the live bicycle in the current slot.
    void saveBitMapFunc();

private:
    void setUpScreen(int frame);
    void titleFrame();
    void characterFrame();
    void bikeChoiceFrame();
    /// Until the show comes, its screen only offers the way home.
    void showFrame();
    void applyRatingRule();

    void char1fun();
    void char2fun();
    void chooseCharacter(int character);
    void backFun1();
};

} // namespace brimlo
