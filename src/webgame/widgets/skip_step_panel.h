// The step-jump panel that drops from the top, with one picture button for each activity.
#pragma once

#include "runtime/timeline/movie_clip.h"
#include "webgame/bus/game_step.h"

#include <memory>
#include <vector>

namespace brimlo {

class SkipStepPanel : public MovieClip {
public:
    static constexpr std::string_view LIBRARY_NAME = "SkipStepPanel";
    /// The panel's top while it is hidden above the stage.
    static constexpr double HIDDEN_Y = -673;
    /// How far below the top of the stage the shown panel's bottom edge would stand, were it that tall.
    static constexpr double SHOWN_DROP = 200;

    /// The step that the button named `name` jumps to: "p9" is step 10, "p12" step 12. 0 for no button.
    static int stepOf(std::string_view name);

    bool isShow() const { return m_isShow; }
    void show();
    void hide();

private:
    void onCreate() override;
    void onRemovedFromStage();
    void onButton(PointerEvent& event);
    void slideTo(double y);

    bool m_isShow = false;
    std::vector<std::unique_ptr<IDispose>> m_disposables;
};

/// The round button that opens and closes its sibling "skipPanel".
class SkipBtn : public MovieClip {
public:
    static constexpr std::string_view LIBRARY_NAME = "SkipBtn";

private:
    void onCreate() override;
    void onClick();
};

} // namespace brimlo
