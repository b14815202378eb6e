/*
 * Turns alignment names into values and lays one partial format over another. Laying changes over
 * a complete format, such as the standard one, gives a complete format again.
 */
#include "runtime/text/text_format.h"

namespace brimlo {

std::optional<TextAlign> textAlignNamed(std::string_view name) {
    if (name == "left")
        return TextAlign::Left;
    if (name == "center")
        return TextAlign::Center;
    if (name == "right")
        return TextAlign::Right;
    return std::nullopt;
}

TextFormat TextFormat::standard() {
    return {.font = std::string(DEFAULT_FONT),
            .size = DEFAULT_SIZE,
            .bold = false,
            .italic = false,
            .underline = false,
            .color = 0,
            .align = TextAlign::Left,
            .url = ""};
}

TextFormat TextFormat::with(const TextFormat& changes) const {
    // Taking a pointer to a member lets one lambda serve attributes of different types. It asks
    // whether the attribute is set, not what it holds, so a `bold` of false or an empty `url` in
    // `changes` still replaces the old value.
    const auto pick = [&](auto attribute) {
        return changes.*attribute ? changes.*attribute : this->*attribute;
    };
    return {.font = pick(&TextFormat::font),
            .size = pick(&TextFormat::size),
            .bold = pick(&TextFormat::bold),
            .italic = pick(&TextFormat::italic),
            .underline = pick(&TextFormat::underline),
            .color = pick(&TextFormat::color),
            .align = pick(&TextFormat::align),
            .url = pick(&TextFormat::url)};
}

} // namespace brimlo
