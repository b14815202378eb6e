// The tube repair: five close-up scenes in a row on one screen, under one progress bar of 14 units; Next
// comes when the patch is on.
#pragma once

#include "steps/abstract_game_step.h"

#include <functional>
#include <memory>
#include <vector>

namespace brimlo {

class RepairScene;

class GameStep6 : public GoldEffectGameStep {
public:
    static constexpr int BAR_TOTAL = 14;

    GameStep6();
    ~GameStep6() override;

    void play(MovieClip& main) override;
    void dispose() override;

    int scene() const;

protected:
    int standardTime() const override { return 50; }

private:
    void startScene(int number);
    void endScene();
    void onChange();
    void onComplete();

    MovieClip* m_stepMC = nullptr;
    std::shared_ptr<RepairScene> m_currentStep;
    std::vector<std::function<std::shared_ptr<RepairScene>()>> m_clzList;
};

} // namespace brimlo
