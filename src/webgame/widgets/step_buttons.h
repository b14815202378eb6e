// Small clips that the screens place: the more-games button, the loader between steps and the hint box.
#pragma once

#include "runtime/timeline/movie_clip.h"

#include <any>
#include <optional>
#include <string>

namespace brimlo {

/// Asks for the more-games screen; also stands as the Replay button, whose step adds its own handler.
class BtnMoreGame : public MovieClip {
public:
    static constexpr std::string_view LIBRARY_NAME = "BtnMoreGame";

private:
    void onCreate() override;
};

/// A loader that, once its animation has run, sends a bus event from its button.
class MidLoading : public MovieClip {
public:
    static constexpr std::string_view LIBRARY_NAME = "MidLoading";

    void start(std::any data, std::optional<std::string> dataType, std::string eventType);

private:
    void onLoaded();
    void onNext();

    std::any m_data;
    std::optional<std::string> m_dataType;
    std::string m_eventType;
};

/// Shows the hint animation of a label; a tap on it near its end plays it again, unless the tap is for what
/// the hint lies on.
class HintBox : public MovieClip {
public:
    static constexpr std::string_view LIBRARY_NAME = "HintBox";
    /// A tap restarts the hint only within this many frames of its end.
    static constexpr int REPLAY_WINDOW = 10;

    HintBox();

    void showHintLabel(std::string_view label);
    void hide() { setVisible(false); }

private:
    void onCreate() override;
    /// Whether `press` lands on the hint where nothing but the screen lies beneath it.
    bool liesOnlyOnTheScreen(const PointerEvent& press) const;
    void onPress(PointerEvent& press);

    std::weak_ptr<MovieClip> m_animation;
};

} // namespace brimlo
