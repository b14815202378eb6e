/*
 * Opens an SDL window and lets Cairo paint into it. A frame goes from `canvas`, which wraps the
 * memory to paint in, to `present`, which brings the changed areas to the screen. If the window's
 * pixel format is one that Cairo can write, painting goes straight into the window surface;
 * otherwise it goes into a back buffer that `present` copies over. SDL video must be running
 * before a window is created.
 */
#include "host/window.h"

#include <SDL.h>
#include <cairo.h>

#include <stdexcept>

namespace brimlo {

namespace {

// The same layout as `CAIRO_FORMAT_RGB24`, 32 bits with the top 8 unused; the two must change
// together.
constexpr Uint32 CAIRO_PIXELS = SDL_PIXELFORMAT_XRGB8888;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Left to itself, SDL settles for an off-screen driver, and the game would run where nobody sees it.
const char* usableDrivers() {
    // SDL tries the names in the order listed, so X11 comes first even under Wayland.
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

SDL_Rect toPixels(const Rect& area) {
    const Rect whole = area.roundedOut();
    return {int(whole.x), int(whole.y), int(whole.width), int(whole.height)};
}

} // namespace

Window::Video::Video() {
    // The driver hint has to be set before the initialisation that reads it. The others keep
    // touches from arriving a second time as mouse events, let the click that focuses the window
    // count as a click too, and leave the screen saver working.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, usableDrivers());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // Copied first, because shutting SDL down may clear the message. The destructor does not
        // run after a throwing constructor, hence the `SDL_Quit` here.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("no display (" + reason +
                                 "); start the game on a desktop, set DISPLAY, or use brimlo-drive");
    }
    // Presenting through OpenGL can triple the memory, but Wayland has no other way.
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "wayland")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL 2 may switch text input on by itself when video starts.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

void Window::Release::operator()(SDL_Cursor* cursor) const {
    SDL_FreeCursor(cursor);
}

void Window::Release::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void Window::Release::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

Window::Window(const std::string& title, std::optional<Screen> size)
    : m_hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    // With no size given, the window fills the first display's desktop; the stage size remains as
    // the fallback if the bounds cannot be read.
    SDL_Rect area{0, 0, Stage::WIDTH, Stage::HEIGHT};
    if (size)
        area = {0, 0, size->width, size->height};
    else
        SDL_GetDisplayBounds(0, &area);
    const Uint32 mode = size ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w,
                                    area.h, mode | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_window)
        fail("cannot open a window");
}

Screen Window::screen() const {
    // The surface is measured in pixels, which on a high-density display can differ from the
    // window size that `fractionAt` uses.
    const SDL_Surface& surface = windowSurface();
    return {.width = surface.w, .height = surface.h};
}

bool Window::minimized() const {
    return (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

Point Window::fractionAt(int x, int y) const {
    int width = 1;
    int height = 1;
    // Mouse positions come in window units, so they are divided by the window size: x 100 in a
    // window 400 wide gives 0.25.
    SDL_GetWindowSize(m_window.get(), &width, &height);
    return {double(x) / width, double(y) / height};
}

Surface Window::canvas() {
    const SDL_Surface& surface = paintableSurface();
    // Cairo borrows this memory without copying it, so the canvas must not be used once the window
    // has been resized.
    return Surface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface.pixels),
                                                       CAIRO_FORMAT_RGB24, surface.w, surface.h,
                                                       surface.pitch));
}

void Window::present(const std::vector<Rect>& areas) {
    if (areas.empty())
        return;
    std::vector<SDL_Rect> rects(areas.size());
    std::ranges::transform(areas, rects.begin(), toPixels);
    if (m_backBuffer) {
        // Each rectangle is copied because `SDL_BlitSurface` writes the clipped result back into
        // its destination argument, and `rects` is needed unchanged below.
        for (SDL_Rect rect : rects)
            SDL_BlitSurface(m_backBuffer.get(), &rect, &windowSurface(), &rect);
    }
    SDL_UpdateWindowSurfaceRects(m_window.get(), rects.data(), int(rects.size()));
}

void Window::setCursor(Cursor cursor) {
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    // A hidden cursor also gets the default shape; the next line is what hides it.
    SDL_SetCursor(cursor == Cursor::Hand ? m_hand.get() : SDL_GetDefaultCursor());
    SDL_ShowCursor(cursor == Cursor::Hidden ? SDL_DISABLE : SDL_ENABLE);
}

SDL_Surface& Window::windowSurface() const {
    // Asked for anew each time, since SDL owns the surface and a resize invalidates it.
    SDL_Surface* surface = SDL_GetWindowSurface(m_window.get());
    if (!surface)
        fail("cannot draw in the window");
    return *surface;
}

SDL_Surface& Window::paintableSurface() {
    SDL_Surface& surface = windowSurface();
    if (surface.format->format == CAIRO_PIXELS) {
        // Dropping the buffer also tells `present` that there is nothing to copy.
        m_backBuffer.reset();
        return surface;
    }
    // Kept between frames while the size stays the same, so areas that are not repainted hold
    // their earlier pixels.
    if (!m_backBuffer || m_backBuffer->w != surface.w || m_backBuffer->h != surface.h)
        m_backBuffer.reset(SDL_CreateRGBSurfaceWithFormat(0, surface.w, surface.h,
                                                          SDL_BITSPERPIXEL(CAIRO_PIXELS), CAIRO_PIXELS));
    if (!m_backBuffer)
        fail("cannot draw in the window");
    return *m_backBuffer;
}

} // namespace brimlo
