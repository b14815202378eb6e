// A run on placeholder clips of the consent and privacy screens, with a stand-in consent engine.
#pragma once

#include "privacy/consent_stand_ins.h"
#include "privacy/privacy_clips.h"
#include "runtime/display/stage.h"
#include "runtime/timeline/library.h"
#include "support/test_run.h"

namespace brimlo {

inline std::filesystem::path privacyArt() {
    return std::filesystem::path(__FILE__).parent_path() / "fixture";
}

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

    TestRun run{privacyArt(), dataDir.path()};
    testing_privacy::StandInEngine engine;
};

} // namespace brimlo
