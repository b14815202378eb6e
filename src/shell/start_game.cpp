#include "shell/start_game.h"

#include "runtime/runtime.h"
#include "runtime/timeline/library.h"
#include "shell/sample_scene.h"

namespace brimlo {

void startGame(Runtime& runtime) {
    runtime.library().place<SampleScene>(runtime.stage(), "SampleScene", "root");
}

} // namespace brimlo
