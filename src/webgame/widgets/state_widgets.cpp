/*
 * Binds the two widget classes to their clip names in the runtime's library, which therefore has
 * to exist already.
 */
#include "webgame/widgets/state_widgets.h"

#include "runtime/runtime.h"
#include "runtime/timeline/library.h"
#include "webgame/widgets/gold_txt_mc.h"
#include "webgame/widgets/music_button.h"

namespace brimlo {

void bindStateWidgets() {
    Library& library = runtime().library();
    library.bind<MusicButton>("MusicButton");
    library.bind<GoldTxtMC>("GoldTxtMC");
}

} // namespace brimlo
