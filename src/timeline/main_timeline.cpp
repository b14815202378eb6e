/*
 * Sets up each game screen as the main clip enters its frame. The constructor gives frames TITLE
 * to SHOW one script, which leads through setUpScreen to that screen's method. Those methods fill
 * captions, wire buttons and put the chosen parts and paint back on the bicycle. Choices go into
 * DataVo and GameRoot, where later screens read them, so a choice is stored before the event that
 * moves the game on. A count of screen visits ties delayed work to the screen that asked for it.
 */
#include "timeline/main_timeline.h"

#include "crosspromotion/zen_tiq.h"
#include "localization/localization_gametitle.h"
#include "runtime/render/bitmap_data.h"
#include "runtime/runtime.h"
#include "runtime/services/stores.h"
#include "runtime/text/text_field.h"
#include "runtime/time/scheduler.h"
#include "timeline/part_map.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/game_root.h"
#include "webgame/services/advert_service.h"
#include "webgame/sound/music_controller.h"
#include "webgame/sound/music_name_defined.h"
#include "webgame/state/data_vo.h"

#include <cmath>

namespace brimlo {

namespace {

/// Where the sound button stands: beside the privacy button on the title, in the corner elsewhere.
constexpr double MUSIC_BUTTON_X_ON_TITLE = 222;
constexpr double MUSIC_BUTTON_X = 52;

constexpr int BICYCLE_COUNT = DataVo::MODEL_COUNT;
constexpr int WHEEL_COUNT = 26;
constexpr double BICYCLE_STRIP_END = -11100;
constexpr double WHEEL_STRIP_END = -2760;
constexpr double COLOUR_STRIP_END = -1210;
constexpr double DRESS_STRIP_END = -2600;

/// The wash screens let the bicycle settle before its parts are set.
constexpr Milliseconds WASH_PART_DELAY{50};
/// Past the race choice, straight to the ride.
constexpr int RACE_RIDE_STEP = 11;
// Frame N + 1 shows step N: step 15 is frame 16, PAINT, just as step 11 above is frame 12, RACE.
constexpr int PAINT_STEP = 15;
/// Where the bicycle stands beside the paint tools, and where the show slides it in to: that far left of
/// where it stands on the wash screens, whose foam layer shares its origin.
constexpr double WASH_BIKE_X = 310;
// This gives 310 - 82.35 = 227.65 here and 310 - 213.8 = 96.2 for the show.
constexpr double PAINT_BIKE_X = WASH_BIKE_X - 82.35;
constexpr double SHOW_BIKE_X = WASH_BIKE_X - 213.8;
/// The characters as the character screen numbers them.
constexpr int GIRL = 1;
constexpr int BOY = 2;

// A field that the screen lacks is skipped, so callers need not test for it first.
void caption(MovieClip& clip, std::string_view field, std::string_view key) {
    if (auto* text = clip.find<TextField>(field))
        LocalizationGAMETITLE::instance().lcTxt(*text, key, 1, Localization::CASE_UP);
}

void placeMusicButton(double x) {
    if (DisplayObject* button = GameRoot::instance()->btnMusic())
        button->setX(x);
}

/// The layer as it looks in its own coordinates, from its origin to its right and bottom edges: the picture
/// goes back at the origin, so paint on a body that does not start there is kept whole.
PaintedPicture snapshot(const DisplayObject& layer) {
    const Rect box = layer.bounds();
    // Rounding up keeps a partly covered last pixel, and the minimum of 1 keeps an empty layer
    // from asking for a bitmap without size: a right edge of 240.3 gives 241 pixels, one of 0
    // gives 1.
    const int width = std::max(1, int(std::ceil(box.right())));
    const int height = std::max(1, int(std::ceil(box.bottom())));
    auto picture = std::make_shared<BitmapData>(width, height);
    picture->draw(layer);
    return picture;
}

void pop() {
    MusicController::getInstance().playSound(MusicNameDefined::btn_click, 1);
}

} // namespace

// The order of the galleries is their numbering: element 0 is gallery 2 and element 3 is gallery
// 5. Moving an entry would make gallery() hand a screen the wrong strip. Only the bicycle and
// wheel galleries bring a tap handler; the other two pass an empty one.
MainTimeline::MainTimeline()
    : m_galleries{
          DragGallery(*this, {BIKE_CHOICE, "slectmc.stepMC", DragGallery::Axis::X, BICYCLE_STRIP_END, "p",
                              BICYCLE_COUNT, [this](int model) { mouseDown2Fun01(model); }}),
          DragGallery(*this, {WHEEL, "wheelPanel.wheelPanel", DragGallery::Axis::Y, WHEEL_STRIP_END, "p",
                              WHEEL_COUNT, [this](int wheel) { mouseDown3Fun01(wheel); }}),
          DragGallery(*this,
                      {PAINT, "color_mc.color_mc", DragGallery::Axis::Y, COLOUR_STRIP_END, "s", 0, {}}),
          DragGallery(*this, {DRESS_UP, "panel1.pann", DragGallery::Axis::Y, DRESS_STRIP_END, "p", 0, {}})} {
    for (int frame = TITLE; frame <= SHOW; ++frame)
        addFrameScript(frame, [this, frame] { setUpScreen(frame); });
}

// Gallery 4 is element 2. A number below 2 wraps round to a huge index, so at() throws for it just
// as it does for one above 5.
DragGallery& MainTimeline::gallery(int number) {
    return m_galleries.at(std::size_t(number - FIRST_GALLERY));
}

void MainTimeline::setUpScreen(int frame) {
    // Counted before any screen method runs, because laterOnThisScreen remembers the count of the
    // moment it is called.
    ++m_screenVisit;
    // The sound button leaves the corner to the privacy button on the title only, also when the skip
    // panel jumps from the title straight to a later screen.
    if (frame != TITLE)
        placeMusicButton(MUSIC_BUTTON_X);
    switch (frame) {
    case TITLE:
        return titleFrame();
    case CHARACTER:
        return characterFrame();
    case BIKE_CHOICE:
        return bikeChoiceFrame();
    case SPONGE:
        workFrame();
        keepFoamAsOnePicture();
        return showMud(true);
    case WRENCH:
    case REPAIR:
    case PUMP:
        return workFrame();
    case SHOWER:
    case TOWEL:
        washFrame(frame);
        keepFoamAsOnePicture();
        return showMud(frame == SHOWER);
    case WHEEL:
        return wheelFrame();
    case RACE_CHOICE:
        return raceChoiceFrame();
    case BOARD_1:
    case BOARD_2:
    case BOARD_3:
        return boardFrame(frame);
    case PAINT:
        return paintFrame();
    case DRESS_UP:
        return dressUpFrame();
    case SHOW:
        return showFrame();
    // RACE has no case of its own: it gets the visit count and the sound button's place, and
    // nothing else.
    default:
        return;
    }
}

void MainTimeline::titleFrame() {
    stop();
    caption(*this, "stepMC.btnPlay.txt", "IDS_TR_PLAY");
    caption(*this, "skipPanel.txt", "IDS_TR_CHOOSE_LEVEL");
    applyRatingRule();
    GameRoot& root = *GameRoot::instance();
    // The flag lives on the game root, so coming back to the title neither opens the store again
    // nor loads over the designs held in memory.
    if (!root.variValue) {
        root.variValue = true;
        sharedobj = &runtime().stores().open(std::string(MAIN_STORE));
        m_slots.load(*sharedobj);
    }
    placeMusicButton(MUSIC_BUTTON_X_ON_TITLE);
    playOnce = false;
}

// Offers a rating when its conditions are met, then counts this visit. The conditions are read
// before the event counter rises, so a visit counts towards the prompt only from the next title
// on. Without supported adverts both the prompt and that counter are left out.
void MainTimeline::applyRatingRule() {
    GameRoot& root = *GameRoot::instance();
    AdvertService* adverts = root.adMob();
    RatingPrompt* rating = root.rateBox();
    if (adverts && adverts->isSupported() && rating) {
        if (rating->areRatingConditionsMet() && !rating->didRateCurrentVersion())
            rating->showRatingDialog();
        rating->incrementEventCounter();
    }
    // Raised even without a rating box, and before the test below, so the current visit is part of
    // the count that has to exceed 1.
    ++root.countPlay;
    if (rating) {
        if (auto* button = find("rateus_btn"))
            button->setVisible(root.countPlay > 1 && !rating->didRateCurrentVersion());
    }
}

void MainTimeline::characterFrame() {
    for (auto [name, handler] :
         {std::pair{"char1", &MainTimeline::char1fun}, {"char2", &MainTimeline::char2fun}}) {
        // child gives a reference, with no null to test as with find, so the frame has to hold
        // both char1 and char2.
        auto& character = child<Sprite>(name);
        character.setHandCursor(true);
        character.addListener(PointerEvent::PRESS, {this, handler});
    }
}

void MainTimeline::char1fun() {
    chooseCharacter(1);
}

void MainTimeline::char2fun() {
    chooseCharacter(2);
}

// The numbers passed in, 1 and 2, are GIRL and BOY, which showFrame compares to pick the cheering
// clip. The choice is stored first, so a listener that changes the screen at once already finds
// it.
void MainTimeline::chooseCharacter(int character) {
    GameRoot::instance()->choosemodel = character;
    API::eventListener().send(GameType::NEXT_GAME, 1);
    pop();
}

void MainTimeline::bikeChoiceFrame() {
    stop();
    gallery(BICYCLE_GALLERY).setUp();
    child<Sprite>("backBtn").addListener(PointerEvent::CLICK, {this, &MainTimeline::backFun1});
}

void MainTimeline::mouseDown2Fun01(int model) {
    // This number picks the row of part frames and painted layers that the following screens put
    // on their bicycle, so it is set before the event goes out.
    DataVo::instance().petNo = model;
    API::eventListener().send(GameType::NEXT_GAME);
    pop();
}

// The first board holds the bicycle inside its background clip, while on the other two the
// background clip is itself the bicycle. Callers have to test the result for null.
Sprite* MainTimeline::bike(int frame) const {
    switch (frame) {
    case BOARD_1:
        return find<Sprite>("bgclip.bike");
    case BOARD_2:
    case BOARD_3:
        return find<Sprite>("bgclip");
    default:
        return find<Sprite>("pet");
    }
}

// The visit number is captured when the work is scheduled and compared when it is due. Work
// scheduled on visit 7 is dropped once the count is 8, even if the same screen has been entered
// again.
void MainTimeline::laterOnThisScreen(Milliseconds delay, std::function<void()> action) {
    runtime().scheduler().after(this, delay, [this, visit = m_screenVisit, action = std::move(action)] {
        if (visit == m_screenVisit)
            action();
    });
}

// Painted layers are added on top of what is there, so running this twice on the same bicycle
// would stack a second copy of the paint.
void MainTimeline::workFrame() {
    if (Sprite* pet = bike(currentFrame())) {
        applyPartFrames(*pet);
        applyPaintedLayers(*pet);
    }
}

// The part frames wait for the delay on both screens. The paint goes on at once for SHOWER, but
// together with the parts for TOWEL. The delayed step looks the bicycle up again instead of
// keeping a pointer that might no longer be valid.
void MainTimeline::washFrame(int frame) {
    const bool layersAtOnce = frame == SHOWER;
    laterOnThisScreen(WASH_PART_DELAY, [this, layersAtOnce] {
        if (Sprite* pet = bike(currentFrame())) {
            applyPartFrames(*pet);
            if (!layersAtOnce)
                applyPaintedLayers(*pet);
        }
    });
    if (Sprite* pet = bike(frame); pet && layersAtOnce)
        applyPaintedLayers(*pet);
}

void MainTimeline::keepFoamAsOnePicture() {
    // Foam piles up by the thousand and rarely changes below the top: one kept picture draws it.
    if (auto* foam = find("blankMC"))
        foam->setCacheAsBitmap(true);
}

void MainTimeline::showMud(bool muddy) {
    // The bicycle comes to the wash muddy; the rinse washes the mud off with the foam.
    if (auto* mud = find("pet.dirt")) {
        mud->setVisible(muddy);
        // Visibility and alpha are separate, so a mud clip that was faded out needs both to show
        // fully again.
        mud->setAlpha(1);
    }
}

// Next and the preview wheel start hidden, and mouseDown3Fun01 brings them up, so Next is not
// offered before a wheel is picked.
void MainTimeline::wheelFrame() {
    workFrame();
    stop();
    gallery(WHEEL_GALLERY).setUp();
    if (auto* next = find<Sprite>("btnNextsmall")) {
        next->setVisible(false);
        next->addListener(PointerEvent::PRESS, {this, &MainTimeline::btnNextsmallfun});
    }
    if (auto* wheel = find("newWheel"))
        wheel->setVisible(false);
}

void MainTimeline::mouseDown3Fun01(int wheel) {
    auto* preview = find<MovieClip>("newWheel");
    if (preview)
        preview->setVisible(true);
    // The gallery number serves as stored index and as preview frame alike: wheel 7 is kept as 7
    // and shown by frame 7.
    DataVo::instance().bikeWheelIndex = wheel;
    if (preview)
        preview->gotoAndStop(wheel);
    if (auto* next = find("btnNextsmall"))
        next->setVisible(true);
    pop();
}

void MainTimeline::btnNextsmallfun() {
    pop();
    API::eventListener().send(GameType::SKIP, RACE_RIDE_STEP);
}

void MainTimeline::raceChoiceFrame() {
    caption(*this, "mc0.txt", "IDS_TR_EASY");
    caption(*this, "mc1.txt", "IDS_TR_MEDIUM");
    caption(*this, "mc2.txt", "IDS_TR_HARD");
}

void MainTimeline::boardFrame(int frame) {
    workFrame();
    // The buttons count the boards from 1: BOARD_2 is frame 14, and 14 - 13 + 1 gives btnNext2.
    if (auto* next = find<Sprite>("btnNext" + std::to_string(frame - BOARD_1 + 1))) {
        next->setVisible(false);
        next->addListener(PointerEvent::PRESS, {this, [this, frame] { boardNext(frame); }});
    }
    if (auto* hint = find("hint_mc_new"))
        hint->setVisible(false);
    // Frame 1 is where a hint animation waits, so it does not run before a board plays it.
    if (auto* hint = find<MovieClip>("hint_mc_new.mc"))
        hint->gotoAndStop(1);
}

void MainTimeline::boardNext(int frame) {
    pop();
    // The first two boards lead straight on to the next board, past the driver; the last one to the paint.
    if (frame == BOARD_3)
        return API::eventListener().send(GameType::SKIP, PAINT_STEP);
    nextFrame();
    stop();
}

void MainTimeline::paintFrame() {
    caption(*this, "btnMoreGame.txt", "IDS_TR_MORE_GAMES");
    m_slotPanel.setUp();
    Sprite* pet = bike(PAINT);
    // Only the parts are put on here. The paint of a kept design comes through the slot panel,
    // once the player chooses to continue it.
    if (pet)
        applyPartFrames(*pet);
    stop();
    gallery(COLOUR_GALLERY).setUp();
    scv4 = false;
    if (pet)
        pet->setX(PAINT_BIKE_X);
}

void MainTimeline::dressUpFrame() {
    caption(*this, "btnMoreGame.txt", "IDS_TR_MORE_GAMES");
    caption(*this, "btnShow.txt", "IDS_TR_SHOW");
    Sprite* pet = bike(DRESS_UP);
    if (pet)
        applyPartFrames(*pet);
    if (auto* show = find<Sprite>("btnShow")) {
        show->addListener(PointerEvent::CLICK, {this, &MainTimeline::btnShow01});
        // With its children out of the way, a click on the caption arrives at the button itself.
        show->setPointerChildren(false);
    }
    if (pet)
        applyPaintedLayers(*pet);
    stop();
    gallery(DRESS_GALLERY).setUp();
    scv = false;
    if (auto* page = find<MovieClip>("panel1.pann"))
        page->gotoAndStop(DressUpPanel::CLOSED_PAGE);
    if (auto* panel = find("panel1"))
        panel->setX(DressUpPanel::HIDDEN_X);
    m_dressUpPanel.strfun22();
}

void MainTimeline::btnShow01() {
    // Thumbnails are fetched through the callback only when a slot needs one. The panel holds them
    // by weak reference, so the callback can return null.
    if (auto* pet = find<Sprite>("pet"))
        m_slots.saveArmed(*pet, sharedobj, [this](int slot) { return m_slotPanel.charfemale(slot); });
}

void MainTimeline::backFun1() {
    API::eventListener().send(GameType::NEXT_GAME, -1, std::string(BusEvent::ADD));
}

// Both layers must be there or nothing is stored, so a slot cannot end up with a new body beside
// an old fender. Each snapshot takes changeMC together with the cont holder inside it, so paint
// laid on earlier becomes part of the new picture.
void MainTimeline::saveBitMapFunc() {
    auto* body = find("pet.m3.bodyMC.changeMC");
    auto* fender = find("pet.m2.fender.changeMC");
    if (!body || !fender)
        return;
    DataVo& game = DataVo::instance();
    PaintedLayers& slot = game.bmpArr_1[game.petNo][game.selectSlot];
    slot.body = snapshot(*body);
    slot.fender = snapshot(*fender);
}

void MainTimeline::showFrame() {
    caption(*this, "btnMoreGame.txt", "IDS_TR_MORE_GAMES");
    caption(*this, "btnReplay.txt", "IDS_TR_REPLAY");
    GameRoot& root = *GameRoot::instance();
    if (AdvertService* adverts = root.adMob())
        adverts->setVisibility(true);
    if (Sprite* document = parent())
        ZenTiq::showInterstitialAds(*document);
    if (Sprite* pet = bike(SHOW))
        pet->setX(SHOW_BIKE_X);
    // The child's own character cheers beside the bicycle.
    const int character = root.choosemodel == BOY ? BOY : GIRL;
    // Any choosemodel other than BOY has become GIRL above, so one clip shows and the other hides
    // even when no character was chosen.
    for (int cheering : {GIRL, BOY})
        if (auto* cheer = find("cheer" + std::to_string(cheering)))
            cheer->setVisible(cheering == character);
}

} // namespace brimlo
