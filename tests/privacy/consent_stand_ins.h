// What the popup and viewer tests put in place of the consent engine and the consent side of the facade.
// Every definition is weak, so that the real ones take over wherever they are linked.
#pragma once

#include "privacy/script/consent_engine.h"
#include "runtime/timeline/movie_clip.h"

#include <string>
#include <vector>

namespace brimlo::testing_privacy {

/// The lists that the stand-in engine was asked to run: onStart lists as they are, presses after "press:".
std::vector<std::string>& ranLists();
/// The menu buttons that the stand-in facade hands out; null until a test sets them.
std::shared_ptr<MovieClip>& privacyButton();
std::shared_ptr<MovieClip>& consentButton();

/// An engine whose host does nothing; it is the current one while it lives.
struct StandInEngine {
    StandInEngine();
    ~StandInEngine();

    std::unique_ptr<consent::EngineHost> host;
    std::unique_ptr<consent::ConsentEngine> engine;
};

} // namespace brimlo::testing_privacy
