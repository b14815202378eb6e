// The towel screen: the towel follows the pointer, dries the stains it wipes over in three wipes and takes
// away the drips it touches. Next comes when the bar is full.
#pragma once

#include "steps/abstract_game_step.h"
#include "steps/wash_highlight.h"

#include <memory>
#include <optional>
#include <vector>

namespace brimlo {

class Drip;
class Towel;
class Waterstain;

class GameStep4 : public GoldEffectGameStep {
public:
    static constexpr int WASH_TIME = 3;
    /// The share of all wipes that fills the bar.
    static constexpr double GOAL_SHARE = 0.95;
    static constexpr std::string_view SPARKLE = "DrySparkle";

    void play(MovieClip& main) override;
    void dispose() override;

    std::size_t stainsLeft() const { return m_waterList.size(); }
    /// Where a stain still wet stands on the stage: the one of that number, counted round the stains left.
    std::optional<Point> stainLeft(std::size_t number) const;

protected:
    int standardTime() const override { return 22; }

private:
    void onFrame();
    void sparkleAt(const Waterstain& stain);

    Towel* m_towel = nullptr;
    std::vector<std::shared_ptr<Waterstain>> m_waterList;
    std::vector<std::shared_ptr<Drip>> m_dripList;
    WashHighlight m_lastStains;
};

} // namespace brimlo
