/*
 * Runs the panel of step buttons and the button that opens and closes it. The name of a tapped
 * step button gives the step, which goes out as a `SKIP` event before the panel slides away.
 * Showing the panel hides the advert banner, and hiding it brings the banner back.
 */
#include "webgame/widgets/skip_step_panel.h"

#include "runtime/runtime.h"
#include "runtime/time/tweens.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/effects/elastic_btn_helps.h"
#include "webgame/game_root.h"
#include "webgame/pointer/cursor_manager.h"
#include "webgame/services/advert_service.h"

#include <charconv>

namespace brimlo {

namespace {

constexpr Milliseconds SLIDE_TIME{500};
/// Buttons up to this number jump one step further than their number says.
constexpr int LAST_SHIFTED_BUTTON = 9;

void showAdvertBanner(bool visible) {
    // Without a root, an advert service or platform support, the call does nothing.
    GameRoot* root = GameRoot::instance();
    AdvertService* adverts = root ? root->adMob() : nullptr;
    if (adverts && adverts->isSupported())
        adverts->setVisibility(visible);
}

} // namespace

int SkipStepPanel::stepOf(std::string_view name) {
    if (name.size() < 2 || name[0] != 'p')
        return 0;
    int number = 0;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    // The rest of the name must be a number to its end, so "p3x" gives 0, the answer for a name
    // that is no step button.
    if (error != std::errc() || end != name.data() + name.size())
        return 0;
    // "p3" gives step 4, while "p12" gives step 12.
    return number <= LAST_SHIFTED_BUTTON ? number + 1 : number;
}

void SkipStepPanel::onCreate() {
    // Walks a copy of the child list, so a change to the children during the loop cannot upset it.
    for (const auto& child : std::vector(children().begin(), children().end())) {
        auto* button = dynamic_cast<MovieClip*>(child.get());
        if (!button || stepOf(button->name()) == 0)
            continue;
        button->setHandCursor(true);
        button->setPointerChildren(false);
        button->addListener(PointerEvent::CLICK, {this, &SkipStepPanel::onButton});
        auto growth = std::make_unique<ElasticBtnHelps>();
        growth->setData(*button);
        // The panel owns the helpers and keeps them until it leaves the stage.
        m_disposables.push_back(std::move(growth));
    }
    CursorManager::getInstance().addStatic(*this);
    if (auto* close = find<Sprite>("btnClose")) {
        close->setHandCursor(true);
        close->addListener(PointerEvent::CLICK, {this, &SkipStepPanel::hide});
    }
    addListener(Event::REMOVED_FROM_STAGE, {this, &SkipStepPanel::onRemovedFromStage});
}

void SkipStepPanel::onRemovedFromStage() {
    for (auto& disposable : m_disposables)
        disposable->dispose();
    m_disposables.clear();
}

void SkipStepPanel::onButton(PointerEvent& event) {
    const auto* button = dynamic_cast<const DisplayObject*>(event.currentTarget());
    if (!button)
        return;
    API::eventListener().send(GameType::SKIP, stepOf(button->name()));
    hide();
}

void SkipStepPanel::show() {
    setVisible(true);
    // Worked out at each showing, as it depends on the panel's height at that moment.
    slideTo(HIDDEN_Y + height() + SHOWN_DROP);
    // Set as the slide starts, not when it ends, so a tap on the skip button during the slide
    // already turns the panel round.
    m_isShow = true;
    showAdvertBanner(false);
}

void SkipStepPanel::hide() {
    // The panel only slides back and is not made invisible.
    slideTo(HIDDEN_Y);
    m_isShow = false;
    showAdvertBanner(true);
}

void SkipStepPanel::slideTo(double y) {
    runtime().tweens().to(*this, SLIDE_TIME, {{Property::Y, y}}).eased(Ease::BackOut);
}

void SkipBtn::onCreate() {
    setHandCursor(true);
    setPointerChildren(false);
    addListener(PointerEvent::CLICK, {this, &SkipBtn::onClick});
    CursorManager::getInstance().addStatic(*this);
}

void SkipBtn::onClick() {
    if (!parent() || !stage())
        return;
    // Looked up by name under this button's own parent, so the panel has to be placed there;
    // otherwise the tap does nothing.
    auto* panel = parent()->find<SkipStepPanel>("skipPanel");
    if (!panel)
        return;
    if (panel->isShow())
        panel->hide();
    else
        panel->show();
}

} // namespace brimlo
