// brimlo-render: draws a frame of a library clip, or a contact sheet of its frames, into a PNG file.
#include "host/assets_folder.h"
#include "host/headless_host.h"
#include "runtime/render/image_codec.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/library.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <fstream>
#include <iostream>

namespace brimlo {
namespace {

constexpr Argb PAPER = 0xFFD8E4EE; ///< shows white art as well as dark art
// Limits the pictures of one row taken together; the margins beside them come on top.
constexpr double SHEET_WIDTH = 1800;
constexpr double SHEET_MARGIN = 8;
// Height of the strip above each picture on a sheet, which holds its frame number.
constexpr double NUMBER_HEIGHT = 20;

// The command line's settings, with defaults for options that are not given. A sheet ignores
// `frame`, and `every` counts only on a sheet.
struct Job {
    std::string clip;
    std::string file;
    int frame = 1;
    int every = 1;
    double scale = 1;
    bool sheet = false;
    bool list = false;
    std::vector<std::string> children; ///< "path=frame", where a frame of "@" follows the drawn frame; a
                                       ///< frame that lacks the path is drawn as it is
};

/// Stops the clip on `frame`, and each named child on the frame the job gives it.
void show(const Job& job, MovieClip& clip, int frame) {
    // The clip goes first, since its frame decides which children the paths below can find.
    clip.gotoAndStop(frame);
    for (const std::string& setting : job.children) {
        const auto equals = setting.find('=');
        if (equals == std::string::npos)
            throw std::runtime_error("--child wants path=frame, not " + setting);
        const std::string path = setting.substr(0, equals);
        const std::string value = setting.substr(equals + 1);
        // Frames may differ in their children: a frame without this one is drawn as it is.
        int childFrame = frame;
        if (value != "@" &&
            (std::from_chars(value.data(), value.data() + value.size(), childFrame).ec != std::errc{}))
            throw std::runtime_error("--child wants a frame number or @, not " + setting);
        // The cast gives null both for a path not found and for a child that is no MovieClip;
        // either is passed over.
        if (auto* child = dynamic_cast<MovieClip*>(clip.find(path)))
            child->gotoAndStop(childFrame);
    }
}

// With 10 frames and every = 4 a sheet takes 1, 5 and 9. The step must be at least 1 or the loop
// would not end; the option's range check sees to that.
std::vector<int> framesOf(const Job& job, const MovieClip& clip) {
    if (!job.sheet)
        return {job.frame};
    std::vector<int> frames;
    for (int frame = 1; frame <= clip.totalFrames(); frame += job.every)
        frames.push_back(frame);
    return frames;
}

// Unites the bounds of all drawn frames, so that every picture gets the same size and origin and
// the clip does not shift between cells. It leaves the clip on the last frame. Empty bounds throw
// here, before render() divides by the width.
Rect boundsOver(const Job& job, const std::vector<int>& frames, MovieClip& clip) {
    Rect all;
    for (const int frame : frames) {
        show(job, clip, frame);
        all = all.united(clip.bounds());
    }
    if (all.empty())
        throw std::runtime_error(clip.className() + " shows nothing");
    return all;
}

void drawNumber(BitmapData& sheet, int number, Point corner) {
    const auto label = std::make_shared<TextField>();
    label->setText(std::to_string(number));
    sheet.draw(*label, Matrix::translation(corner.x, corner.y));
}

BitmapData render(const Job& job) {
    const auto clip = runtime().library().make(job.clip);
    const std::vector<int> frames = framesOf(job, *clip);
    const Rect bounds = boundsOver(job, frames, *clip);

    const int count = int(frames.size());
    // Aims at a roughly square sheet: 24 frames of 100 by 150 give sqrt(24 * 1.5) = 6 columns and
    // 4 rows, 600 by 600. The clamp keeps at least one column and no more than there are frames.
    const int columns = std::clamp(int(std::ceil(std::sqrt(count * bounds.height / bounds.width))), 1, count);
    const int rows = (count + columns - 1) / columns;
    // A sheet may shrink the asked scale but never raises it: 6 columns of width 100 allow 1800 /
    // 6 / 100 = 3, so 4 becomes 3 and 1 stays 1.
    const double scale = job.sheet ? std::min(job.scale, SHEET_WIDTH / columns / bounds.width) : job.scale;
    const Rect picture = Matrix::scaling(scale, scale).apply(bounds).roundedOut();
    const Point inset = job.sheet ? Point{SHEET_MARGIN, NUMBER_HEIGHT} : Point{};
    const Point cell{picture.width + 2 * inset.x, picture.height + inset.y};

    BitmapData image(int(columns * cell.x), int(rows * cell.y), false, PAPER);
    for (int index = 0; const int frame : frames) {
        const auto [row, column] = std::div(index++, columns);
        const Point corner{column * cell.x, row * cell.y};
        // Bounds seldom start at the clip's own origin. With picture.x = -50 and an inset of 8 the
        // origin lands at 58, which puts the left edge at 8.
        const Point origin = corner + inset - Point{picture.x, picture.y};
        // Needed again, because measuring the bounds left the clip on another frame.
        show(job, *clip, frame);
        image.draw(*clip, {scale, 0, 0, scale, origin.x, origin.y});
        if (job.sheet)
            drawNumber(image, frame, corner);
    }
    return image;
}

void carryOut(const Job& job) {
    // No game code runs, so nothing is ever written to the data folder.
    HeadlessHost host(std::filesystem::temp_directory_path(), {.language = "en"});
    // Comes after the host, whose platform it uses, and so is destroyed before it. render()
    // reaches the library through runtime(), so this must exist by then.
    Runtime run(host.platform(), assetsFolder());
    if (job.list) {
        for (const std::string& name : run.library().names())
            std::cout << name << '\n';
        return;
    }
    // The file is the second positional argument, so this also catches a missing clip name.
    if (job.file.empty())
        throw std::runtime_error("name a clip and a PNG file, or see --help");
    // Drawn and encoded before the file is opened: opening truncates it, so a failed render leaves
    // an existing picture alone.
    const std::string png = encodePng(render(job));
    // The flush brings out write errors, such as a full disk, before the stream is tested.
    if (!(std::ofstream(job.file, std::ios::binary) << png << std::flush))
        throw std::runtime_error("cannot write " + job.file);
}

// Binds the options to the fields of `job` by reference, so the job must live until parsing is
// over.
void describeOptions(CLI::App& app, Job& job) {
    constexpr int MOST_FRAMES = 100000;
    app.add_option("clip", job.clip, "The clip's library name");
    app.add_option("file", job.file, "The PNG file to write");
    app.add_option("--frame", job.frame, "The frame to draw; by default the first");
    app.add_flag("--sheet", job.sheet, "Draw all frames side by side");
    app.add_option("--every", job.every, "On a sheet, only every Nth frame")
        ->check(CLI::Range(1, MOST_FRAMES));
    app.add_option("--scale", job.scale, "Pixels per stage unit")->check(CLI::Range(0.01, 16.0));
    app.add_flag("--list", job.list, "Print the names of all clips");
    app.add_option("--child", job.children,
                   "Stop a child clip on a frame: path=N, or path=@ for the drawn frame");
}

} // namespace
} // namespace brimlo

int main(int argc, char** argv) try {
    CLI::App app("Draws a library clip into a PNG file.", "brimlo-render");
    brimlo::Job job;
    brimlo::describeOptions(app, job);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }
    brimlo::carryOut(job);
} catch (const std::exception& error) {
    std::cerr << "brimlo-render: " << error.what() << '\n';
    return EXIT_FAILURE;
}
