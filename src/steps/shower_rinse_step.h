// The rinse screen: while the child holds the pointer down the shower sprays, washes the foam off in five
// passes a piece, wets the stains and starts the drips. Next comes when two pieces or fewer are left.
#pragma once

#include "steps/abstract_game_step.h"
#include "steps/wash_highlight.h"

#include <memory>
#include <vector>

namespace brimlo {

class DisplayObject;
class Drip;
class IBubble;
class Shower;
class Waterstain;

class GameStep3 : public GoldEffectGameStep {
public:
    static constexpr int WASH_TIME = 5;
    /// Next comes once no more than this many pieces are left.
    static constexpr int PIECES_LEFT_FOR_NEXT = 2;
    static constexpr double LEAST_PIECE_ALPHA = 0.4;

    void play(MovieClip& main) override;
    void dispose() override;

    std::size_t piecesLeft() const { return m_bubbleList.size(); }

protected:
    int standardTime() const override { return 7; }
    /// Puts foam on the bicycle before the rinse collects it; here nothing.
    virtual void createBubble() {}

private:
    struct Piece {
        std::shared_ptr<DisplayObject> display;
        IBubble* bubble;
    };

    void onPress();
    void onRelease();
    void onFrame();
    void washStains();
    void startDrips();
    void washFoam();
    void fadeDirt();

    Shower* m_shower = nullptr;
    std::vector<Piece> m_bubbleList;
    std::vector<std::shared_ptr<Waterstain>> m_waterList;
    std::vector<std::shared_ptr<Drip>> m_dripList;
    DisplayObject* m_dirt = nullptr;
    std::size_t m_piecesAtStart = 0;
    WashHighlight m_lastPieces;
};

/// The rinse of the game: when the foam layer holds too little foam, fresh foam is put on the model's foam
/// points first.
class NewGameStep3_1 : public GameStep3 {
public:
    /// A layer with fewer children than this share of the model's points is refilled.
    static constexpr double REFILL_BELOW = 0.2;
    /// The share of the points that a refill covers.
    static constexpr double REFILL_SHARE = 0.9;
    static constexpr int MOST_PIECES_A_POINT = 3;
    static constexpr double POINT_SPREAD = 10;

protected:
    void createBubble() override;
};

} // namespace brimlo
