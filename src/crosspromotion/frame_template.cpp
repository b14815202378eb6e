#include "crosspromotion/frame_template.h"

#include <charconv>

namespace brimlo {

namespace {

constexpr double WHOLE = 100; ///< percent
/// Beyond this many percent a place or a scale means nothing more.
constexpr double FAR_PERCENT = 10000;

/// How far the frame moves from the design's left or top edge for an alignment word.
double alignedShift(std::string_view align, std::string_view middleWord, std::string_view farWord,
                    double designLength, double fillPercent) {
    const double spare = designLength * (WHOLE - fillPercent) / WHOLE;
    if (align == middleWord)
        return spare * 0.5;
    return align == farWord ? spare : 0;
}

/// Colours may come as "0xRRGGBB".
std::optional<double> parsedNumber(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        std::uint32_t colour = 0;
        const auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), colour, 16);
        if (error != std::errc{} || end != text.data() + text.size())
            return std::nullopt;
        return double(colour);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

double numberIn(const Json& object, std::string_view key, double fallback) {
    if (!object.is_object())
        return fallback;
    const auto found = object.find(key);
    if (found == object.end())
        return fallback;
    if (found->is_number()) {
        const double value = found->get<double>();
        return std::isfinite(value) ? value : fallback;
    }
    if (found->is_string())
        return parsedNumber(found->get_ref<const std::string&>()).value_or(fallback);
    return fallback;
}

double numberIn(const Json& object, std::string_view key, double fallback, double least, double most) {
    return std::clamp(numberIn(object, key, fallback), least, most);
}

std::string textIn(const Json& object, std::string_view key, std::string_view fallback) {
    if (!object.is_object())
        return std::string(fallback);
    const auto found = object.find(key);
    if (found == object.end() || found->is_null() || found->is_structured())
        return std::string(fallback);
    return found->is_string() ? found->get<std::string>() : toJsonText(*found);
}

FrameLayout FrameLayout::of(const Json& frameTemplate) {
    const double fillWidth = numberIn(frameTemplate, "fill_width", WHOLE, 0, WHOLE);
    const double fillHeight = numberIn(frameTemplate, "fill_height", WHOLE, 0, WHOLE);
    FrameLayout layout;
    layout.width = int(DESIGN_WIDTH * fillWidth / WHOLE);
    layout.height = int(DESIGN_HEIGHT * fillHeight / WHOLE);
    layout.creative = {
        numberIn(frameTemplate, "x_offset", 0, -DESIGN_WIDTH, DESIGN_WIDTH) + FRAME_BORDER +
            alignedShift(textIn(frameTemplate, "x_align"), "center", "right", DESIGN_WIDTH, fillWidth),
        numberIn(frameTemplate, "y_offset", 0, -DESIGN_HEIGHT, DESIGN_HEIGHT) + FRAME_BORDER +
            alignedShift(textIn(frameTemplate, "y_align"), "center", "bottom", DESIGN_HEIGHT, fillHeight)};
    layout.frame = {layout.creative.x - FRAME_BORDER, layout.creative.y - FRAME_BORDER};
    // Without a place of its own the close button takes the frame's top right corner.
    // The button is kept on the screen later on, so a point far off only needs to stay a number.
    layout.closeCentre =
        layout.inFrame(numberIn(frameTemplate, "btn_close_x", WHOLE, -FAR_PERCENT, FAR_PERCENT),
                       numberIn(frameTemplate, "btn_close_y", 0, -FAR_PERCENT, FAR_PERCENT));
    // The button's shown size is held to what a child can see and hit when its picture is known.
    if (const double scale = numberIn(frameTemplate, "btn_close_scale", 0, -FAR_PERCENT, FAR_PERCENT);
        scale != 0)
        layout.closeScale = std::abs(scale) / WHOLE;
    layout.bgColor = Rgb(std::clamp(numberIn(frameTemplate, "bg_color", 0), 0.0, double(0xFFFFFF)));
    layout.bgAlpha = std::clamp(numberIn(frameTemplate, "bg_alpha", WHOLE) / WHOLE, 0.0, 1.0);
    return layout;
}

Point keepInDesign(Point centre, double width, double height) {
    const auto keep = [](double middle, double length, double designLength) {
        const double half = std::min(length, designLength) / 2;
        return std::clamp(middle, half, designLength - half);
    };
    return {keep(centre.x, width, FrameLayout::DESIGN_WIDTH),
            keep(centre.y, height, FrameLayout::DESIGN_HEIGHT)};
}

} // namespace brimlo
