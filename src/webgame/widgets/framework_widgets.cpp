/*
 * Registers the two widget classes with the runtime's library, each under the name of the clip it
 * stands for.
 */
#include "webgame/widgets/framework_widgets.h"

#include "runtime/runtime.h"
#include "runtime/timeline/library.h"
#include "webgame/widgets/progress_bar.h"
#include "webgame/widgets/slider.h"

namespace brimlo {

void bindFrameworkWidgets() {
    Library& library = runtime().library();
    library.bind<Slider>("Slider");
    library.bind<ProgressBar>("ProgressBar");
}

} // namespace brimlo
