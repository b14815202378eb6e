// The picture a phone shows the moment the game is opened, before anything of it has loaded. Here it is
// the preloader's backdrop, so that the preloader comes up over the same garden and the child sees no jump.
#pragma once

#include <cairo.h>

#include <filesystem>

namespace brimlo {

class Window;

/// Paints the preloader's backdrop over the whole of `canvas`, stretched as the stage is stretched over it.
/// Throws `AssetError` when the picture is missing or broken, as the preloader would.
void paintLaunchPicture(cairo_surface_t* canvas, const std::filesystem::path& assets);

/// Paints the launch picture in the window and shows it at once.
void showLaunchPicture(Window& window, const std::filesystem::path& assets);

} // namespace brimlo
