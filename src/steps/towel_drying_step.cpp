/*
 * Dries the bicycle by testing the towel against stains and drips on every frame, with no press
 * needed. play() resets the stains, collects both lists and sets the bar's total; onFrame() wipes,
 * drops finished items and shows Next once the bar reports it is done. stainLeft() reads the same
 * stain list to give the place of one still wet.
 */
#include "steps/towel_drying_step.h"

#include "runtime/runtime.h"
#include "runtime/timeline/library.h"
#include "webgame/pointer/cursor_manager.h"
#include "webgame/pointer/drag_manager.h"
#include "webgame/props/foam_pieces.h"
#include "webgame/props/washing_props.h"
#include "webgame/widgets/i_progress_bar.h"

namespace brimlo {

void GameStep4::play(MovieClip& main) {
    GoldEffectGameStep::play(main);
    if ((m_towel = main.find<Towel>("towel"))) {
        DragManager::startDrag(*m_towel, true);
        runtime().pointer().hideCursor();
    }
    if (m_pet) {
        for (const auto& child : m_pet->children()) {
            if (auto stain = std::dynamic_pointer_cast<Waterstain>(child)) {
                stain->setAlpha(1);
                // The rinse counts passes in this same field, so drying has to start again from
                // zero.
                stain->washTime = 0;
                m_waterList.push_back(std::move(stain));
            } else if (auto drip = std::dynamic_pointer_cast<Drip>(child)) {
                m_dripList.push_back(std::move(drip));
            }
        }
    }
    if (m_progressBar)
        m_progressBar->setTotal(int(double(m_waterList.size()) * WASH_TIME * GOAL_SHARE));
    // onFrame() uses both pointers without testing them, so it is attached only when both exist.
    if (!m_towel || !m_pet)
        return;
    CursorManager::getInstance().setHandsItem(m_towel);
    m_eventMap.addListener(*m_pet, Event::ENTER_FRAME, {this, &GameStep4::onFrame});
}

void GameStep4::onFrame() {
    m_towel->setIsMouseDown(true);
    // Stains need the inner circle to touch them, while for drips any overlap with the whole towel
    // will do.
    const DisplayObject* wiper = m_towel->find("innerCircle");
    std::erase_if(m_waterList, [&](const std::shared_ptr<Waterstain>& stain) {
        if (!wiper || !wiper->overlaps(*stain))
            return false;
        stain->washTime += 1;
        stain->setAlpha(1 - stain->washTime / WASH_TIME);
        showProgessBar();
        if (m_progressBar)
            m_progressBar->setValue(m_progressBar->value() + 1);
        if (stain->washTime < WASH_TIME)
            return false;
        // A dried stain leaves only the list; it stays a child of m_pet. A drip is taken out of
        // the display tree as well.
        sparkleAt(*stain);
        return true;
    });
    std::erase_if(m_dripList, [&](const std::shared_ptr<Drip>& drip) {
        if (!m_towel->overlaps(*drip))
            return false;
        drip->removeFromParent();
        return true;
    });
    m_towel->setHasTest(m_pet->covers(m_towel->localToGlobal()));
    std::vector<DisplayObject*> left;
    for (const auto& stain : m_waterList)
        left.push_back(stain.get());
    m_lastStains.update(left);
    if (m_progressBar && m_progressBar->hasDone())
        showNext();
}

std::optional<Point> GameStep4::stainLeft(std::size_t number) const {
    if (m_waterList.empty())
        return std::nullopt;
    // The number wraps round: with three stains left, 7 gives index 1. The test above also keeps
    // the remainder from dividing by zero.
    return m_waterList[number % m_waterList.size()]->localToGlobal();
}

void GameStep4::sparkleAt(const Waterstain& stain) {
    Library& library = runtime().library();
    if (!m_pet || !library.has(SPARKLE))
        return;
    auto sparkle = library.make(SPARKLE);
    // Stains are direct children of m_pet, so their position can be used unchanged for a sparkle
    // added to the same parent.
    sparkle->setPosition(stain.position());
    // A burst plays once and goes.
    sparkle->addFrameScript(sparkle->totalFrames(), [clip = std::weak_ptr(sparkle)] {
        if (const auto burst = clip.lock())
            burst->removeFromParent();
    });
    m_pet->addChild(sparkle);
}

void GameStep4::dispose() {
    GoldEffectGameStep::dispose();
    m_eventMap.removeAllListener();
    m_lastStains.clear();
    // Undoes what onFrame() sets on each frame, and so comes after the listeners are removed.
    if (m_towel)
        m_towel->setIsMouseDown(false);
}

} // namespace brimlo
