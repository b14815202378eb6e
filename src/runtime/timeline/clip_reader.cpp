/*
 * Reads the JSON of one clip into a `ClipDefinition`, and throws a `FormatError` where it breaks
 * the rules. Button states or playback come first, because they can fix the length against which
 * later frames are checked. Each layer then adds its content, spans and motion, and may lengthen a
 * clip whose length was not stated. Names and masks are checked last, as they need the final
 * length and the spans of all layers.
 */
#include "runtime/timeline/clip_reader.h"

#include "runtime/timeline/layer_content_reader.h"
#include "runtime/timeline/simple_button.h"

#include <array>

namespace brimlo {
namespace {

using Easing = std::optional<Ease>;

/// "scale" comes first, so that "scaleX" or "scaleY" beside it wins.
constexpr auto NUMBER_PROPERTIES = std::to_array<std::pair<const char*, Property>>({
    {"x", Property::X},
    {"y", Property::Y},
    {"scale", Property::ScaleX},
    {"scale", Property::ScaleY},
    {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY},
    {"rotation", Property::Rotation},
    {"alpha", Property::Alpha},
});

Easing readEasing(Fields& fields, Easing fallback) {
    const Json* json = fields.find("ease");
    if (!json)
        return fallback;
    const std::string name = asText(*json);
    const Easing easing = easeNamed(name);
    // "hold" is passed on as an empty easing. Any other name that `easeNamed` does not know is
    // refused, so a misspelt ease cannot pass for a hold.
    if (!easing && name != "hold")
        throwExpected("the name of an ease", *json);
    return easing;
}

ColorTransform asTint(const Json& json) {
    // Null is a value of its own here: it gives a default `ColorTransform`, with no tint applied.
    if (json.is_null())
        return {};
    if (json.is_string())
        return ColorTransform::tint(asColor(json));
    asList(json, 2, "a colour, [colour, strength] or null");
    return ColorTransform::tint(asColor(json[0]), asNumber(json[1]));
}

// Adds a key only for what the JSON gives, so a property that is left out gets no key at this
// frame. A given 0 does count, since the test is on the optional and not on the number.
void readPose(Fields& fields, int frame, Easing easing, Layer& layer) {
    for (const auto& [key, property] : NUMBER_PROPERTIES) {
        if (const auto value = fields.get(key, asNumber))
            layer.tracks[property].add({frame, *value, easing});
    }
    // Has no easing, whatever the pose asks for: there is nothing between shown and hidden.
    if (const auto visible = fields.get("visible", asFlag))
        layer.tracks[Property::Visible].add({frame, double(*visible), std::nullopt});
    if (const auto tint = fields.get("tint", asTint))
        layer.tint.add({frame, *tint, easing});
}

class ClipReader {
public:
    explicit ClipReader(const ClipContext& context) : m_context(context) {}

    // Moves the clip out at the end, so it can be called only on a reader that is used up by it.
    ClipDefinition read(const Json& json) && {
        Fields fields(json);
        if (const Json* button = fields.find("button"))
            readButton(*button);
        else
            readPlayback(fields);
        if (const Json* layers = fields.find("layers"))
            readLayers(*layers);
        fields.finish();
        // Runs before `linkMasks`, which cuts down the spans of masks and could hide that two
        // layers of one name share a frame.
        checkNames();
        linkMasks();
        return std::move(m_clip);
    }

private:
    /// A clip that does not state its length grows to hold every frame that it mentions.
    int reach(int frame) {
        // With a stated length of 20, frame 25 throws. Without one, the clip grows to 25 frames.
        if (m_lengthStated && frame > m_clip.frames)
            throw FormatError("frame " + std::to_string(frame) + " is beyond the clip's last frame");
        m_clip.frames = std::max(m_clip.frames, frame);
        return frame;
    }

    int readFrame(const Json& json) { return reach(asFrameOf(m_clip, json)); }

    Span readSpan(const Json& json) {
        // A single frame is a span of its own: 4 stands for 4 to 4.
        if (!json.is_array())
            return {readFrame(json), readFrame(json)};
        asList(json, 2, "[first, last]");
        const Span span{readFrame(json[0]), readFrame(json[1])};
        if (span.last < span.first)
            throwExpected("frames in rising order", json);
        return span;
    }

    void readPlayback(Fields& fields) {
        if (const Json* frames = fields.find("frames")) {
            // Read before the length counts as stated; otherwise `reach` would refuse any number
            // above the initial 1.
            readFrame(*frames);
            m_lengthStated = true;
        }
        // Labels come before stops, loops and layers, because `asFrameOf` is handed the clip as
        // far as it has been read.
        if (const Json* labels = fields.find("labels"))
            readLabels(*labels);
        if (const Json* stops = fields.find("stops"))
            readStops(*stops);
        if (const Json* loops = fields.find("loops"))
            readLoops(*loops);
    }

    void readLabels(const Json& json) {
        if (!json.is_object())
            throwExpected("labels with their frames", json);
        for (const auto& [label, frame] : json.items()) {
            // A "note" is a remark unless it has a number, which makes it a label like the others.
            if (label != "note" || frame.is_number())
                m_clip.labels.emplace(label, readFrame(frame));
        }
    }

    void readStops(const Json& json) {
        m_clip.stopsEverywhere = json == "all";
        if (m_clip.stopsEverywhere)
            return;
        for (const Json& frame : asList(json))
            m_clip.stops.insert(readFrame(frame));
    }

    void readLoops(const Json& json) {
        for (const Json& loop : asList(json)) {
            // `asList` insists on a pair here, as `readSpan` alone would also take a single frame.
            const Span span = readSpan(asList(loop, 2, "[first, last]"));
            // Stored by the last frame, where `frameAfter` looks it up: [3, 10] makes frame 3
            // follow frame 10. Of two loops with the same end, the later one counts.
            m_clip.loops[span.last] = span.first;
        }
    }

    void readButton(const Json& json) {
        using enum SimpleButton::State;
        // The length is fixed before any state or layer is read, so a frame beyond `Down` throws
        // instead of lengthening the button.
        m_clip.button = m_clip.stopsEverywhere = m_lengthStated = true;
        m_clip.frames = int(Down);

        Fields states(json);
        const Json* over = states.find("over");
        const Json* down = states.find("down");
        // A state that is not given is covered by the one before it. With only "up", that layer
        // spans `Up` to `Down`; with "up" and "down", it ends at `Over`; with "up" and "over",
        // "over" lasts through `Down`.
        const int lastOver = int(down ? Over : Down);
        if (const Json* hit = states.find("hit"))
            readState(*hit, {}).tracks[Property::Alpha].add({1, 0, std::nullopt});
        readState(states.require("up"), {int(Up), over ? int(Up) : lastOver});
        if (over)
            readState(*over, {int(Over), lastOver});
        if (down)
            readState(*down, {int(Down), int(Down)});
        states.finish();
    }

    Layer& readState(const Json& json, Span span) {
        // A bare string is short for a picture: "a.png" is read as {"picture": "a.png"}.
        Layer& layer = readLayer(json.is_string() ? Json{{"picture", json}} : json);
        // Replaces the spans that `readLayer` found, because the state alone decides when the
        // layer stands.
        layer.spans = {span};
        return layer;
    }

    void readLayers(const Json& json) {
        int number = 0;
        for (const Json& layer : asList(json)) {
            ++number;
            try {
                readLayer(layer);
            } catch (const FormatError& error) {
                // Counted from 1. `Linker::read` puts the clip's name in front, so a message leads
                // from the clip to the layer.
                throw FormatError("layer " + std::to_string(number) + ": " + error.what());
            }
        }
    }

    Layer& readLayer(const Json& json) {
        Fields fields(json);
        Layer& layer = m_clip.layers.emplace_back();
        layer.name = fields.get("name", asText).value_or("");
        layer.content = readLayerContent(fields, m_context);
        layer.spans = readSpans(fields);
        // Spans may come in any order: [[10, 12], [3, 5]] gives 3. `readSpans` returns at least
        // one, which `min` requires.
        layer.firstFrame = std::ranges::min(layer.spans, {}, &Span::first).first;
        if (const auto* flipbook = std::get_if<FlipbookContent>(&layer.content))
            reach(layer.firstFrame + int(flipbook->files->size()) - 1);
        readMotion(fields, layer);
        if (const auto mask = fields.get("mask", asText))
            m_maskNames[m_clip.layers.size() - 1] = *mask;
        fields.finish();
        return layer;
    }

    std::vector<Span> readSpans(Fields& fields) {
        const Json* from = fields.find("from");
        const Json* to = fields.find("to");
        const Json* list = fields.find("spans");
        // "to" alone begins at frame 1.
        if (!list && to)
            return {readSpan(Json::array({from ? *from : Json(1), *to}))};
        // The end stays open and does not pass through `reach`, so such a layer does not lengthen
        // the clip.
        if (!list)
            return {Span{.first = from ? readFrame(*from) : 1}};
        if (from || to || asList(*list).empty())
            throw FormatError(R"("spans" needs at least one entry, and no "from" or "to" beside it)");
        std::vector<Span> spans;
        for (const Json& span : *list)
            spans.push_back(readSpan(span));
        return spans;
    }

    void readMotion(Fields& fields, Layer& layer) {
        // The layer's own ease is also the fallback for those of its keys that name none.
        const Easing easing = readEasing(fields, Ease::Linear);
        readPose(fields, layer.firstFrame, easing, layer);
        const Json* keys = fields.find("keys");
        if (!keys)
            return;
        int previous = 0;
        for (const Json& json : asList(*keys)) {
            Fields key(json);
            const int frame = readFrame(key.require("frame"));
            // Compares with the key before and remembers this one in a single step. Frame 3 after
            // frame 5 throws, while a repeated frame passes.
            if (frame < std::exchange(previous, frame))
                throwExpected("keys in rising order", json);
            readPose(key, frame, readEasing(key, easing), layer);
            key.finish();
        }
    }

    template <class Predicate>
    bool onAnyFrame(Predicate predicate) const {
        // Stops at the clip's last frame, which also bounds spans with an open end. The length
        // must be final by now.
        for (int frame = 1; frame <= m_clip.frames; ++frame) {
            if (predicate(frame))
                return true;
        }
        return false;
    }

    void checkNames() const {
        std::map<std::string_view, std::vector<const Layer*>> byName;
        for (const Layer& layer : m_clip.layers) {
            if (layer.name.empty())
                continue;
            // Layers may share a name as long as they take turns: spans 1 to 5 and 6 to 9 pass, 1
            // to 5 and 5 to 9 do not.
            for (const Layer* other : byName[layer.name]) {
                if (onAnyFrame([&](int frame) { return layer.standsOn(frame) && other->standsOn(frame); }))
                    throw FormatError("two layers named " + inQuotes(layer.name) + " share a frame");
            }
            byName[layer.name].push_back(&layer);
        }
    }

    std::size_t findMask(const Layer& masked, const std::string& name) const {
        for (std::size_t index = 0; index < m_clip.layers.size(); ++index) {
            const Layer& mask = m_clip.layers[index];
            const auto uncovered = [&](int frame) { return masked.standsOn(frame) && !mask.standsOn(frame); };
            // Since names can repeat, the search goes on until a layer of that name fits. Layers
            // with a mask of their own are passed over, which also keeps a layer from masking
            // itself.
            if (mask.name == name && !m_maskNames.contains(index) && !onAnyFrame(uncovered))
                return index;
        }
        throw FormatError("the mask " + inQuotes(name) +
                          " must be an unmasked layer that stands wherever the masked one does");
    }

    /// A mask with nothing to mask would be drawn, so it stands only where its masked layers do.
    void linkMasks() {
        // Gathered first and applied after the loop, because `findMask` needs the spans as they
        // were written. Were a mask cut down at once for a layer on frames 1 to 5, a second layer
        // on 8 to 10 would no longer find it.
        std::map<std::size_t, std::vector<Span>> spansInUse;
        for (const auto& [index, name] : m_maskNames) {
            Layer& masked = m_clip.layers[index];
            masked.mask = findMask(masked, name);
            std::ranges::copy(masked.spans, std::back_inserter(spansInUse[*masked.mask]));
        }
        for (auto& [index, spans] : spansInUse)
            m_clip.layers[index].spans = std::move(spans);
    }

    const ClipContext& m_context;
    ClipDefinition m_clip;
    bool m_lengthStated = false;
    std::map<std::size_t, std::string> m_maskNames; ///< by the index of the masked layer
};

} // namespace

ClipDefinition readClip(const Json& json, const ClipContext& context) {
    return ClipReader(context).read(json);
}

} // namespace brimlo
