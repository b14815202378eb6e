/*
 * Turns the one content key of a layer into the matching alternative of `Layer::Content`.
 * `readLayerContent` picks the key and hands its value to the reader for that kind; the readers of
 * clips and figures also take further keys from the layer itself. Keys that do not suit the kind,
 * such as `radius` beside an ellipse, are not asked for, so that `finish` on the layer's fields
 * can refuse them.
 */
#include "runtime/timeline/layer_content_reader.h"

namespace brimlo {
namespace {

namespace fs = std::filesystem;

constexpr int MOST_FRAMES = 100'000;
constexpr std::array CONTENT_KEYS{"picture", "pictures", "clip", "button", "text", "rect", "ellipse"};

fs::path readPath(const Json& json, const ClipContext& context) {
    // `hasFile` expects the normal form: "../icons/a.png" in the folder "ui/menu" becomes
    // "ui/icons/a.png".
    fs::path file = (context.folder / asText(json)).lexically_normal();
    if (!context.hasFile(file))
        throw FormatError("there is no picture " + file.string());
    return file;
}

FlipbookContent readFlipbook(const Json& json, const ClipContext& context) {
    // A `Flipbook` clamps its page to the last index, which needs at least one file.
    if (asList(json).empty())
        throwExpected("at least one picture", json);
    auto files = std::make_shared<std::vector<fs::path>>();
    for (const Json& entry : json)
        files->push_back(entry.is_null() ? fs::path() : readPath(entry, context));
    return {files};
}

ClipContent readChildClip(const Json& json, Fields& layer, const ClipContext& context) {
    // A string names a definition that the context looks up; any other value is read as a clip
    // defined on the spot.
    ClipContent content{json.is_string() ? context.clipNamed(asText(json))
                                         : std::make_shared<ClipDefinition>(readClip(json, context))};
    if (const Json* frame = layer.find("frame"))
        content.frame = asFrameOf(*content.definition, *frame);
    // `asFrameOf` does not compare with the clip's length, so frame 12 of a clip with 10 frames
    // gets past it and is caught here.
    if (content.frame > content.definition->frames)
        throw FormatError("its clip has no frame " + std::to_string(content.frame));
    content.stopped = layer.get("stopped", asFlag).value_or(false);
    return content;
}

TextAlign asAlignment(const Json& json) {
    const auto align = textAlignNamed(asText(json));
    if (!align)
        throwExpected("left, center or right", json);
    return *align;
}

TextOutline asOutline(const Json& json) {
    Fields fields(json);
    TextOutline outline;
    outline.color = asColor(fields.require("color"));
    outline.width = asNumber(fields.require("width"));
    fields.finish();
    return outline;
}

TextContent readText(const Json& json) {
    Fields fields(json);
    TextContent content;
    content.width = asNumber(fields.require("width"));
    content.height = asNumber(fields.require("height"));
    content.format.size = fields.get("size", asNumber);
    content.format.color = fields.get("color", asColor);
    content.format.align = fields.get("align", asAlignment);
    content.format.bold = fields.get("bold", asFlag);
    content.outline = fields.get("outline", asOutline).value_or(TextOutline{});
    content.wrap = fields.get("wrap", asFlag).value_or(false);
    content.text = fields.get("text", asText).value_or("");
    fields.finish();
    return content;
}

FigureContent readFigure(const Json& json, bool ellipse, Fields& layer) {
    asList(json, 4, "[x, y, width, height]");
    return {.area = {asNumber(json[0]), asNumber(json[1]), asNumber(json[2]), asNumber(json[3])},
            .ellipse = ellipse,
            .color = layer.get("color", asColor).value_or(0),
            .cornerRadius = ellipse ? 0 : layer.get("radius", asNumber).value_or(0)};
}

} // namespace

Layer::Content readLayerContent(Fields& layer, const ClipContext& context) {
    // A key whose value is null still counts as given, because `find` returns null only for an
    // absent key.
    const auto given = [&](const char* key) { return layer.find(key) != nullptr; };
    if (std::ranges::count_if(CONTENT_KEYS, given) != 1)
        throw FormatError("needs exactly one of picture, pictures, clip, button, text, rect and ellipse");
    const std::string kind = *std::ranges::find_if(CONTENT_KEYS, given);
    const Json& json = layer.require(kind);

    if (kind == "picture")
        return PictureContent{readPath(json, context)};
    if (kind == "pictures")
        return readFlipbook(json, context);
    if (kind == "clip")
        return readChildClip(json, layer, context);
    // The value is put back under a `button` key, so that `readClip` can read it as a whole clip.
    if (kind == "button")
        return ClipContent{std::make_shared<ClipDefinition>(readClip(Json{{"button", json}}, context))};
    if (kind == "text")
        return readText(json);
    return readFigure(json, kind == "ellipse", layer);
}

int asFrameOf(const ClipDefinition& clip, const Json& json) {
    if (json.is_string()) {
        const auto label = clip.labels.find(asText(json));
        if (label == clip.labels.end())
            throw FormatError("there is no label " + json.dump());
        return label->second;
    }
    const double number = asNumber(json);
    // The range is checked before the cast, as a double too large for `int` has no defined
    // conversion. 3.0 passes as 3, while 0 and 2.5 are refused.
    if (number < 1 || number > MOST_FRAMES || number != std::floor(number))
        throwExpected("a frame number from 1", json);
    return int(number);
}

} // namespace brimlo
