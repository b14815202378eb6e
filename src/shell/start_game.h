// The one way from a host into the game.
#pragma once

namespace brimlo {

class Runtime;

/// Binds the clip classes and puts the document object, named "root", on the stage. Throws `AssetError`
/// for missing or broken art.
void startGame(Runtime& runtime);

} // namespace brimlo
