// A clip as it was authored, shared by all its instances. docs/art.md describes the files.
#pragma once

#include "runtime/text/text_field.h"
#include "runtime/timeline/track.h"

#include <filesystem>
#include <map>
#include <set>
#include <variant>

namespace brimlo {

struct ClipDefinition;

struct PictureContent {
    std::filesystem::path file;
};

struct FlipbookContent {
    /// One for each frame from the layer's first; an empty path shows nothing.
    std::shared_ptr<const std::vector<std::filesystem::path>> files;
};

struct ClipContent {
    std::shared_ptr<const ClipDefinition> definition;
    int frame = 1;
    bool stopped = false;
};

struct TextContent {
    double width = 0;
    double height = 0;
    TextFormat format;
    TextOutline outline;
    bool wrap = false;
    std::string text;
};

struct FigureContent {
    Rect area;
    bool ellipse = false;
    Rgb color = 0;
    double cornerRadius = 0;
};

/// The frames from `first` to `last`, inclusive.
struct Span {
    static constexpr int OPEN_END = std::numeric_limits<int>::max();

    int first = 1;
    int last = OPEN_END;
};

/// One instance: what it shows, when it stands and how it moves.
struct Layer {
    using Content = std::variant<PictureContent, FlipbookContent, ClipContent, TextContent, FigureContent>;

    std::string name;
    Content content;
    int firstFrame = 1; ///< where its pictures begin
    std::vector<Span> spans;
    std::map<Property, Track<double>> tracks;
    Track<ColorTransform> tint;
    std::optional<std::size_t> mask; ///< the index of another layer

    bool standsOn(int frame) const {
        return std::ranges::any_of(spans,
                                   [frame](Span span) { return span.first <= frame && frame <= span.last; });
    }
};

struct ClipDefinition {
    std::string name; ///< empty for a clip that is written in place
    bool button = false;
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;
    bool stopsEverywhere = false;
    std::set<int> stops;
    std::map<int, int> loops; ///< from a loop's last frame to its first
    std::vector<Layer> layers;

    bool stopsOn(int frame) const { return stopsEverywhere || stops.contains(frame); }

    int frameAfter(int frame) const {
        const auto loop = loops.find(frame);
        return loop != loops.end() ? loop->second : frame % frames + 1;
    }
};

} // namespace brimlo
