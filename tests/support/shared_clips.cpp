// The tests start the game hundreds of times over the same art: each start after the first takes the
// clips already read, unless a file of the folder has changed since.
#include "runtime/timeline/clip_files.h"

namespace {

[[maybe_unused]] const bool SHARED = (brimlo::shareClipFilesWithinProcess(true), true);

} // namespace
