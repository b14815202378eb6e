/*
 * Lets the player choose a design slot on the paint screen and continue or replace what it holds.
 * setUp wires the buttons, builds a thumbnail pair per slot plus one for the dialog, and schedules
 * Load_setframe and then Functimer. Tapping a slot arms it and either closes the panel, if the
 * slot is empty, or opens the dialog, whose answers end in yesFunc001 or noFunc001. The armed
 * flags and records live in the shared DesignSlots, while the paint lives in DataVo under model
 * and slot.
 */
#include "timeline/slot_panel.h"

#include "localization/localization_gametitle.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/library.h"
#include "timeline/design_slots.h"
#include "timeline/main_timeline.h"
#include "timeline/part_map.h"
#include "webgame/state/data_vo.h"

#include <string>

namespace brimlo {

namespace {

constexpr std::string_view PANEL = "slotMc";
constexpr std::string_view DIALOG = "slotMc.overwriteMc";
constexpr std::string_view DIALOG_BUTTONS = "slotMc.overwriteMc.bsMc.";
constexpr std::string_view POINTER_CLIP = "hands";
constexpr std::string_view THUMBNAIL_BICYCLE = "bike1";
constexpr std::string_view THUMBNAIL_BACKGROUND = "backbg11";
constexpr std::string_view HOLDER = "cont1";

constexpr Milliseconds OPENING_DELAY{100};
constexpr Milliseconds FIRST_SLOT_DELAY{500};

constexpr int TITLE_LINES = 3;
constexpr int BUTTON_LINES = 2;

void caption(MovieClip& clip, std::string_view field, std::string_view key, int lines) {
    if (auto* text = clip.find<TextField>(field))
        LocalizationGAMETITLE::instance().lcTxt(*text, key, lines, Localization::CASE_UP);
}

// Slot 2 gives the path slotMc.a2.
std::string slotButton(int slot) {
    return std::string(PANEL) + ".a" + std::to_string(slot);
}

// Also turns away the 0 that model() returns when there is no bicycle, so the slots are not
// indexed with it.
bool isModel(int model) {
    return model >= 1 && model <= DataVo::MODEL_COUNT;
}

} // namespace

McSlotPanel::McSlotPanel() {
    addFrameScript(1, [this] { caption(*this, "txt", "IDS_TR_CHOOSE_A_SLOT", TITLE_LINES); });
}

McSlotDialog::McSlotDialog() {
    addFrameScript(1, [this] {
        caption(*this, "txt1", "IDS_TR_CONTINUE", BUTTON_LINES);
        caption(*this, "txt2", "IDS_TR_NEW", BUTTON_LINES);
    });
}

Sprite* SlotPanel::panel() const {
    return m_main.find<Sprite>(PANEL);
}

Sprite* SlotPanel::dialog() const {
    return m_main.find<Sprite>(DIALOG);
}

Sprite* SlotPanel::pet() const {
    return m_main.find<Sprite>("pet");
}

int SlotPanel::model() const {
    const Sprite* bike = pet();
    return bike ? modelShown(*bike) : 0;
}

// The temporary lock ends with this line, so the pointer stays good only while the display list
// holds the bicycle. It is null once the thumbnail is gone, and the pair number is not checked.
Sprite* SlotPanel::charfemale(int pair) const {
    return m_pairs[pair].bicycle.lock().get();
}

void SlotPanel::setUp() {
    if (auto* slots = panel())
        slots->setVisible(false);
    // Due after 500 ms, well behind the 100 ms of Load_setframe, which leaves the player time to
    // tap a slot first.
    m_main.laterOnThisScreen(FIRST_SLOT_DELAY, [this] { Functimer(); });
    // Buttons missing from the screen are skipped, so one list of paths is enough.
    auto wire = [this](const std::string& path, auto handler) {
        if (auto* button = m_main.find<Sprite>(path)) {
            button->setHandCursor(true);
            button->addListener(PointerEvent::CLICK, {this, handler});
        }
    };
    const std::string buttons(DIALOG_BUTTONS);
    wire(buttons + "closeBtn", [this] { closeFunc0011(); });
    wire(buttons + "yesBtn", [this] { yesFunc001(); });
    wire(buttons + "noBtn", [this] { noFunc001(); });
    for (int slot = 1; slot <= DataVo::SLOT_COUNT; ++slot)
        wire(slotButton(slot), [this, slot] { onSaveFunc(slot); });
    buildPairs();
    if (auto* slots = panel())
        slots->setVisible(false);
    if (auto* box = dialog())
        box->setVisible(false);
    m_main.laterOnThisScreen(OPENING_DELAY, [this] { Load_setframe(); });
    // Starts the screen with an empty working record, so nothing from a design continued earlier
    // carries over.
    m_slots.personArray1 = SlotRecord();
}

void SlotPanel::buildPairs() {
    Library& library = runtime().library();
    for (int pair = 1; pair <= PAIR_COUNT; ++pair) {
        const std::string holderPath = pair == PREVIEW
                                           ? std::string(DIALOG_BUTTONS) + "yesBtn." + std::string(HOLDER)
                                           : slotButton(pair) + "." + std::string(HOLDER);
        // Cleared before the holder is looked up, so a missing holder leaves empty references and
        // not those of an earlier visit.
        m_pairs[pair] = {};
        auto* holder = m_main.find<Sprite>(holderPath);
        if (!holder)
            continue;
        // Placed before the bicycle, so that it lies behind it.
        auto& background = library.place<MovieClip>(*holder, THUMBNAIL_BACKGROUND);
        auto& bicycle = library.place<MovieClip>(*holder, THUMBNAIL_BICYCLE);
        background.setScale(BACKGROUND_SCALE);
        bicycle.setScale(BICYCLE_SCALE);
        // A thumbnail is a picture on its button: a tap on it is a tap on the button.
        background.setPointerInput(false);
        bicycle.setPointerInput(false);
        // The holder owns the clips; the pair only refers to them and does not keep them alive
        // after the screen is gone.
        m_pairs[pair] = {share<Sprite>(bicycle), share<Sprite>(background)};
        showPair(pair, false);
    }
}

void SlotPanel::showPair(int pair, bool shown) {
    for (const auto& part : {m_pairs[pair].bicycle, m_pairs[pair].background})
        if (const auto object = part.lock())
            object->setVisible(shown);
}

// The pointer clip and the panel take turns: one is hidden while the other shows.
void SlotPanel::followPanel() {
    const Sprite* slots = panel();
    showPointerClip(!(slots && slots->visible()));
}

void SlotPanel::showPointerClip(bool shown) {
    // The can rides under the finger: were it to take presses, it would keep every tap from the colours
    // and from Next. So it stays out of the pointer's way whether it shows or not.
    if (auto* hands = m_main.find<Sprite>(POINTER_CLIP)) {
        hands->setVisible(shown);
        hands->setPointerInput(false);
        hands->setPointerChildren(false);
    }
    runtime().pointer().showCursor();
}

// Opens the panel only if at least one slot of this model holds a design, so a first-time player
// goes straight to painting. Filled slots get a dressed and painted thumbnail, while empty ones
// keep theirs hidden.
void SlotPanel::Load_setframe() {
    const int bike = model();
    bool anyDesign = false;
    if (isModel(bike))
        for (const DesignSlot& slot : m_slots.of(bike))
            anyDesign = anyDesign || slot.holdsDesign();
    if (auto* slots = panel(); slots && anyDesign)
        slots->setVisible(true);
    followPanel();
    if (!isModel(bike))
        return;
    const DataVo& game = DataVo::instance();
    for (int slot = 1; slot <= DataVo::SLOT_COUNT; ++slot) {
        const DesignSlot& design = m_slots.at(bike, slot);
        Sprite* thumbnail = charfemale(slot);
        if (!design.holdsDesign() || !thumbnail) {
            showPair(slot, false);
            continue;
        }
        attachPaintedLayers(*thumbnail, game.bmpArr_1[game.petNo][slot]);
        displayPerson(design.record, *thumbnail);
        showPair(slot, true);
    }
}

// Arms slot 1 for a player who never chose, so that SHOW has a slot to write. A slot 1 that
// already holds a design is left alone, as it must not be overwritten without a tap.
void SlotPanel::Functimer() {
    // Slot 1 becomes the target only when no slot was chosen: a tap always wins over the delay.
    const int bike = model();
    if (!isModel(bike) || m_slots.at(bike, 1).holdsDesign())
        return;
    for (const DesignSlot& slot : m_slots.of(bike))
        if (slot.armed)
            return;
    m_slots.at(bike, 1).armed = true;
}

void SlotPanel::onSaveFunc(int slot) {
    DataVo& game = DataVo::instance();
    // Set even when no model is recognised, since painting and saving look up their pictures by
    // this number.
    game.selectSlot = slot;
    const int bike = model();
    if (isModel(bike)) {
        // Only the slot chosen last is written at SHOW, whatever was tapped before it.
        for (DesignSlot& other : m_slots.of(bike))
            other.armed = false;
        DesignSlot& design = m_slots.at(bike, slot);
        design.armed = true;
        // An empty slot has nothing to continue or replace, so the panel closes without a
        // question. A filled one opens the dialog with its design in the preview.
        if (!design.holdsDesign()) {
            if (auto* slots = panel())
                slots->setVisible(false);
        } else {
            if (auto* box = dialog())
                box->setVisible(true);
            if (Sprite* preview = charfemale(PREVIEW))
                displayPerson(design.record, *preview);
            showPair(PREVIEW, true);
        }
    }
    // Slots above 1 start from reset parts on the live bicycle; choosing slot 1 leaves them as
    // they are.
    if (slot != 1)
        if (Sprite* live = pet())
            resetParts(*live);
    followPanel();
    // The preview shows the tapped slot's paint alone, not that of a slot tapped before.
    if (Sprite* preview = charfemale(PREVIEW)) {
        clearPaintedLayers(*preview);
        attachPaintedLayers(*preview, game.bmpArr_1[game.petNo][slot]);
    }
}

// Only the question goes away: the panel stays open for another choice, and the tapped slot
// remains armed until a different one is tapped.
void SlotPanel::closeFunc0011() {
    if (auto* box = dialog())
        box->setVisible(false);
}

// Continues the stored design: its paint goes on the live bicycle, then the armed slot's record
// sets the parts. The paint is found through selectSlot and the record through the armed flag,
// which onSaveFunc sets together.
void SlotPanel::yesFunc001() {
    showPointerClip(true);
    const DataVo& game = DataVo::instance();
    Sprite* live = pet();
    if (live)
        attachPaintedLayers(*live, game.bmpArr_1[game.petNo][game.selectSlot]);
    const int bike = model();
    if (live && isModel(bike))
        for (const DesignSlot& slot : m_slots.of(bike))
            if (slot.armed) {
                m_slots.personArray1 = clone1(slot.record);
                displayPerson(m_slots.personArray1, *live);
            }
    if (auto* slots = panel())
        slots->setVisible(false);
}

// Starts the chosen slot afresh. The stored record is not touched here; the slot remains armed, so
// the new design can take its place at SHOW.
void SlotPanel::noFunc001() {
    showPointerClip(true);
    if (auto* box = dialog())
        box->setVisible(false);
    if (auto* slots = panel())
        slots->setVisible(false);
    DataVo& game = DataVo::instance();
    if (Sprite* live = pet()) {
        resetParts(*live);
        // The frames are read back from the clips after the reset, so that later screens, which
        // dress their bicycle from this list, do not bring the old parts back.
        for (int part = 1; part <= DataVo::PART_COUNT; ++part)
            if (const auto* clip = live->find<MovieClip>(partPath(game.petNo, part)))
                game.curFrameArr[game.petNo][part] = clip->currentFrame();
    }
    // Drops both pictures of this slot for this model alone; the other slots keep theirs.
    game.bmpArr_1[game.petNo][game.selectSlot] = {};
}

} // namespace brimlo
