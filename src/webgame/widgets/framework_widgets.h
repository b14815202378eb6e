// Ties the framework's widget classes to their clips in the art library; the shell calls it at start-up.
#pragma once

namespace brimlo {

/// "Slider" becomes a `Slider` and "ProgressBar" a `ProgressBar`, wherever a timeline places them.
void bindFrameworkWidgets();

} // namespace brimlo
