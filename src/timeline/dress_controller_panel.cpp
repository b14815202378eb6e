/*
 * Shows a page of dress items and lets one be dragged as a swinging copy onto the bicycle, or a
 * worn part dragged off it. showDressIndex wires a page's items; a press reaches onItemPress,
 * whose DressItemHelp places the copy and waits for the release on the stage. The release cleans
 * up, reports where the copy fell and dispatches CHANGE, on which the panel hides the worn item.
 * Worn numbers live in DataVo, which this code writes only when a part is taken off.
 */
#include "timeline/dress_controller_panel.h"

#include "platform/log.h"
#include "runtime/runtime.h"
#include "runtime/time/tweens.h"
#include "runtime/timeline/library.h"
#include "webgame/bus/param_event.h"
#include "webgame/effects/dis_visible_change_help.h"
#include "webgame/effects/elastic_btn_helps.h"
#include "webgame/sound/music_controller.h"
#include "webgame/sound/music_name_defined.h"
#include "webgame/state/data_vo.h"
#include "webgame/widgets/step_buttons.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace brimlo {

namespace {

/// Item names are short: "p4_12".
constexpr std::size_t LONGEST_ITEM_NAME = 6;
constexpr int FIRST_NUMBERED_ITEM = 2;
constexpr int LAST_ITEM = 25;
constexpr int NO_ITEM = 1;
constexpr double UPRIGHT = 270;
constexpr std::string_view ITEM_CLASS = "Item";

void pop() {
    MusicController::getInstance().playSound(MusicNameDefined::btn_click, 1);
}

void trace(const std::string& line) {
    runtime().platform().log.trace("[DressControllerPanel] " + line);
}

// Gives 0 unless the whole text is a number that fits an int: "12" gives 12, but "12a" and an
// empty text give 0.
int wholeNumber(std::string_view text) {
    int number = 0;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc{} && result.ptr == end ? number : 0;
}

bool isItemName(std::string_view name) {
    return name.size() <= LONGEST_ITEM_NAME && name.starts_with('p') &&
           name.find('_', 1) != std::string_view::npos;
}

} // namespace

// The digits must run to the end of the name, so "p4" gives 4, while "p4_12", "p" and "p0" give 0.
int partNumberOf(std::string_view partName) {
    if (partName.size() < 2 || partName.front() != 'p')
        return 0;
    const int number = wholeNumber(partName.substr(1));
    return number >= 1 && number <= DataVo::PART_COUNT ? number : 0;
}

// A damped spring: with the anchor at 0 and x at 100, speed and anchor become 60; the next frame
// gives 40 * 0.6 + 60 * 0.5 = 54 and an anchor of 114, past the pointer, so the part swings back.
// At rest atan2 gives 90 degrees, and 270 + 90 is a full turn, upright; a speed of 35 gives 405, a
// tilt of 45.
double PartSwing::step(double x) {
    speed = (x - anchorX) * PULL + speed * CARRY;
    anchorX += speed;
    return UPRIGHT + std::atan2(TILT_SPEED, -speed) * 180 / std::numbers::pi;
}

bool CarriedItem::carry(Sprite& container, Sprite& pet, const std::string& className, int frame) {
    Library& library = runtime().library();
    if (!library.has(className)) {
        trace("there is no dress item clip " + className);
        return false;
    }
    auto& copy = library.place<MovieClip>(container, className);
    copy.gotoAndStop(frame);
    copy.setPosition(container.globalToLocal(runtime().pointer().position()));
    copy.setPointerInput(false);
    copy.startDrag(true);
    runtime().pointer().hideCursor();
    m_pet = share(pet);
    m_dragged = share(copy);
    // Starting the anchor at the copy's own x keeps the first frame from swinging in from 0.
    m_swing.anchorX = copy.x();
    copy.addListener(Event::ENTER_FRAME, {this, &CarriedItem::onFrame});
    runtime().stage().addListener(PointerEvent::RELEASE, {this, &CarriedItem::onRelease});
    return true;
}

void CarriedItem::onFrame() {
    if (const auto copy = m_dragged.lock())
        copy->setRotation(m_swing.step(copy->x()));
}

void CarriedItem::onRelease() {
    const auto copy = m_dragged.lock();
    // The drop point is read before dispose takes the copy out of its parent, since its stage
    // position depends on that parent.
    const Point at = copy ? copy->localToGlobal({0, 0}) : runtime().pointer().position();
    dispose();
    const auto pet = m_pet.lock();
    // With the bicycle gone, the drop counts as beside it. CHANGE follows dropped, so its
    // listeners see what the drop has stored.
    dropped(pet && pet->covers(at));
    Event changed(Event::CHANGE);
    dispatch(changed);
}

// Also ends a carry that was not released, without calling dropped; the source is restored either
// way.
void CarriedItem::dispose() {
    runtime().stage().removeListener(PointerEvent::RELEASE, {this, &CarriedItem::onRelease});
    restore();
    runtime().pointer().showCursor();
    if (const auto copy = m_dragged.lock()) {
        copy->removeListener(Event::ENTER_FRAME, {this, &CarriedItem::onFrame});
        copy->stopDrag();
        copy->removeFromParent();
    }
}

void DressItemHelp::setData(Sprite& container, Sprite& pet, Sprite& partMC, int partIndex,
                            std::string partName, const std::string& itemClzName) {
    m_item = share(partMC);
    m_index = partIndex;
    // The item leaves a gap in the list while its copy is carried.
    partMC.setPointerChildren(false);
    partMC.setAlpha(0);
    const auto* clip = dynamic_cast<const MovieClip*>(&partMC);
    const std::string shownFrame = std::to_string(clip ? clip->currentFrame() : 1);
    m_partName = partName.empty() ? "item" + shownFrame : std::move(partName);
    carry(container, pet, itemClzName.empty() ? std::string(ITEM_CLASS) + shownFrame : itemClzName, m_index);
}

void DressItemHelp::dropped(bool onBicycle) {
    if (!onBicycle)
        return;
    ParamEvent chosen(ParamEvent::PARAM_EVENT, m_index, m_partName);
    dispatch(chosen);
    pop();
}

void DressItemHelp::restore() {
    if (const auto item = m_item.lock())
        item->setAlpha(1);
}

void DressIngItemHelp::setData(Sprite& container, Sprite& pet, MovieClip& partMC) {
    m_part = share(partMC);
    m_partName = partMC.name();
    const int part = partNumberOf(m_partName);
    m_index = part ? DataVo::instance().data[part] : 0;
    // The part comes off the bicycle while it is carried.
    partMC.gotoAndStop(1);
    // The last character picks the library clip: "p4" gives "Item4".
    const std::string digit = m_partName.empty() ? "" : m_partName.substr(m_partName.size() - 1);
    carry(container, pet, std::string(ITEM_CLASS) + digit, m_index);
}

void DressIngItemHelp::dropped(bool onBicycle) {
    if (onBicycle)
        return;
    // Taking off part 4 sets data[4] to 1; a drop back on the bicycle leaves the stored number
    // alone.
    if (const int part = partNumberOf(m_partName))
        DataVo::instance().data[part] = NO_ITEM;
    pop();
}

void DressIngItemHelp::restore() {
    if (const auto part = m_part.lock())
        part->setVisible(true);
}

DressControllerPanel::DressControllerPanel() {
    for (int page = 1; page <= LAST_ITEM_PAGE; ++page)
        addFrameScript(page, [this] { stop(); });
}

// Defined here, where ElasticBtnHelps is a complete type, as destroying the list of unique_ptr
// needs it.
DressControllerPanel::~DressControllerPanel() = default;

void DressControllerPanel::show() {
    if (m_isShow)
        return;
    m_isShow = true;
    setVisible(true);
    runtime()
        .tweens()
        .to(*this, DisVisibleChangeHelp::SHOW_TIME, {{Property::ScaleX, 1}, {Property::ScaleY, 1}})
        .eased(Ease::ElasticOut);
}

void DressControllerPanel::hide(std::function<void()> callback) {
    m_isShow = false;
    DisVisibleChangeHelp(*this, false,
                         callback ? std::make_shared<HandlerAction>(std::move(callback)) : nullptr);
}

// hide clears m_isShow at once, so the show inside showDressIndex does not return early when the
// callback turns the page.
void DressControllerPanel::realyShowDressIndex(int index) {
    if (m_isShow)
        hide([this, index] { showDressIndex(index); });
    else
        showDressIndex(index);
}

void DressControllerPanel::showDressIndex(int index) {
    show();
    // The old page's helpers and listeners go before gotoAndStop changes the items under them.
    for (auto& help : m_helpList)
        help->dispose();
    m_helpList.clear();
    m_eventMap.removeAllListener();
    gotoAndStop(index);
    for (const auto& child : children()) {
        auto* item = dynamic_cast<Sprite*>(child.get());
        if (!item || !isItemName(item->name()))
            continue;
        item->setPointerChildren(false);
        item->setVisible(true);
        item->setHandCursor(true);
        m_eventMap.addListener(*item, PointerEvent::PRESS, {this, &DressControllerPanel::onItemPress});
        m_helpList.push_back(std::make_unique<ElasticBtnHelps>());
        m_helpList.back()->setData(*item);
        // "p4_12" leaves "p4" here; refreshPanel builds its item names from it.
        m_partName = item->name().substr(0, item->name().find('_'));
    }
    refreshPanel();
}

void DressControllerPanel::onItemPress(PointerEvent& event) {
    auto* item = dynamic_cast<Sprite*>(event.currentTarget());
    Sprite* container = parent();
    Sprite* pet = container ? container->find<Sprite>("pet") : nullptr;
    if (!item || !container || !pet) {
        trace("an item was pressed with no bicycle beside the panel");
        return;
    }
    // A carry still under way must give up its stage listener and its copy before the helper is
    // replaced.
    if (m_dressHelp)
        m_dressHelp->dispose();
    const std::string& name = item->name();
    // The "_" is sure to be found, as only names that pass isItemName get this listener. "p4_12"
    // gives part name "p4", item 12 and library clip "Item4".
    const std::size_t cut = name.find('_');
    const std::string partName = name.substr(0, cut);
    m_dressHelp = std::make_unique<DressItemHelp>();
    // The helper is replaced at each press, so its event is sent on as the panel's own and outside
    // listeners need only the panel.
    m_dressHelp->addListener(ParamEvent::PARAM_EVENT,
                             {this, [this](Event& event) {
                                  const auto& chosen = dynamic_cast<ParamEvent&>(event);
                                  ParamEvent passed(ParamEvent::PARAM_EVENT, chosen.data(),
                                                    chosen.dataType());
                                  dispatch(passed);
                              }});
    m_dressHelp->addListener(Event::CHANGE, {this, &DressControllerPanel::refreshPanel});
    m_dressHelp->setData(*container, *pet, *item, wholeNumber(name.substr(cut + 1)), partName,
                         std::string(ITEM_CLASS) + partName.substr(1));
    pop();
}

// Shows the numbered items again before hiding the worn one, so that a swapped-out item returns to
// the list: with "p4" and data[4] at 12, p4_12 is hidden.
void DressControllerPanel::refreshPanel() {
    for (int item = FIRST_NUMBERED_ITEM; item <= LAST_ITEM; ++item)
        if (auto* shown = find(m_partName + "_" + std::to_string(item)))
            shown->setVisible(true);
    const int part = partNumberOf(m_partName);
    if (!part)
        return;
    if (const int worn = DataVo::instance().data[part]; worn != NO_ITEM)
        if (auto* shown = find(m_partName + "_" + std::to_string(worn)))
            shown->setVisible(false);
}

void DressControllerPanel::setHintBox(HintBox* hb) {
    _hb = hb ? share(*hb) : std::weak_ptr<HintBox>();
}

void DressControllerPanel::closeFunc() {
    if (const auto hint = _hb.lock())
        hint->setVisible(false);
    m_isShow = false;
    // CLOSE is dispatched from the action handed to the hiding helper, not directly by this call.
    DisVisibleChangeHelp(*this, false, std::make_shared<HandlerAction>([this] {
        Event closed(Event::CLOSE);
        dispatch(closed);
    }));
}

void DressControllerPanel::dispose() {
    m_eventMap.removeAllListener();
    for (auto& help : m_helpList)
        help->dispose();
    m_helpList.clear();
    if (m_dressHelp)
        m_dressHelp->dispose();
}

} // namespace brimlo
