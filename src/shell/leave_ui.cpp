/*
 * Keeps one dialog clip off the stage until a key or a loss of focus calls for it, then shows
 * either its leave face or its resume face. Entering the stage centres it, places the house banner
 * and hides the advert banner; leaving the stage brings the advert banner back. Sound goes through
 * GameMain, which in turn reads the resume and background flags to hold back the start of the
 * game.
 */
#include "shell/leave_ui.h"

#include "crosspromotion/zen_tiq.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/timeline/library.h"
#include "shell/game_main.h"
#include "webgame/services/advert_service.h"

namespace brimlo {

namespace {

constexpr double WIDTH_OF_STAGE = 0.95;

/// The house banner inside the dialog, in the reference box of 800 x 480.
const BannerPlacement REFERENCE_BANNER{.type = "horizontal",
                                       .x = 206,
                                       .y = 300,
                                       .width = 386,
                                       .height = 148,
                                       .containerX = 20 * (386.0 / 780),
                                       .containerY = 20 * (148.0 / 300),
                                       .containerWidth = 742 * (386.0 / 780),
                                       .containerHeight = 264 * (148.0 / 300),
                                       .thumbSize = 242 * (386.0 / 780)};

} // namespace

std::shared_ptr<LeaveUi> LeaveUi::make(Stage& stage, GameMain& owner, int uiWidth, int uiHeight) {
    return runtime().library().make<LeaveUi>(LIBRARY_NAME, stage, owner, uiWidth, uiHeight);
}

LeaveUi::LeaveUi(Stage& stage, GameMain& owner, int uiWidth, int uiHeight)
    : m_stage(stage), m_owner(owner), m_width(uiWidth), m_height(uiHeight) {
    // On a stage 800 wide, two zeros give a width of 760 and then a height of 760 x 480 / 800 =
    // 456. A height of 240 alone gives a width of 400. Multiplying before dividing matters,
    // because 480 / 800 in whole numbers is 0.
    if (m_width == 0 && m_height == 0)
        m_width = int(WIDTH_OF_STAGE * Stage::WIDTH);
    if (m_height == 0)
        m_height = m_width * REFERENCE_HEIGHT / REFERENCE_WIDTH;
    else if (m_width == 0)
        m_width = REFERENCE_WIDTH * m_height / REFERENCE_HEIGHT;
}

void LeaveUi::onCreate() {
    for (const char* face : {"resume_ui", "leave_ui"}) {
        DisplayObject& clip = child(face);
        clip.setScaleX(double(m_width) / REFERENCE_WIDTH);
        clip.setScaleY(double(m_height) / REFERENCE_HEIGHT);
    }
    // These listeners work while the dialog is off the stage, which they must, since a key or
    // DEACTIVATE is what puts it there.
    auto& application = runtime().application();
    application.addListener(KeyEvent::KEY_DOWN, {this, &LeaveUi::onKey});
    application.addListener(Event::DEACTIVATE, {this, &LeaveUi::onDeactivate});
    application.addListener(Event::EXITING, {this, &LeaveUi::onExiting});
    application.addListener(Event::ACTIVATE, {this, &LeaveUi::onActivate});
    setVisible(false);
    addListener(Event::ADDED_TO_STAGE, {this, &LeaveUi::onAddedToStage});
    addListener(Event::REMOVED_FROM_STAGE, {this, &LeaveUi::onRemovedFromStage});
    child<Sprite>("resume_ui").addListener(PointerEvent::CLICK, {this, &LeaveUi::resume});
}

void LeaveUi::onAddedToStage() {
    setVisible(true);
    setX((Stage::WIDTH - m_width) / 2.0);
    setY((Stage::HEIGHT - m_height) / 2.0);
    placeHouseBanner();
    showAdvertBanner(false);
}

void LeaveUi::onRemovedFromStage() {
    setVisible(false);
    showAdvertBanner(true);
}

void LeaveUi::placeHouseBanner() {
    const double wr = double(m_width) / REFERENCE_WIDTH;
    const double hr = double(m_height) / REFERENCE_HEIGHT;
    // Scales a copy, so that the reference numbers stay intact for the next showing. The clip
    // itself is not scaled, only its faces, so the banner needs its own scaling: at 400 x 240, x
    // goes from 206 to 103 and y from 300 to 150.
    BannerPlacement placement = REFERENCE_BANNER;
    placement.x *= wr;
    placement.y *= hr;
    placement.width *= wr;
    placement.height *= hr;
    placement.containerX *= wr;
    placement.containerY *= hr;
    placement.containerWidth *= wr;
    placement.containerHeight *= hr;
    placement.thumbSize *= wr;
    ZenTiq::show(*this, placement);
}

void LeaveUi::showAdvertBanner(bool visible) {
    AdvertService* adverts = m_owner.adMob();
    if (adverts && adverts->isSupported())
        adverts->setVisibility(visible);
}

void LeaveUi::onDeactivate() {
    m_backgroundMode = true;
    if (!m_owner.preloaderActive() && !m_owner.zentiqInterstitial) {
        m_owner.activateSound(false);
        putOnTop();
        dispatch(Event(EVENT_RESUME_OPEN));
        // Both faces are set, because the dialog may already be up with the leave face showing.
        child("leave_ui").setVisible(false);
        child("resume_ui").setVisible(true);
        m_resumeOn = true;
        m_replacedResume = false;
    }
    // Cleared whether or not the dialog opened, so the flag excuses a single loss of focus.
    m_owner.zentiqInterstitial = false;
}

void LeaveUi::resume() {
    dispatch(Event(EVENT_RESUME_CLOSE));
    child("resume_ui").setVisible(false);
    // Leaving the stage runs onRemovedFromStage, which shows the advert banner again.
    removeFromParent();
    m_resumeOn = false;
    m_owner.activateSound(true);
}

void LeaveUi::onExiting() {
    m_owner.activateSound(false);
}

void LeaveUi::onKey(KeyEvent& event) {
    switch (event.key()) {
    case Key::Back:
        // Keeps the system from handling Back itself, so that the player is asked before the app
        // closes.
        event.preventDefault();
        [[fallthrough]];
    case Key::Menu:
        putOnTop();
        showLeave();
        break;
    case Key::Search:
        break;
    case Key::Other:
        m_owner.activateSound(false);
        break;
    }
}

void LeaveUi::putOnTop() {
    // A dialog already on the stage is only moved to the last index, which is the front, and is
    // not added again.
    if (parent() == &m_stage)
        m_stage.setChildIndex(*this, m_stage.numChildren() - 1);
    else
        m_stage.addChild(share(*this));
}

void LeaveUi::showLeave() {
    dispatch(Event(EVENT_LEAVE_OPEN));
    child<Sprite>("leave_ui.leaveui_yes").addListener(PointerEvent::PRESS, {this, &LeaveUi::leave});
    child<Sprite>("leave_ui.leaveui_no").addListener(PointerEvent::PRESS, {this, &LeaveUi::close});
    child("leave_ui").setVisible(true);
    child("resume_ui").setVisible(false);
    // After a pause, Back sets m_replacedResume and clears m_resumeOn. A second Back finds
    // m_resumeOn false and must leave m_replacedResume as it is, or close would not turn the sound
    // on again.
    if (m_resumeOn)
        m_replacedResume = true;
    m_resumeOn = false;
}

void LeaveUi::leave() {
    runtime().exit();
}

void LeaveUi::close() {
    dispatch(Event(EVENT_LEAVE_CLOSE));
    removeFromParent();
    m_resumeOn = false;
    // A leave dialog opened during play muted nothing, so the sound is left alone in that case.
    if (m_replacedResume) {
        // The player said no to leaving a paused game: it goes on, and so does its sound.
        m_replacedResume = false;
        m_owner.activateSound(true);
    }
}

} // namespace brimlo
