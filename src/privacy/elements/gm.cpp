/*
 * Tints display objects through their colour transform and reads colour numbers from text. A
 * packed colour is split into channels, each channel becomes a multiplier, and the three are
 * written to the object together. The functions keep no state of their own.
 */
#include "privacy/elements/gm.h"

#include "privacy/script/consent_value.h"

#include <cmath>
#include <string>

namespace brimlo {
namespace {

constexpr int CHANNEL_MAX = 255;
constexpr double PERCENT = 100;
constexpr unsigned RED_SHIFT = 16;
constexpr unsigned GREEN_SHIFT = 8;
constexpr Rgb CHANNEL_MASK = 0xFF;
constexpr Rgb COLOR_MASK = 0xFFFFFF;
constexpr double WORD_RANGE = 4294967296.0; ///< a colour is read as an unsigned 32-bit number

} // namespace

void GM::setColorHex(DisplayObject& object, Rgb color) {
    const RgbChannels channels = HEXtoRGB(color);
    setColor(object, channels.red, channels.green, channels.blue);
}

RgbChannels GM::HEXtoRGB(Rgb color) {
    return {int(color >> RED_SHIFT & CHANNEL_MASK), int(color >> GREEN_SHIFT & CHANNEL_MASK),
            int(color & CHANNEL_MASK)};
}

void GM::setColor(DisplayObject& object, int red, int green, int blue) {
    ColorTransform transform = object.colorTransform();
    // The multipliers are assigned, so a second tint replaces the first instead of adding to it.
    transform.red.multiplier = colorHex(red);
    transform.green.multiplier = colorHex(green);
    transform.blue.multiplier = colorHex(blue);
    object.setColorTransform(transform);
}

double GM::colorHex(int value) {
    // Rounds in whole percent: 128 gives 50.196, then 50, then 0.5.
    return std::round(double(value) * PERCENT / CHANNEL_MAX) / PERCENT;
}

Rgb GM::colorNumber(std::string_view text) {
    std::string written(text);
    // The "#" form is rewritten as "0x" so that one number conversion serves both.
    if (written.starts_with('#'))
        written.replace(0, 1, "0x");
    const double number = consent::toNumber(consent::Value(written));
    if (!std::isfinite(number) || number < 0)
        return 0;
    // Wrapping comes before the cast so that a huge number fits the integer: 4294967297 becomes 1.
    // The mask then drops everything above the 24 colour bits.
    return Rgb(std::uint64_t(std::fmod(number, WORD_RANGE)) & COLOR_MASK);
}

} // namespace brimlo
