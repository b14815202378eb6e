/*
 * Turns pointer presses into washing passes over three lists taken from the display tree: stains,
 * drips and foam pieces. play() lets createBubble() add foam first, then fills the lists and sizes
 * the progress bar; a press attaches the frame handler to m_pet and a release takes it off. The
 * passes ask the shower whether its spray reaches an item's origin, and finished items leave their
 * list. The number of foam pieces left sets the dirt's alpha and decides when Next appears.
 */
#include "steps/shower_rinse_step.h"

#include "runtime/runtime.h"
#include "runtime/timeline/library.h"
#include "timeline/foam_points.h"
#include "webgame/pointer/cursor_manager.h"
#include "webgame/pointer/drag_manager.h"
#include "webgame/props/foam_pieces.h"
#include "webgame/props/washing_props.h"
#include "webgame/widgets/i_progress_bar.h"

namespace brimlo {

namespace {

constexpr double LEAST_BUBBLE_SCALE = 0.5;

} // namespace

void GameStep3::play(MovieClip& main) {
    GoldEffectGameStep::play(main);
    if ((m_shower = main.find<Shower>("shower"))) {
        m_shower->setPointerInput(false);
        DragManager::startDrag(*m_shower, true);
        runtime().pointer().hideCursor();
    }
    // Has to come before the children of blankMC are collected below: a piece added later would be
    // missing from m_bubbleList and could be neither washed nor counted.
    createBubble();
    if (m_pet) {
        for (const auto& child : m_pet->children()) {
            if (auto stain = std::dynamic_pointer_cast<Waterstain>(child)) {
                stain->setAlpha(0);
                m_waterList.push_back(std::move(stain));
            } else if (auto drip = std::dynamic_pointer_cast<Drip>(child)) {
                m_dripList.push_back(std::move(drip));
            }
        }
        m_dirt = m_pet->find("dirt");
    }
    if (auto* foam = main.find<Sprite>("blankMC")) {
        for (const auto& child : foam->children()) {
            if (auto* bubble = dynamic_cast<IBubble*>(child.get())) {
                bubble->setAlpha(1);
                bubble->setWashTime(0);
                m_bubbleList.push_back({child, bubble});
            }
        }
    }
    m_piecesAtStart = m_bubbleList.size();
    // The bar counts passes, not pieces: 40 pieces give 200. Next can come earlier, at 190, when
    // 38 pieces are gone and two are untouched.
    if (m_progressBar)
        m_progressBar->setTotal(int(m_bubbleList.size()) * WASH_TIME);
    if (m_shower)
        CursorManager::getInstance().setHandsItem(m_shower);
    m_eventMap.addListener(runtime().stage(), PointerEvent::PRESS, {this, &GameStep3::onPress});
}

void GameStep3::onPress() {
    if (m_pet)
        m_eventMap.addListener(*m_pet, Event::ENTER_FRAME, {this, &GameStep3::onFrame});
    // Release is listened for only during a press, and onRelease() takes off this same pair of
    // target and handler.
    m_eventMap.addListener(runtime().stage(), PointerEvent::RELEASE, {this, &GameStep3::onRelease});
    if (m_shower)
        m_shower->setIsMouseDown(true);
}

void GameStep3::onRelease() {
    if (m_pet)
        m_eventMap.removeListener(*m_pet, Event::ENTER_FRAME, {this, &GameStep3::onFrame});
    m_eventMap.removeListener(runtime().stage(), PointerEvent::RELEASE, {this, &GameStep3::onRelease});
    if (m_shower)
        m_shower->setIsMouseDown(false);
}

void GameStep3::onFrame() {
    if (m_shower && m_shower->canWash()) {
        washStains();
        startDrips();
        washFoam();
        fadeDirt();
    }
    // Stands outside the canWash() test, so a layer that starts with two pieces or fewer brings
    // Next on the first held frame.
    if (m_bubbleList.size() <= PIECES_LEFT_FOR_NEXT)
        showNext();
}

void GameStep3::washStains() {
    // The predicate does the washing as well as the choosing; this works because std::erase_if
    // calls it exactly once for each element of a vector.
    std::erase_if(m_waterList, [this](const std::shared_ptr<Waterstain>& stain) {
        if (!m_shower->wash(stain->localToGlobal()))
            return false;
        stain->washTime += 1;
        stain->setAlpha(stain->washTime / WASH_TIME);
        if (stain->washTime == 1)
            stain->show();
        return stain->washTime >= WASH_TIME;
    });
}

void GameStep3::startDrips() {
    std::erase_if(m_dripList, [this](const std::shared_ptr<Drip>& drip) {
        if (!m_shower->wash(drip->localToGlobal()))
            return false;
        drip->setAlpha(1);
        drip->show();
        return true;
    });
}

void GameStep3::washFoam() {
    // The spray reaches nothing outside its bounds, and the shape test costs more than a look at them.
    const Rect reach = m_shower->sprayBounds();
    std::erase_if(m_bubbleList, [&](const Piece& piece) {
        const Point origin = piece.display->localToGlobal();
        if (!reach.contains(origin) || !m_shower->wash(origin))
            return false;
        IBubble& bubble = *piece.bubble;
        bubble.setWashTime(bubble.washTime() + 1);
        showProgessBar();
        if (m_progressBar)
            m_progressBar->setValue(m_progressBar->value() + 1);
        // Over five passes the alpha goes 0.8, 0.6, 0.4, 0.4, 0.4: the floor keeps a nearly washed
        // piece visible until the fifth pass removes it.
        bubble.setAlpha(std::max(LEAST_PIECE_ALPHA, 1 - double(bubble.washTime()) / WASH_TIME));
        if (bubble.washTime() < WASH_TIME)
            return false;
        bubble.remove();
        return true;
    });
    std::vector<DisplayObject*> left;
    for (const Piece& piece : m_bubbleList)
        left.push_back(piece.display.get());
    m_lastPieces.update(left);
}

void GameStep3::fadeDirt() {
    // With 40 pieces at the start and 10 left the alpha is 0.25. The test for zero avoids a
    // division by zero when no foam was found.
    if (m_dirt && m_piecesAtStart > 0)
        m_dirt->setAlpha(double(m_bubbleList.size()) / double(m_piecesAtStart));
}

void GameStep3::dispose() {
    GoldEffectGameStep::dispose();
    m_eventMap.removeAllListener();
    m_lastPieces.clear();
    if (m_shower) {
        // The screen may close in the middle of a press; with the listeners gone, onRelease() can
        // no longer switch the shower off.
        m_shower->setIsMouseDown(false);
        m_shower->dispose();
    }
}

void NewGameStep3_1::createBubble() {
    auto* foam = m_main ? m_main->find<Sprite>("blankMC") : nullptr;
    if (!foam)
        return;
    foam->setPointerInput(false);
    std::vector<Point> points = BubbleData::getPtList();
    const auto count = double(points.size());
    // With 50 points the limit is 10 children, and a refill uses 45 points. An empty point list
    // makes the limit zero, so the method returns here.
    if (foam->numChildren() >= REFILL_BELOW * count)
        return;
    const int anchors = int(REFILL_SHARE * count);
    for (int anchor = 0; anchor < anchors && !points.empty(); ++anchor) {
        // Needs random() to stay below 1, or the index would run past the end. Erasing the chosen
        // point from the local list keeps two anchors from taking the same entry.
        const auto index = std::size_t(double(points.size()) * runtime().random());
        const Point point = points[index];
        points.erase(points.begin() + std::ptrdiff_t(index));
        const int pieces = 1 + int(runtime().random() * MOST_PIECES_A_POINT);
        for (int made = 0; made < pieces; ++made) {
            auto piece = std::make_shared<BmBuubble>();
            piece->setShowNum(1 + int(runtime().random() * Bubble::STYLES));
            // The spread is added only to the right and downwards, up to 10 units from the point.
            const double x = point.x + runtime().random() * POINT_SPREAD;
            const double y = point.y + runtime().random() * POINT_SPREAD;
            piece->setPosition({x, y});
            piece->setScale(LEAST_BUBBLE_SCALE + runtime().random());
            foam->addChild(std::move(piece));
        }
    }
}

} // namespace brimlo
