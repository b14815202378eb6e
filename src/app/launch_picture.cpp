#include "app/launch_picture.h"

#include "host/window.h"
#include "runtime/display/stage.h"
#include "runtime/render/cairo_handles.h"
#include "runtime/render/svg_image.h"

#include <algorithm>

namespace brimlo {

namespace {

/// The preloader's own backdrop: the one picture under everything it shows.
const std::filesystem::path BACKDROP = "art/preloader/backdrop.svg";

} // namespace

void paintLaunchPicture(cairo_surface_t* canvas, const std::filesystem::path& assets) {
    const SvgImage backdrop(assets / BACKDROP);
    const int width = cairo_image_surface_get_width(canvas);
    const int height = cairo_image_surface_get_height(canvas);
    // On a screen twice the stage's size or more, the picture is drawn at about the stage's size and
    // enlarged: it is up for a moment only, and drawing every pixel of a large screen would hold it back.
    const int enlargement = std::max(1, width / Stage::WIDTH);
    const Surface drawn = enlargement == 1 ? Surface(cairo_surface_reference(canvas))
                                           : makeImage((width + enlargement - 1) / enlargement,
                                                       (height + enlargement - 1) / enlargement);
    {
        const Context context = makeContext(drawn.get());
        cairo_scale(context.get(), double(width) / enlargement / Stage::WIDTH,
                    double(height) / enlargement / Stage::HEIGHT);
        backdrop.draw(context.get(), 1);
    }
    if (enlargement > 1)
        blit(makeContext(canvas).get(), drawn.get(), Matrix::scaling(enlargement, enlargement));
    cairo_surface_flush(canvas);
}

void showLaunchPicture(Window& window, const std::filesystem::path& assets) {
    const Surface canvas = window.canvas();
    paintLaunchPicture(canvas.get(), assets);
    const Screen screen = window.screen();
    window.present({Rect{0, 0, double(screen.width), double(screen.height)}});
}

} // namespace brimlo
