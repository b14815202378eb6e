// How the game and the drive tool begin and end.
#pragma once

#include "app/options.h"

#include <functional>

namespace brimlo {

class Runtime;

/// Calls `body` with the options and returns the exit status. A failure is one line on standard error.
int runProgram(const ProgramInfo& program, int argc, const char* const* argv,
               const std::function<void(const Options&)>& body);

/// Throws `AssetError`, naming the remedy, when the game's assets are not at `assets`.
void requireAssets(const std::filesystem::path& assets);

/// Starts the game on a fresh runtime.
void launch(Runtime& runtime, const Options& options);

} // namespace brimlo
