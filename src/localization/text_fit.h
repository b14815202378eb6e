// Shrinks a text field's font until its text fits the box and a number of lines.
#pragma once

#include "runtime/text/text_field.h"

namespace brimlo {

struct FitRequest {
    int maxLine = 1;
    double firstSize = TextFormat::DEFAULT_SIZE;
    /// Widths are multiplied by it, for screens that squeeze the stage sideways.
    double widthFactor = 1;
};

/// The horizontal scale of the field on the screen over its vertical scale.
double screenScaleRatio(const DisplayObject& field);
/// 1.1 on a screen that squeezes text to 75 or 80 per cent of its height, else 1.
double widthFactorFor(double scaleRatio);

/// Tries `firstSize`, then one point less at a time, at most a hundred times less. The field is left
/// showing `text` in `format` at the size that fitted, with line breaks put in at spaces; its default
/// format becomes that format.
void fitText(TextField& field, std::string_view text, TextFormat format, const FitRequest& request);

/// How many lines the field's text takes in its box when it is broken at spaces, which the field then
/// shows; 1000 more when a word alone is too wide. The count stops once it passes `limit`, and the field
/// then shows the text as far as it was counted.
int countLines(TextField& field, std::string_view text, double widthFactor,
               int limit = std::numeric_limits<int>::max());

} // namespace brimlo
