// The race: a choice of three roads, and the ride, in which the child steers the bicycle up and down past the
// obstacles to the finish; touching one glows red and starts the ride again.
#pragma once

#include "steps/abstract_game_step.h"
#include "webgame/effects/glow_help.h"

#include <map>
#include <vector>

namespace brimlo {

class Event;
class PointerEvent;

/// Three cards, easy to hard; every level is open.
class GameStep9 : public GoldEffectGameStep {
public:
    static constexpr int LEVEL_COUNT = 3;

    void play(MovieClip& main) override;

protected:
    int standardTime() const override { return 20; }
    CostList getCostList() const override { return {0, 0, 0}; }

private:
    void choose(int level);
};

class GameStep10 : public GoldEffectGameStep {
public:
    /// The base ride step and the steering step, in pixels a frame.
    static constexpr double GAP = 7.5;
    static constexpr double UP_DOWN_GAP = 10;
    /// The ride speeds up by this much every frame.
    static constexpr double SPEED_UP = 0.01;
    static constexpr Point START{620, 9.35};
    /// Key codes of the up and down arrows, under which the controls keep their state.
    static constexpr int UP_KEY = 38;
    static constexpr int DOWN_KEY = 40;
    static constexpr int HELD = 1;
    static constexpr int RELEASED = 2;
    static constexpr int CHECK_POINTS = 5;

    struct Level {
        const char* road;
        double startX;
        double stopX;
        double width;
        int top;
        int bottom;
        double flag;
        int standardTime;
    };
    static const Level& level(int selectRace);

    void play(MovieClip& main) override;
    void dispose() override;

protected:
    int standardTime() const override;

private:
    void startRide();
    void onCountdownEnd();
    void listenToControls(bool listening);
    void onControlPress(PointerEvent& event);
    void onFingerUp(PointerEvent& event);
    void hold(int key, bool held);
    void onFrame();
    bool hitsObstacle() const;
    void crash();
    void finish();
    void turnWheels(double distance);
    void putTurningWheels();

    const Level* m_level = nullptr;
    MovieClip* m_road = nullptr;
    MovieClip* m_showMC = nullptr;
    MovieClip* m_runProgress = nullptr;
    Sprite* m_up_ctrl = nullptr;
    Sprite* m_down_ctrl = nullptr;
    MovieClip* winFx = nullptr;
    double m_speedNum = 0;
    bool m_riding = false;
    /// Which control each finger holds, so that the finger's release anywhere lets it go.
    std::map<int, int> m_heldBy;
    std::vector<Sprite*> m_wheels;
    GlowHelp m_glow;
    bool m_disposed = false;
};

} // namespace brimlo
