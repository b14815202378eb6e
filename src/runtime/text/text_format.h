// How a stretch of text looks. An attribute that is not set leaves the text as it was.
#pragma once

#include "runtime/core/color_transform.h"

#include <optional>
#include <string>
#include <string_view>

namespace brimlo {

/// Left and right are the sides of the box, whichever way the script runs.
enum class TextAlign { Left, Center, Right };

/// Knows "left", "center" and "right".
std::optional<TextAlign> textAlignNamed(std::string_view name);

struct TextFormat {
    static constexpr std::string_view DEFAULT_FONT = "Comfortaa";
    static constexpr std::string_view SANS_FONT = "_sans"; ///< the system's plain sans-serif
    static constexpr double DEFAULT_SIZE = 12;

    std::optional<std::string> font{};
    std::optional<double> size{}; ///< in the field's own units; a size below 1 is drawn as 1
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<bool> underline{};
    std::optional<Rgb> color{};
    std::optional<TextAlign> align{}; ///< a line follows its first character
    std::optional<std::string> url{}; ///< makes the text a link, unless empty

    /// Every attribute set: small, plain, black and to the left.
    static TextFormat standard();

    bool operator==(const TextFormat&) const = default;
    /// This format with the attributes that `changes` has set.
    TextFormat with(const TextFormat& changes) const;
};

} // namespace brimlo
