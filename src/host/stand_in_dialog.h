// The on-screen part of the phone stand-ins: a sheet that plainly says what it stands in for, and two
// buttons.
#pragma once

#include "runtime/core/geometry.h"
#include "runtime/core/owner.h"

#include <functional>
#include <memory>
#include <string>

namespace brimlo {

class MovieClip;

struct StandInTexts {
    std::string badge;
    std::string title;
    std::string body;
    std::string accept;
    std::string refuse;
};

/// Puts the clip on top of the stage at `at`, under `instanceName`; the first press on either button takes
/// it away and answers once.
void showStandInDialog(const Owner& owner, std::string_view clipName, std::string instanceName, Point at,
                       const StandInTexts& texts, std::function<void(bool accepted)> answered);

} // namespace brimlo
