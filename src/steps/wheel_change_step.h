// The wheel change: the wrench held on the hub loosens the old wheels, the child drags them into the rack,
// they drop in, and the panel of new wheels slides in. The main clip's wheel gallery takes it from there.
#pragma once

#include "steps/abstract_game_step.h"

#include <memory>

namespace brimlo {

class DragHelp;
class HintBox;

class GameStep8 : public GoldEffectGameStep {
public:
    static constexpr int FRAMES_A_SOUND = 16;
    static constexpr int BAR_TOTAL = 3;
    static constexpr double PANEL_SHOWN_X = 350;
    static constexpr Milliseconds PANEL_SLIDE{500};

    GameStep8();
    ~GameStep8() override;

    void play(MovieClip& main) override;
    void dispose() override;

protected:
    int standardTime() const override { return 30; }

private:
    void onPress();
    void onTurn();
    void onRelease();
    void stopTurning();
    void offerOldWheel();
    void onDrop(bool hit);
    void onWheelGone();
    void advanceBar();

    HintBox* m_hint = nullptr;
    Sprite* m_bowl1 = nullptr;
    MovieClip* m_wheelTool = nullptr;
    Sprite* m_showIndexMC = nullptr;
    Sprite* m_oldWheel = nullptr;
    Sprite* m_bowl2 = nullptr;
    Sprite* m_tip1 = nullptr;
    Sprite* m_tip2 = nullptr;
    MovieClip* m_wheelDropMC = nullptr;
    Sprite* m_wheelPanel = nullptr;
    std::unique_ptr<DragHelp> m_drag;
    int m_sounds = 0;
};

} // namespace brimlo
