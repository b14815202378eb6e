// The desktop window: pixels for Cairo to paint on, and the mouse cursor over them.
#pragma once

#include "platform/device.h"
#include "runtime/display/pointer.h"
#include "runtime/render/cairo_handles.h"

#include <optional>
#include <vector>

struct SDL_Cursor;
struct SDL_Surface;
struct SDL_Window;

namespace brimlo {

class Window {
public:
    /// Full screen without a `size`. Throws an error that names the remedy when there is no display.
    Window(const std::string& title, std::optional<Screen> size);

    /// The size in real pixels, which on a dense display exceeds the size that was asked for.
    Screen screen() const;
    bool minimized() const;
    /// A mouse position as fractions of the width and the height.
    Point fractionAt(int x, int y) const;

    /// Valid until events are next taken. It holds the last picture unless the window changed its size.
    Surface canvas();
    /// Shows these areas of the canvas.
    void present(const std::vector<Rect>& areas);
    void setCursor(Cursor cursor);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    struct Release {
        void operator()(SDL_Cursor* cursor) const;
        void operator()(SDL_Surface* surface) const;
        void operator()(SDL_Window* window) const;
    };

    SDL_Surface& windowSurface() const;
    SDL_Surface& paintableSurface();

    Video m_video;
    std::unique_ptr<SDL_Window, Release> m_window;
    std::unique_ptr<SDL_Surface, Release> m_backBuffer; ///< only where Cairo cannot paint the window's pixels
    std::unique_ptr<SDL_Cursor, Release> m_hand;
    Cursor m_cursor = Cursor::Arrow;
};

} // namespace brimlo
