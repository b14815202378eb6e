// The dialog above the game with two faces: "leave the game?" on the Back key, and "go on" after a pause.
#pragma once

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

class GameMain;
class Stage;

class LeaveUi : public MovieClip {
public:
    static constexpr std::string_view LIBRARY_NAME = "LeaveUi";
    static constexpr std::string_view EVENT_RESUME_OPEN = "LEAVEUI_RESUME_OPEN";
    static constexpr std::string_view EVENT_LEAVE_OPEN = "LEAVEUI_LEAVE_OPEN";
    static constexpr std::string_view EVENT_RESUME_CLOSE = "LEAVEUI_RESUME_CLOSE";
    static constexpr std::string_view EVENT_LEAVE_CLOSE = "LEAVEUI_LEAVE_CLOSE";
    /// The size for which the two faces are drawn.
    static constexpr int REFERENCE_WIDTH = 800;
    static constexpr int REFERENCE_HEIGHT = 480;

    /// A size of 0 follows from the other one, or from the stage's width when both are 0.
    static std::shared_ptr<LeaveUi> make(Stage& stage, GameMain& owner, int uiWidth = 0, int uiHeight = 0);
    LeaveUi(Stage& stage, GameMain& owner, int uiWidth, int uiHeight);

    bool resumeOn() const { return m_resumeOn; }
    bool backgroundMode() const { return m_backgroundMode; }
    int uiWidth() const { return m_width; }
    int uiHeight() const { return m_height; }

private:
    void onCreate() override;
    void onAddedToStage();
    void onRemovedFromStage();
    void onDeactivate();
    void onActivate() { m_backgroundMode = false; }
    void onExiting();
    void onKey(KeyEvent& event);

    void putOnTop();
    void showLeave();
    void resume();
    void leave();
    void close();
    void placeHouseBanner();
    void showAdvertBanner(bool visible);

    Stage& m_stage;
    GameMain& m_owner;
    int m_width = 0;
    int m_height = 0;
    bool m_resumeOn = false;
    bool m_backgroundMode = false;
    /// The leave dialog took the place of the resume dialog, whose sound is still off.
    bool m_replacedResume = false;
};

} // namespace brimlo
