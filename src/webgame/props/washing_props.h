// The tools of the wash screens, which stand in for the pointer: sponge, shower and towel, and the dryer.
// A step moves a tool with the pointer and tells it whether the pointer counts as pressed.
#pragma once

#include "runtime/timeline/movie_clip.h"
#include "webgame/bus/game_step.h"

#include <vector>

namespace brimlo {

/// Counts the strokes of its moves while pressed, and squelches on every third.
class Sponge : public MovieClip, public IDispose {
public:
    static constexpr std::string_view LIBRARY_NAME = "Sponge";
    static constexpr std::string_view SOUND = "sponge";
    static constexpr int STROKES_A_SOUND = 3;

    Sponge();

    void setIsMouseDown(bool down) { m_isMouseDown = down; }
    void dispose() override;

private:
    void onCreate() override;
    void onFrame();

    int m_num = 0;
    Point m_last;
    bool m_isMouseDown = false;
};

/// Its spray `b` fades in while pressed and out when released, and the hiss follows it.
class Shower : public MovieClip, public IDispose {
public:
    static constexpr std::string_view LIBRARY_NAME = "Shower";
    static constexpr std::string_view musicName = "shower";
    static constexpr double FADE_STEP = 0.1;

    Shower();

    void setIsMouseDown(bool down) { m_isDown = down; }
    /// Whether the spray's drawn shape covers the stage point.
    bool wash(Point stagePoint) const;
    /// Where the spray can reach on the stage.
    Rect sprayBounds() const;
    /// Only a spray at full strength washes.
    bool canWash() const;
    void dispose() override;

private:
    void onCreate() override;
    void onDiscard() override;
    void onFrame();
    DisplayObject* spray() const { return find("b"); }
    void prepareSpray(MovieClip& water);

    bool m_isDown = false;
    bool m_disposed = false;
    /// How far a frame of the spray is made ready for the screen and the wash test.
    enum class Readiness { None, Drawn, HitTested };

    std::vector<Readiness> m_sprayPrepared; ///< by frame of the spray, from its first
};

/// The swing that the towel and the dryer share: the frame rests once the swing has slowed down.
class Swing {
public:
    static constexpr double PULL = 0.1;
    static constexpr double CARRY = 0.4;
    static constexpr double RESTING_SPEED = 10;

    void start(double x) { m_position = x; }
    /// Follows `x` twice a frame; true when the swing has slowed below its resting speed.
    bool follow(double x);

private:
    double m_position = 0;
    double m_speed = 0;
};

/// Wipes over the bicycle, and rubs audibly while it moves over it.
class Towel : public MovieClip, public IDispose {
public:
    static constexpr std::string_view LIBRARY_NAME = "Towel";
    static constexpr std::string_view SOUND = "towel";
    static constexpr int FRAMES_A_SOUND = 5;

    Towel();

    void setIsMouseDown(bool down) { m_isMouseDown = down; }
    /// Whether the towel is over the bicycle.
    void setHasTest(bool over) { m_hasTest = over; }
    void dispose() override;

private:
    void onCreate() override;
    void onFrame();

    int m_num = 0;
    Swing m_swing;
    Point m_last;
    bool m_isMouseDown = false;
    bool m_hasTest = false;
};

/// Blows while pressed: its hum rises and falls with the press.
class Dryer : public MovieClip, public IDispose {
public:
    static constexpr std::string_view LIBRARY_NAME = "Dryer";
    static constexpr std::string_view SOUND = "dryer";
    static constexpr double VOLUME_STEP = 0.2;

    Dryer();

    void setIsMouseDown(bool down) { m_isMouseDown = down; }
    void dispose() override;

private:
    void onCreate() override;
    void onFrame();

    Swing m_swing;
    double m_volNum = 0;
    bool m_isMouseDown = false;
    bool m_disposed = false;
};

void bindWashingProps();

} // namespace brimlo
