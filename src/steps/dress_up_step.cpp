/*
 * Runs the dress-up screen and the show that follows it. Tapping SHOW stores the part frames in
 * the shared object, moves the main clip one frame on and plays a GameStep13 there, with no event
 * to the step driver. Replay then sends the driver back to the title. Both steps keep their
 * listeners in an EventMap, which dispose() empties.
 */
#include "steps/dress_up_step.h"

#include "runtime/runtime.h"
#include "runtime/services/stores.h"
#include "runtime/time/tweens.h"
#include "timeline/main_timeline.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/sound/music_controller.h"
#include "webgame/sound/music_name_defined.h"
#include "webgame/state/data_vo.h"

namespace brimlo {

namespace {

constexpr std::string_view PART_FRAMES_KEY = "curFrameArr";

// Builds an array of arrays, one inner list of frame numbers for each entry of curFrameArr, in the
// same order.
Json partFrames(const DataVo& game) {
    Json models = Json::array();
    for (const DataVo::PartFrames& parts : game.curFrameArr)
        models.push_back(Json(std::vector<int>(parts.begin(), parts.end())));
    return models;
}

} // namespace

void GameStep12::play(MovieClip& main) {
    m_main = &main;
    m_pet = main.find<Sprite>("pet");
    DataVo& game = DataVo::instance();
    if (m_pet)
        if (auto* wheel = m_pet->find<MovieClip>("bikeWheel"))
            wheel->gotoAndStop(game.bikeWheelIndex);
    // Every entry starts again at 1, whatever an earlier visit left there.
    for (int& item : game.data)
        item = 1;
    if ((m_btnShow = main.find<Sprite>("btnShow")))
        m_eventMap.addListener(*m_btnShow, PointerEvent::CLICK, {this, &GameStep12::__show});
}

void GameStep12::__show() {
    // The listener goes first, so a second tap cannot open the show twice.
    dispose();
    auto* main = dynamic_cast<MainTimeline*>(m_main);
    if (!main)
        return;
    if (main->sharedobj)
        main->sharedobj->data()[std::string(PART_FRAMES_KEY)] = partFrames(DataVo::instance());
    // The show is this step's own ending: the driver stays on the dress-up step meanwhile.
    main->nextFrame();
    auto show = std::make_shared<GameStep13>();
    // The main clip takes a share in the show, because the local pointer ends with this method
    // while its listener must live on.
    main->keepShowStep(show);
    show->play(*main);
}

void GameStep12::dispose() {
    m_eventMap.removeAllListener();
}

void GameStep13::play(MovieClip& main) {
    m_main = &main;
    auto* pet = main.find<Sprite>("pet");
    if ((m_btnReplay = main.find<Sprite>("btnReplay")))
        m_eventMap.addListener(*m_btnReplay, PointerEvent::CLICK, {this, &GameStep13::__replayHandler});
    if (pet) {
        const double place = pet->x();
        // A bicycle placed at 300 starts at -700 and slides back to 300 within a second.
        pet->setX(place - ENTRY_DISTANCE);
        runtime().tweens().to(*pet, ENTRY_TIME, {{Property::X, place}});
    }
}

void GameStep13::__replayHandler() {
    dispose();
    // STAY makes the number the target itself, so 0 leads to the title and not to a step relative
    // to this one.
    API::eventListener().send(GameType::NEXT_GAME, 0, std::string(BusEvent::STAY));
    MusicController::getInstance().playSound(MusicNameDefined::btn_click, 1);
}

void GameStep13::dispose() {
    m_eventMap.removeAllListener();
}

} // namespace brimlo
