// A run on the clips of the consent and privacy screens, with a consent engine that draws nothing.
#pragma once

#include "privacy/privacy_clips.h"
#include "privacy/quiet_engine.h"
#include "runtime/display/stage.h"
#include "runtime/timeline/library.h"
#include "support/test_run.h"

namespace brimlo {

struct PrivacyRun : TestData {
    PrivacyRun() { bindPrivacyClips(run.runtime.library()); }

    Stage& stage() { return run.runtime.stage(); }

    /// Puts a new element on the stage, as the engine puts it into the popup.
    template <class T>
    T& place(Point at = {}) {
        auto element = std::make_shared<T>();
        element->setPosition(at);
        return stage().addChild(element);
    }

    TestRun run{assetsFolder(), dataDir.path()};
    testing_privacy::StandInEngine engine;
};

} // namespace brimlo
