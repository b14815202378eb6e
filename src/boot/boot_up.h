// The start gate: nothing of the game starts until the player's consent is settled.
#pragma once

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

/// Added by the document to itself; it finishes on a later frame and then sends `CONSENT_ACQUIRE`.
class BootUp : public MovieClip {
public:
    static constexpr std::string_view CONSENT_ACQUIRE = "CONSENT_ACQUIRE";
    /// The settings button that `addConfigBtn` adds.
    static constexpr std::string_view CONFIG_BUTTON_CLIP = "BtnConfigMc";

    /// Makes the gate once; later calls return the same one.
    static BootUp& init();
    /// Throws "Call init method first" before `init`.
    static BootUp& instance();

    /// Throws "Instantiate with init() first" unless called by `init`.
    explicit BootUp(int key);

    /// False until consent is settled for the first time; then true for the run.
    bool isInit() const { return m_isInit; }
    /// Adds one more privacy settings button to `holder`.
    void addConfigBtn(Sprite& holder);

private:
    void onEnterFrame();
    void finish();

    bool m_isInit = false;
};

} // namespace brimlo
