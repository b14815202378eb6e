#include "app/launch_picture.h"

#include "host/window.h"
#include "runtime/display/stage.h"
#include "runtime/render/cairo_handles.h"
#include "runtime/render/svg_image.h"

namespace brimlo {

namespace {

/// The preloader's own backdrop: the one picture under everything it shows.
const std::filesystem::path BACKDROP = "art/preloader/backdrop.svg";

} // namespace

void paintLaunchPicture(cairo_surface_t* canvas, const std::filesystem::path& assets) {
    const SvgImage backdrop(assets / BACKDROP);
    const Context context = makeContext(canvas);
    cairo_scale(context.get(), cairo_image_surface_get_width(canvas) / double(Stage::WIDTH),
                cairo_image_surface_get_height(canvas) / double(Stage::HEIGHT));
    backdrop.draw(context.get(), 1);
    cairo_surface_flush(canvas);
}

void showLaunchPicture(Window& window, const std::filesystem::path& assets) {
    const Surface canvas = window.canvas();
    paintLaunchPicture(canvas.get(), assets);
    const Screen screen = window.screen();
    window.present({Rect{0, 0, double(screen.width), double(screen.height)}});
}

} // namespace brimlo
