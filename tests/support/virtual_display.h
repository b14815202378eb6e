// A virtual X display of its own, with the real mouse and keys of xdotool and pictures of the whole screen.
#pragma once

#include "runtime/core/geometry.h"
#include "support/process.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace brimlo {

/// The program of that name on the PATH, if there is one.
inline std::optional<std::filesystem::path> findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path program = std::filesystem::path(folder) / name;
        if (!folder.empty() && ::access(program.c_str(), X_OK) == 0)
            return program;
    }
    return std::nullopt;
}

/// A picture of the screen, pixel by pixel.
struct ScreenPicture {
    static constexpr std::uint32_t RGB = 0xFFFFFF;
    /// Colours closer than this in every channel count as alike, as two renderings of one picture are.
    static constexpr int ALIKE = 24;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    static ScreenPicture load(const std::filesystem::path& png) {
        cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
        ScreenPicture picture = of(image);
        cairo_surface_destroy(image);
        return picture;
    }
    /// The pixels of a Cairo image, with no alpha.
    static ScreenPicture of(cairo_surface_t* image) {
        ScreenPicture picture;
        if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
            cairo_surface_flush(image);
            picture.width = cairo_image_surface_get_width(image);
            picture.height = cairo_image_surface_get_height(image);
            const int stride = cairo_image_surface_get_stride(image);
            const unsigned char* data = cairo_image_surface_get_data(image);
            for (int y = 0; y < picture.height; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
                for (int x = 0; x < picture.width; ++x)
                    picture.pixels.push_back(row[x] & RGB);
            }
        }
        return picture;
    }

    /// The part of the picture that begins at `left`, `top`.
    ScreenPicture part(int left, int top, int partWidth, int partHeight) const {
        ScreenPicture cut{partWidth, partHeight, {}};
        for (int y = top; y < top + partHeight && y < height; ++y)
            for (int x = left; x < left + partWidth && x < width; ++x)
                cut.pixels.push_back(pixels[std::size_t(y) * width + x]);
        return cut;
    }

    /// The share of pixels, 0 to 1, that are not the colour of the first one.
    double coloured() const {
        if (pixels.empty())
            return 0;
        return double(std::ranges::count_if(pixels,
                                            [this](std::uint32_t pixel) { return pixel != pixels[0]; })) /
               double(pixels.size());
    }
    static bool alike(std::uint32_t one, std::uint32_t other) {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(int((one >> shift) & 0xFF) - int((other >> shift) & 0xFF)) >= ALIKE)
                return false;
        return true;
    }
    /// The share of pixels, 0 to 1, that differ from `other`'s; all of them when the sizes differ.
    double differenceFrom(const ScreenPicture& other) const {
        if (pixels.empty() || pixels.size() != other.pixels.size())
            return 1;
        std::size_t differing = 0;
        for (std::size_t pixel = 0; pixel < pixels.size(); ++pixel)
            differing += !alike(pixels[pixel], other.pixels[pixel]);
        return double(differing) / double(pixels.size());
    }
};

/// Xvfb on the first free display, for as long as this object lives.
class VirtualDisplay {
public:
    static constexpr std::string_view SCREEN = "1600x1000x24";

    /// Both programs are there.
    static bool available() { return findProgram("Xvfb") && findProgram("xdotool"); }

    // Every xdotool and import run is a client of its own; without -noreset the server starts over each
    // time its last client leaves, and drops whoever was connecting just then.
    VirtualDisplay()
        : m_server(findProgram("Xvfb").value_or("Xvfb"),
                   {"-displayfd", "1", "-screen", "0", std::string(SCREEN), "-nolisten", "tcp", "-noreset"}) {
        // Xvfb writes the number of the display it took once it is ready for clients.
        if (const auto number = m_server.readLine())
            m_name = ":" + *number;
    }

    /// Such as ":1"; empty when the server did not start.
    const std::string& name() const { return m_name; }
    /// The environment entry that puts a program on this display.
    std::string variable() const { return "DISPLAY=" + m_name; }

    /// Runs a tool on this display to its end.
    Process::Ending run(const std::string& tool, const std::vector<std::string>& arguments) const {
        Process process(findProgram(tool).value_or(tool), arguments, {variable()});
        return process.finish();
    }

    /// The first window whose title is `title`, if one is shown.
    std::optional<std::string> window(const std::string& title) const {
        const Process::Ending found =
            run("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
        std::istringstream ids(found.output);
        std::string id;
        if (found.status == 0 && ids >> id)
            return id;
        return std::nullopt;
    }

    /// Where the top left corner of `window` lies on the screen.
    std::optional<Point> origin(const std::string& window) const {
        const Process::Ending geometry = run("xdotool", {"getwindowgeometry", "--shell", window});
        std::istringstream lines(geometry.output);
        std::optional<double> x;
        std::optional<double> y;
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("X="))
                x = std::stod(line.substr(2));
            if (line.starts_with("Y="))
                y = std::stod(line.substr(2));
        }
        if (geometry.status != 0 || !x || !y)
            return std::nullopt;
        return Point{*x, *y};
    }

    /// A real click of the first button at `point` inside `window`.
    bool click(const std::string& window, Point point) const {
        return run("xdotool", {"mousemove", "--window", window, std::to_string(int(point.x)),
                               std::to_string(int(point.y)), "click", "1"})
                   .status == 0;
    }

    /// A real press and release of the key `name`, as xdotool names keys, with `window` in focus.
    bool key(const std::string& window, const std::string& name) const {
        return run("xdotool", {"windowfocus", window, "key", name}).status == 0;
    }

    /// The whole screen, saved as a PNG at `file` and read back; empty when it could not be taken.
    ScreenPicture shoot(const std::filesystem::path& file) const {
        run("import", {"-display", m_name, "-window", "root", "png:" + file.string()});
        return ScreenPicture::load(file);
    }

private:
    Process m_server;
    std::string m_name;
};

} // namespace brimlo
