// The panel of design slots that opens over the paint screen: six small pictures of the model's saved
// designs, and for the one tapped a dialog that continues it or starts a new one.
#pragma once

#include "runtime/core/owner.h"
#include "runtime/timeline/movie_clip.h"
#include "webgame/state/one_based.h"

#include <memory>

namespace brimlo {

class DesignSlots;
class MainTimeline;

/// Its caption asks the child to choose; the dialog's name its two buttons.
class McSlotPanel : public MovieClip {
public:
    McSlotPanel();
};

class McSlotDialog : public MovieClip {
public:
    McSlotDialog();
};

class SlotPanel : public Owner {
public:
    /// Thumbnails 1 to 6 show the slots; 7 is the preview inside the dialog's CONTINUE.
    static constexpr int PAIR_COUNT = 7;
    static constexpr int PREVIEW = 7;
    static constexpr double BICYCLE_SCALE = 0.28;
    static constexpr double BACKGROUND_SCALE = 0.25;

    SlotPanel(MainTimeline& main, DesignSlots& slots) : m_main(main), m_slots(slots) {}

    /// Builds the panel anew on entering the paint screen; it opens a moment later.
    void setUp();

    /// The thumbnail bicycle of pair 1 to 7, while the paint screen shows it.
    Sprite* charfemale(int pair) const;

    void Load_setframe();
    void Functimer();
    void onSaveFunc(int slot);
    void closeFunc0011();
    void yesFunc001();
    void noFunc001();

private:
    struct Pair {
        std::weak_ptr<Sprite> bicycle;
        std::weak_ptr<Sprite> background;
    };

    Sprite* panel() const;
    Sprite* dialog() const;
    Sprite* pet() const;
    /// The model that the live bicycle shows, 0 where there is none.
    int model() const;
    void buildPairs();
    void showPair(int pair, bool shown);
    /// The spray can gives way to the open panel, and comes back when it closes.
    void followPanel();
    void showPointerClip(bool shown);

    MainTimeline& m_main;
    DesignSlots& m_slots;
    OneBased<Pair, PAIR_COUNT> m_pairs{};
};

} // namespace brimlo
