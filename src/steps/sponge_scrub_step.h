// The sponge screen: the child scrubs the bicycle, foam grows under the sponge, and Next comes once the
// sponge has passed over enough of the bicycle's hit boxes.
#pragma once

#include "steps/abstract_game_step.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brimlo {

class DisplayObject;
class Sponge;
class Sprite;

class GameStep2 : public GoldEffectGameStep {
public:
    static constexpr double GOAL_SHARE = 0.8;
    /// Each box entered counts this much towards the goal.
    static constexpr int BOX_WORTH = 2;
    static constexpr int FRAMES_A_SCRUB_SOUND = 30;

    void play(MovieClip& main) override;
    void dispose() override;

    /// The origins of every model's hit boxes in the foam layer's coordinates, in the form of the foam point
    /// table; also written to the trace.
    std::string traceAllBubble();

    int goal() const { return m_boxLen; }
    int count() const { return m_boxIndex; }

protected:
    int standardTime() const override { return 40; }

    std::vector<std::shared_ptr<DisplayObject>> m_boxList;
    Sprite* m_blankMC = nullptr;

private:
    void onFrame();
    void addBubble(Point stagePoint);
    void testEnd();

    /// Where the last bubble went: a sponge held still scrubs nothing, and would otherwise pile up a bubble
    /// a frame for as long as it rests there.
    std::optional<Point> m_lastBubble;
    /// Where the pointer last looked for a box to scrub and found none.
    std::optional<Point> m_noBoxAt;
    DisplayObject* m_gr = nullptr;
    Sponge* m_sponge = nullptr;
    int m_boxLen = 0;
    int m_boxIndex = 0;
    int _sfxDelay = 0;
    bool m_done = false;
};

} // namespace brimlo
