// The five close-up scenes of the tube repair, one a frame of the repair clip: pull the nail, sand the
// spot, squeeze on glue, spread it, and press on the patch. Each scene reports its progress and its end.
#pragma once

#include "runtime/core/geometry.h"
#include "webgame/bus/game_step.h"
#include "webgame/pointer/event_map.h"

#include <functional>

namespace brimlo {

class MovieClip;
class Sprite;

class RepairScene : public IGameStep {
public:
    struct Reports {
        std::function<void()> change;   ///< one unit of the repair bar
        std::function<void()> complete; ///< the scene is done
    };

    explicit RepairScene(int units) : m_units(units) {}

    void report(Reports reports) { m_reports = std::move(reports); }
    /// Every scene takes off all that it put on.
    void dispose() override;

    int units() const { return m_units; }

protected:
    /// Sends the units that `share` of the scene's work has earned, never more than the scene's own.
    void progressTo(double share);
    /// The scene's remaining units, then its end.
    void finish();
    /// From a press until it is let go: `work` on every frame of `clock`, and `done` once the finger lifts.
    void workWhileHeld(EventDispatcher& clock, const Handler& work, const Handler& done);
    void stopWorking(EventDispatcher& clock, const Handler& work, const Handler& done);
    /// The tool follows the finger, with its origin on it, and swings.
    static void carry(Sprite& tool, bool centred = true);
    static void putDown();
    static Point origin(const Sprite& clip);

    EventMap m_eventMap;
    MovieClip* m_scene = nullptr;

private:
    Reports m_reports;
    int m_units;
    int m_sent = 0;
};

/// Pliers pull the nail: a press with the pliers' tip on the nail's head.
class GameStep6_1 : public RepairScene {
public:
    GameStep6_1() : RepairScene(1) {}
    void play(MovieClip& stepMC) override;

private:
    void onPress();
    void onNailOut();

    MovieClip* m_pliers = nullptr;
    MovieClip* m_indexMC = nullptr;
};

/// Sandpaper rubbed quickly over the spot roughens it.
class GameStep6_2 : public RepairScene {
public:
    /// Moves of this many pixels a frame or less do not sand.
    static constexpr double LEAST_RUB = 5;
    static constexpr int FRAMES_A_RUB = 4;

    GameStep6_2() : RepairScene(4) {}
    void play(MovieClip& stepMC) override;

private:
    void onPress();
    void onFrame();
    void onRelease();

    Sprite* m_handsTool = nullptr;
    MovieClip* m_bowl = nullptr;
    Point m_last;
};

/// A scene of a tool in the hand, the spot it works on, and the animation of its work there.
class ToolOnSpotScene : public RepairScene {
protected:
    using RepairScene::RepairScene;

    /// Finds the three and lets the tool ride under the finger; false when the scene lacks one.
    bool takeTool(MovieClip& stepMC);

    Sprite* m_bowl = nullptr;
    Sprite* m_hands = nullptr;
    MovieClip* m_toolMovie = nullptr;
};

/// The glue tube held on the spot squeezes out glue; letting go starts the squeeze again.
class GameStep6_3 : public ToolOnSpotScene {
public:
    GameStep6_3() : ToolOnSpotScene(4) {}
    void play(MovieClip& stepMC) override;

private:
    void onPress();
    void onFrame();
    void onRelease();
};

/// The spreader, moved over the glue while pressed, spreads it.
class GameStep6_4 : public ToolOnSpotScene {
public:
    static constexpr int FRAMES_A_STROKE = 4;

    GameStep6_4() : ToolOnSpotScene(3) {}
    void play(MovieClip& stepMC) override;

private:
    void onPress();
    void onFrame();
    void onRelease();
};

/// The patch is laid on the spot and rubbed down.
class GameStep6_5 : public RepairScene {
public:
    /// A drop nearer than this to the spot places the patch.
    static constexpr double PLACING_DISTANCE = 40;
    static constexpr double LEAST_RUB = 2;
    static constexpr int RUBBED_ENOUGH = 500;

    GameStep6_5() : RepairScene(2) {}
    void play(MovieClip& stepMC) override;

private:
    void onPickUp();
    void onDrop();
    void onRubStart();
    void onRub();
    void onRubEnd();

    Sprite* m_patch = nullptr;
    Sprite* m_placed = nullptr;
    Sprite* m_bowl = nullptr;
    Sprite* m_hands = nullptr;
    Point m_start;
    Point m_last;
    int m_rubbed = 0;
};

} // namespace brimlo
