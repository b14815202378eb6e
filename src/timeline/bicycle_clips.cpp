/*
 * Ties library names to clip classes that choose their own frame from the game's state.
 * bindBicycleClips() registers one factory per name; a clip made by such a factory carries a
 * script on frame 1, and that script stops the clip and, where a choice applies, jumps to the
 * chosen frame. The choosers read shared state when the script runs, not when the name is bound.
 */
#include "timeline/bicycle_clips.h"

#include "runtime/runtime.h"
#include "runtime/timeline/library.h"
#include "timeline/hit_box.h"
#include "webgame/game_root.h"
#include "webgame/state/data_vo.h"

#include <array>

namespace brimlo {

namespace {

/// Clips with one frame per bicycle model: body and fender holders, part holders with an inner part
/// clip, the model picture and the race bicycle with its check points.
constexpr std::array MODEL_CLIPS{"元件8_202",  "元件7副本2_246",  "元件6copia2_324", "BicycleTyres",
                                 "_copia_181", "元件10copia_780", "元件85_625"};
constexpr std::array BODY_CLIPS{"元件11_203", "元件12_206", "元件19_208",
                                "元件14_211", "元件15_214", "元件16_217"};
constexpr std::string_view RIDER_CLIP = "Symbol34_624";
constexpr std::string_view TYRE_HOLDER_CLIP = "Symbol163_474";
constexpr std::string_view BICYCLE_WHEEL_CLIP = "元件5copia2_199";
constexpr std::string_view LOOSE_WHEEL_CLIP = "元件5_569";
/// One wheel of the racing bicycle, turned by the ride.
constexpr std::string_view RACE_WHEEL_CLIP = "RaceWheel";
constexpr int TYRE_PART = 6;

// The chooser is a template argument, so the factory lambda captures nothing and each chooser gets
// its own instantiation.
template <auto Choice>
void bindChooser(Library& library, std::string_view name) {
    library.bind(std::string(name), [] { return std::make_shared<ChosenFrameClip>(Choice); });
}

} // namespace

ChosenFrameClip::ChosenFrameClip(FrameChoice choice) {
    addFrameScript(1, [this, choice = std::move(choice)] {
        stop();
        gotoAndStop(choice());
    });
}

int ChosenFrameClip::chosenModel() {
    return DataVo::instance().petNo;
}

int ChosenFrameClip::chosenRider() {
    const GameRoot* root = GameRoot::instance();
    // Rider 1 is the fallback while there is no game root to ask.
    return root ? root->choosemodel : 1;
}

int ChosenFrameClip::chosenTyreHolderFrame() {
    const DataVo& game = DataVo::instance();
    // The shift skips the empty frame: a stored tyre 1 shows frame 2, and a stored 3 shows frame
    // 4.
    return game.curFrameArr[game.petNo][TYRE_PART] + 1;
}

int ChosenFrameClip::chosenWheel() {
    return DataVo::instance().bikeWheelIndex;
}

WheelClip::WheelClip(bool showsChosenWheel) {
    addFrameScript(1, [this, showsChosenWheel] {
        stop();
        setHandCursor(false);
        // Without the chosen wheel the clip simply stays where stop() left it, on frame 1, until
        // other code moves it.
        if (showsChosenWheel)
            gotoAndStop(ChosenFrameClip::chosenWheel());
    });
}

void bindBicycleClips() {
    Library& library = runtime().library();
    for (const char* name : MODEL_CLIPS)
        bindChooser<&ChosenFrameClip::chosenModel>(library, name);
    bindChooser<&ChosenFrameClip::chosenRider>(library, RIDER_CLIP);
    bindChooser<&ChosenFrameClip::chosenTyreHolderFrame>(library, TYRE_HOLDER_CLIP);
    library.bind(std::string(BICYCLE_WHEEL_CLIP), [] { return std::make_shared<WheelClip>(true); });
    library.bind(std::string(LOOSE_WHEEL_CLIP), [] { return std::make_shared<WheelClip>(false); });
    library.bind(std::string(RACE_WHEEL_CLIP), [] { return std::make_shared<WheelClip>(true); });
    for (const char* name : BODY_CLIPS)
        library.bind<BicycleBody>(name);
    library.bind<HitBox>(std::string(HitBox::LIBRARY_NAME));
}

} // namespace brimlo
