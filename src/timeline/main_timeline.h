// The main clip that holds every game screen: frame N + 1 shows step N.
#pragma once

#include "runtime/timeline/movie_clip.h"
#include "timeline/design_slots.h"
#include "timeline/drag_gallery.h"
#include "timeline/dress_up_panel.h"
#include "timeline/slot_panel.h"
#include "webgame/bus/game_step.h"

#include <array>

namespace brimlo {

class PointerEvent;
class Store;

class MainTimeline : public MovieClip {
public:
    static constexpr std::string_view LIBRARY_NAME = "Main_6";
    static constexpr std::string_view MAIN_STORE = "brimlo-game1";

    enum Frame : int {
        TITLE = 1,
        CHARACTER = 2,
        BIKE_CHOICE = 3,
        SPONGE = 4,
        SHOWER = 5,
        TOWEL = 6,
        WRENCH = 7,
        REPAIR = 8,
        PUMP = 9,
        WHEEL = 10,
        RACE_CHOICE = 11,
        RACE = 12,
        BOARD_1 = 13,
        BOARD_2 = 14,
        BOARD_3 = 15,
        PAINT = 16,
        DRESS_UP = 17,
        SHOW = 18
    };

    /// The galleries are numbered as their screens know them: 2 bicycles, 3 wheels, 4 colours, 5 dress items.
    static constexpr int FIRST_GALLERY = 2;
    static constexpr int LAST_GALLERY = 5;
    static constexpr int BICYCLE_GALLERY = 2;
    static constexpr int WHEEL_GALLERY = 3;
    static constexpr int COLOUR_GALLERY = 4;
    static constexpr int DRESS_GALLERY = 5;

    MainTimeline();

    /// The design store, opened by the title screen once a run.
    Store* sharedobj = nullptr;
    /// Never set: the paint of a slot is kept whenever Next leaves a painted screen.
    bool playOnce = false;
    /// While set, the paint screen takes no colour taps; the paint screen clears it.
    bool scv4 = true;
    /// While set, the dress-up panel takes no item taps; the dress-up screen clears it.
    bool scv = true;

    /// Keeps the painted layers of the live bicycle in the current slot.
    void saveBitMapFunc();

    /// Gallery 2 to 5.
    DragGallery& gallery(int number);

    DesignSlots& slots() { return m_slots; }
    SlotPanel& slotPanel() { return m_slotPanel; }
    DressUpPanel& dressUpPanel() { return m_dressUpPanel; }

    /// Runs `action` after a delay, unless the main clip has left the screen by then.
    void laterOnThisScreen(Milliseconds delay, std::function<void()> action);

    /// SHOW: writes the dressed bicycle into the model's chosen slots.
    void btnShow01();

    /// The show is started by the dress-up step, not by the driver; the main clip keeps it alive.
    void keepShowStep(std::shared_ptr<IGameStep> step) { m_showStep = std::move(step); }

private:
    void setUpScreen(int frame);
    void titleFrame();
    void characterFrame();
    void bikeChoiceFrame();
    void washFrame(int frame);
    void showMud(bool muddy);
    void keepFoamAsOnePicture();
    void workFrame();
    void wheelFrame();
    void raceChoiceFrame();
    void boardFrame(int frame);
    void paintFrame();
    void dressUpFrame();
    void showFrame();
    void applyRatingRule();

    /// The bicycle of the screen, or null where the screen has none yet.
    Sprite* bike(int frame) const;
    void char1fun();
    void char2fun();
    void chooseCharacter(int character);
    void backFun1();
    void mouseDown2Fun01(int model);
    void mouseDown3Fun01(int wheel);
    void btnNextsmallfun();
    void boardNext(int frame);

    std::array<DragGallery, LAST_GALLERY - FIRST_GALLERY + 1> m_galleries;
    DesignSlots m_slots;
    SlotPanel m_slotPanel{*this, m_slots};
    DressUpPanel m_dressUpPanel{*this};
    std::shared_ptr<IGameStep> m_showStep;
    /// Counts the screens shown, so that a delayed set-up knows whether its screen is still up.
    std::uint64_t m_screenVisit = 0;
};

} // namespace brimlo
