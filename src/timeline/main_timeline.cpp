#include "timeline/main_timeline.h"

#include "localization/localization_gametitle.h"
#include "runtime/render/bitmap_data.h"
#include "runtime/runtime.h"
#include "runtime/services/stores.h"
#include "runtime/text/text_field.h"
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

void caption(MovieClip& clip, std::string_view field, std::string_view key) {
    if (auto* text = clip.find<TextField>(field))
        LocalizationGAMETITLE::instance().lcTxt(*text, key, 1, Localization::CASE_UP);
}

void placeMusicButton(double x) {
    if (DisplayObject* button = GameRoot::instance()->btnMusic())
        button->setX(x);
}

/// The layer as it looks in its own coordinates, as wide and as high as it is.
PaintedPicture snapshot(const DisplayObject& layer) {
    const Rect box = layer.bounds();
    const int width = std::max(1, int(std::ceil(box.width)));
    const int height = std::max(1, int(std::ceil(box.height)));
    auto picture = std::make_shared<BitmapData>(width, height);
    picture->draw(layer);
    return picture;
}

void pop() {
    MusicController::getInstance().playSound(MusicNameDefined::btn_click, 1);
}

} // namespace

MainTimeline::MainTimeline() {
    for (int frame = TITLE; frame <= SHOW; ++frame)
        addFrameScript(frame, [this, frame] { setUpScreen(frame); });
}

void MainTimeline::setUpScreen(int frame) {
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
    case SHOW:
        return showFrame();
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
    if (!root.variValue) {
        root.variValue = true;
        sharedobj = &runtime().stores().open(std::string(MAIN_STORE));
    }
    placeMusicButton(MUSIC_BUTTON_X_ON_TITLE);
    playOnce = false;
}

void MainTimeline::applyRatingRule() {
    GameRoot& root = *GameRoot::instance();
    AdvertService* adverts = root.adMob();
    RatingPrompt* rating = root.rateBox();
    if (adverts && adverts->isSupported() && rating) {
        if (rating->areRatingConditionsMet() && !rating->didRateCurrentVersion())
            rating->showRatingDialog();
        rating->incrementEventCounter();
    }
    ++root.countPlay;
    if (rating) {
        if (auto* button = find("rateus_btn"))
            button->setVisible(root.countPlay > 1 && !rating->didRateCurrentVersion());
    }
}

void MainTimeline::characterFrame() {
    for (auto [name, handler] :
         {std::pair{"char1", &MainTimeline::char1fun}, {"char2", &MainTimeline::char2fun}}) {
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

void MainTimeline::chooseCharacter(int character) {
    GameRoot::instance()->choosemodel = character;
    API::eventListener().send(GameType::NEXT_GAME, 1);
    pop();
}

void MainTimeline::bikeChoiceFrame() {
    stop();
    child<Sprite>("backBtn").addListener(PointerEvent::CLICK, {this, &MainTimeline::backFun1});
}

void MainTimeline::backFun1() {
    API::eventListener().send(GameType::NEXT_GAME, -1, std::string(BusEvent::ADD));
}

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
    caption(*this, "btnReplay.txt", "IDS_TR_REPLAY");
    if (auto* replay = find<Sprite>("btnReplay"))
        replay->addListener(
            PointerEvent::CLICK,
            {this, [] { API::eventListener().send(GameType::NEXT_GAME, 0, std::string(BusEvent::STAY)); }});
}

} // namespace brimlo
