/*
 * Runs a gear control that picks its quarter of the stage, moves itself inside the stage edges and
 * opens a menu filled with the privacy facade's two buttons. Set-up runs once, when the control
 * first reaches the stage, because it needs global coordinates and a parent. From then on a check
 * on every frame takes the whole holder away as soon as the screen behind it changes frame.
 */
#include "privacy/btn_config.h"

#include "privacy/privacy_policy.h"
#include "runtime/display/stage.h"

#include <algorithm>
#include <cmath>

namespace brimlo {
namespace {

constexpr std::string_view MENU = "menu";
constexpr std::string_view GEAR = "btnConfig";
constexpr std::string_view PRIVACY_SLOT = "btnPrv";
constexpr std::string_view CONSENT_SLOT = "btnCns";
constexpr int GEAR_CLOSED = 1;
constexpr int GEAR_OPEN = 2;
/// Far enough to throw the holder into its corner; the stage clamp brings it back.
constexpr double MAGNET_DISTANCE = 5000;
constexpr int BORDER_OFFSET = 10;

/// Puts the button into the slot in place of the slot's placeholder, taking it from any other control.
void fillSlot(Sprite* slot, MovieClip* button) {
    if (!slot || !button)
        return;
    // Only the front child gives way, and not when it is already this button, so filling the same
    // slot twice leaves it as it was.
    if (slot->numChildren() > 0 && slot->children().front().get() != button)
        slot->removeChild(*slot->children().front());
    slot->addChildAt(share(*button), 0);
}

} // namespace

void BtnConfig::onCreate() {
    // The gear is shown, as a toggle, with the menu closed at first.
    child<MovieClip>(MENU).setVisible(false);
    auto& gear = child<MovieClip>(GEAR);
    gear.gotoAndStop(GEAR_CLOSED);
    gear.setVisible(true);
    addListener(Event::ADDED_TO_STAGE, {this, [this] {
                                            if (!m_setUp)
                                                setUp();
                                        }});
}

bool BtnConfig::menuOpen() const {
    return child(MENU).visible();
}

void BtnConfig::setUp() {
    // Set first, so that an ADDED_TO_STAGE event sent while the holder is added again below cannot
    // start a second set-up.
    m_setUp = true;
    // Must come before `alignBtnConfig`, which moves the control: the quarter comes from where the
    // screen's designer placed it.
    _orientation = defineScreenPosition();
    child<Sprite>(GEAR).addListener(PointerEvent::PRESS, {this, &BtnConfig::toggle});
    auto& menu = child<MovieClip>(MENU);
    // Each quarter has two menu frames, the first without the consent button: quarters 1 to 4
    // start at frames 1, 3, 5 and 7. The `nextFrame` at the end of set-up leads to 2, 4, 6 or 8.
    menu.gotoAndStop(1 + 2 * (_orientation - 1));
    alignBtnConfig();
    takeMenuButtons();
    if (Sprite* holder = parent(); holder && holder->parent()) {
        auto* screen = dynamic_cast<MovieClip*>(holder->parent());
        // Adding the holder again to its own parent brings it in front of its siblings. The
        // parent, when it is a movie clip, is remembered weakly with its current frame for
        // `checkScreen`.
        holder->parent()->addChild(share(*holder));
        if (screen) {
            _stg = share(*screen);
            _stgFrm = screen->currentFrame();
        }
    }
    addListener(Event::ENTER_FRAME, {this, &BtnConfig::checkScreen});
    // `CtrlEU` makes this button with a horizontal scale of 0 and the consent script may raise it,
    // so a scale above 0 means that the button is to be shown. It is read once, at set-up.
    const MovieClip* consent = PrivacyPolicy::INS().btnMainConsent();
    if (consent && consent->scaleX() > 0)
        menu.nextFrame();
}

// A position on either half line counts as top-left.
int BtnConfig::defineScreenPosition() const {
    const Point origin = localToGlobal();
    const int x = int(origin.x);
    const int y = int(origin.y);
    const int halfWidth = Stage::WIDTH / 2;
    const int halfHeight = Stage::HEIGHT / 2;
    if (x < halfWidth && y < halfHeight)
        return TOP_LEFT;
    if (x > halfWidth && y < halfHeight)
        return TOP_RIGHT;
    if (x > halfWidth && y > halfHeight)
        return BOTTOM_RIGHT;
    if (x < halfWidth && y > halfHeight)
        return BOTTOM_LEFT;
    return TOP_LEFT;
}

void BtnConfig::alignBtnConfig() {
    Sprite* holder = parent();
    if (!holder)
        return;
    const PrivacyPolicy& facade = PrivacyPolicy::INS();
    if (facade.btnConfigMagnetCorner) {
        const bool right = _orientation == TOP_RIGHT || _orientation == BOTTOM_RIGHT;
        const bool bottom = _orientation == BOTTOM_RIGHT || _orientation == BOTTOM_LEFT;
        holder->setPosition(
            {right ? MAGNET_DISTANCE : -MAGNET_DISTANCE, bottom ? MAGNET_DISTANCE : -MAGNET_DISTANCE});
    }
    holder->setScale(facade.btnConfigSize);
    // With a border setting of 20 and a gear 60 wide, the border is 10 and the margin 30 + 10 =
    // 40. A control thrown to the far left then comes back to x = 40, and one on the far right to
    // `Stage::WIDTH` - 40.
    const int border = facade.btnConfigBorder - BORDER_OFFSET;
    const auto& gear = child(GEAR);
    const int halfWidth = int(gear.width() / 2);
    const int halfHeight = int(gear.height() / 2);
    const Point origin = localToGlobal();
    int x = std::max(int(origin.x), halfWidth + border);
    x = std::min(x, Stage::WIDTH - (halfWidth + border));
    int y = std::max(int(origin.y), halfHeight + border);
    y = std::min(y, Stage::HEIGHT - (halfHeight + border));
    // The clamped point is in stage coordinates, while a position counts in the holder's. The
    // conversion has to follow the holder's own move and scaling, or it would use the old ones.
    setPosition(holder->globalToLocal({double(x), double(y)}));
}

void BtnConfig::takeMenuButtons() {
    const PrivacyPolicy& facade = PrivacyPolicy::INS();
    auto& menu = child<MovieClip>(MENU);
    fillSlot(menu.find<Sprite>(PRIVACY_SLOT), facade.btnMainPrivacy());
    fillSlot(menu.find<Sprite>(CONSENT_SLOT), facade.btnMainConsent());
}

void BtnConfig::checkScreen() {
    const auto screen = _stg.lock();
    // When the screen is gone or was not a movie clip, the weak handle is empty and only leaving
    // the stage ends the control.
    if (!stage() || (screen && screen->currentFrame() != _stgFrm))
        removeControl();
}

void BtnConfig::removeControl() {
    removeListener(Event::ENTER_FRAME, {this, &BtnConfig::checkScreen});
    if (Sprite* holder = parent())
        holder->removeFromParent();
}

void BtnConfig::toggle() {
    auto& menu = child<MovieClip>(MENU);
    menu.setVisible(!menu.visible());
    child<MovieClip>(GEAR).gotoAndStop(menu.visible() ? GEAR_OPEN : GEAR_CLOSED);
}

} // namespace brimlo
