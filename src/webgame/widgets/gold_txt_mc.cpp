/*
 * Shows the stored gold, read afresh at creation and at each `FRESH_GOLD` event, which carries no
 * amount itself.
 */
#include "webgame/widgets/gold_txt_mc.h"

#include "runtime/text/text_field.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/state/so_data.h"

#include <string>

namespace brimlo {

void GoldTxtMC::onCreate() {
    API::eventListener().add(GameType::FRESH_GOLD, {this, &GoldTxtMC::refresh});
    addListener(Event::REMOVED_FROM_STAGE, {this, &GoldTxtMC::leaveStage});
    refresh();
}

void GoldTxtMC::refresh() {
    child<TextField>("txtGold").setText(std::to_string(SOData::myGoldNum()));
}

void GoldTxtMC::leaveStage() {
    // The dispatcher is shared, so the counter must take itself off it, or it would still be
    // called after leaving the stage.
    API::eventListener().remove(GameType::FRESH_GOLD, {this, &GoldTxtMC::refresh});
    removeListener(Event::REMOVED_FROM_STAGE, {this, &GoldTxtMC::leaveStage});
}

} // namespace brimlo
