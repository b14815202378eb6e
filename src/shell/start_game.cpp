/*
 * Ties library clip names to their C++ classes and then places the GameMain clip on the stage,
 * which sets the game going. The binding is split between direct calls for single classes and
 * helpers that each belong to another module. A clip class that is to be made from the library
 * needs its binding here or in one of those helpers.
 */
#include "shell/start_game.h"

#include "ads/rate_us_btn.h"
#include "crosspromotion/banner_placeholder.h"
#include "localization/language_picker_host.h"
#include "privacy/privacy_clips.h"
#include "runtime/runtime.h"
#include "runtime/timeline/library.h"
#include "shell/game_main.h"
#include "shell/no_network.h"
#include "timeline/bicycle_clips.h"
#include "timeline/caption_clip.h"
#include "timeline/main_timeline.h"
#include "timeline/screen_parts.h"
#include "timeline/tool_board.h"
#include "webgame/props/bicycle_pump.h"
#include "webgame/props/foam_pieces.h"
#include "webgame/props/washing_props.h"
#include "webgame/widgets/framework_widgets.h"
#include "webgame/widgets/skip_step_panel.h"
#include "webgame/widgets/state_widgets.h"
#include "webgame/widgets/step_buttons.h"

namespace brimlo {

namespace {

/// Every clip that has a class of its own is made as that class, wherever a timeline places it.
void bindClipClasses(Library& library) {
    library.bind<GameMain>(std::string(GameMain::LIBRARY_NAME));
    library.bind<MainTimeline>(std::string(MainTimeline::LIBRARY_NAME));
    library.bind<NNetworkDialog>(std::string(NNetworkDialog::LIBRARY_NAME));
    library.bind<SkipStepPanel>(std::string(SkipStepPanel::LIBRARY_NAME));
    library.bind<SkipBtn>(std::string(SkipBtn::LIBRARY_NAME));
    library.bind<BtnMoreGame>(std::string(BtnMoreGame::LIBRARY_NAME));
    library.bind<MidLoading>(std::string(MidLoading::LIBRARY_NAME));
    library.bind<HintBox>(std::string(HintBox::LIBRARY_NAME));
    library.bind<RateUsBtn>(std::string(RateUsBtn::LIBRARY_NAME));
    // These helpers are not handed `library`, unlike bindPrivacyClips() below, so they have to
    // find the library themselves.
    bindFrameworkWidgets();
    bindStateWidgets();
    bindLanguagePickerHost();
    bindCaptionClips();
    bindScreenParts();
    bindToolBoards();
    bindBicycleClips();
    bindFoamPieces();
    bindWashingProps();
    bindBicyclePump();
    bindPrivacyClips(library);
    library.bind<BannerPlaceholder>(std::string(BannerPlaceholder::LIBRARY_NAME));
}

} // namespace

void startGame(Runtime& runtime) {
    // The bindings come first because the next line already asks the library for a clip by name,
    // and clips placed within it need their classes known too.
    bindClipClasses(runtime.library());
    runtime.library().place<GameMain>(runtime.stage(), GameMain::LIBRARY_NAME, "root");
}

} // namespace brimlo
