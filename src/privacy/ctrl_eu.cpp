/*
 * Puts the consent engine on the display list and answers what it asks of the screen: popup
 * elements, cover, scaling, saving and log lines. Each frame first advances the engine and then
 * writes what it saved. The two menu buttons are made here but shown in the menu of `BtnConfig`;
 * one opens the policy, the other leads to the consent platform's form or to a popup built by the
 * script. The variables can also be reported to the consent page.
 */
#include "privacy/ctrl_eu.h"

#include "platform/log.h"
#include "privacy/advert_consent.h"
#include "privacy/consent_store.h"
#include "privacy/elements/display_script.h"
#include "privacy/elements/zen_elements.h"
#include "privacy/elements/zen_popup.h"
#include "privacy/privacy_policy.h"
#include "privacy/registry_hooks.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/services/requests.h"
#include "runtime/services/url.h"
#include "runtime/timeline/library.h"

#include <cmath>

namespace brimlo {

namespace {

constexpr std::string_view CONSENT_PAGE = "consent.php?";
constexpr std::string_view NOT_REPORTED = "int_from_menu";
constexpr int SETTINGS_SHOW_STATUS = 3;

struct LastEngine {
    // Does not own the engine; the engine's destructor clears it.
    CtrlEU* engine = nullptr;
};

/// Head paths start at the engine: its display properties, its children, and its two menu buttons as
/// members. It is made while the engine is being made, before anything shares the engine, so it holds the
/// engine itself rather than a weak handle; the engine owns it and outlives it.
class EngineObject : public consent::ScriptObject {
public:
    explicit EngineObject(CtrlEU& engine)
        : m_engine(engine), m_privacy(engine.btnMainPrivacy()), m_consent(engine.btnMainConsent()) {}

    consent::ScriptObject* member(std::string_view name) override {
        // The buttons are not added as children of the engine, so they are answered by name before
        // the search among its children.
        if (name == "btnMainPrivacy")
            return &m_privacy;
        if (name == "btnMainConsent")
            return &m_consent;
        return m_children.member(m_engine, name);
    }
    std::optional<consent::Value> property(std::string_view name) override {
        return displayProperty(m_engine, name);
    }
    bool setProperty(std::string_view name, const consent::Value& value) override {
        return setDisplayProperty(m_engine, name, value);
    }
    bool moveToFrame(const consent::Value& frame, bool play) override {
        return moveDisplayToFrame(m_engine, frame, play);
    }

private:
    CtrlEU& m_engine;
    ChildScripts m_children;
    DisplayScript m_privacy;
    DisplayScript m_consent;
};

} // namespace

CtrlEU* CtrlEU::INS() {
    return runtime().single<LastEngine>().engine;
}

CtrlEU::CtrlEU(bool loadPrev) {
    // A newer engine takes over `INS` from an older one that may still be alive.
    runtime().single<LastEngine>().engine = this;
    if (loadPrev)
        load();
    auto& library = runtime().library();
    m_btnMainPrivacy = library.make("BtnMainPrivacy");
    m_btnMainConsent = library.make("BtnMainConsent");
    // No width means hidden until the script sets a scale through `setConsentButtonScale`;
    // `BtnConfig` reads the same scale to choose its menu frame.
    m_btnMainConsent->setScaleX(0);
    m_btnMainPrivacy->setHandCursor(true);
    m_btnMainConsent->setHandCursor(true);
    m_btnMainPrivacy->addListener(PointerEvent::PRESS, {this, &CtrlEU::toPrivacy});
    m_btnMainConsent->addListener(PointerEvent::PRESS, {this, &CtrlEU::showSettings});
    m_cover = library.make("McBgCover");
    m_curPopUp = std::make_shared<ZenPopup>();
    addChild(m_curPopUp);
    // Comes after both buttons are made, because the object's constructor takes them from the
    // engine by reference.
    m_engineObject = std::make_unique<EngineObject>(*this);
    addListener(Event::ENTER_FRAME, {this, &CtrlEU::onEnterFrame});
    // What was saved since the last frame reaches the disk before the game goes away or to the background.
    runtime().application().addListener(Event::DEACTIVATE, {this, [] { consent_store::writePending(); }});
    runtime().application().addListener(Event::EXITING, {this, [] { consent_store::writePending(); }});
}

CtrlEU::~CtrlEU() {
    auto& last = runtime().single<LastEngine>();
    // If engine B was made after A, destroying A must leave `INS` pointing at B.
    if (last.engine == this)
        last.engine = nullptr;
}

void CtrlEU::load() {
    // Script and table are loaded independently; whichever is absent leaves the engine's own
    // starting state in place.
    if (auto script = consent_store::loadScript())
        m_engine.setDefaultSettingsData(std::move(*script));
    if (auto table = consent_store::loadTable())
        m_engine.variables().assign(std::move(*table));
}

void CtrlEU::save() {
    consent_store::saveTable(m_engine.variables());
}

void CtrlEU::popupXY(double x, double y) {
    m_curPopUp->setPosition({x, y});
}

void CtrlEU::onEnterFrame() {
    // The tick comes first, so what the script saves in this frame reaches the disk in the same
    // frame.
    m_engine.tick();
    consent_store::writePending();
}

consent::ScriptObject& CtrlEU::engineObject() {
    return *m_engineObject;
}

consent::ScriptObject& CtrlEU::container() {
    return *m_curPopUp;
}

std::shared_ptr<consent::PopupElement> CtrlEU::makeElement(std::string_view kind) {
    auto element = makeZenElement(kind);
    // When no element is made for the kind, nothing is added and the engine gets the null back.
    if (element)
        m_curPopUp->addChild(element);
    return element;
}

void CtrlEU::clearContainer() {
    m_curPopUp->removeChildren();
}

// The order makes the layers: the engine goes in front of its siblings, then the cover in front of
// the engine's children, then the popup in front of the cover.
void CtrlEU::raisePopup() {
    if (Sprite* holder = parent())
        holder->addChild(share(*this));
    addChild(m_cover);
    addChild(m_curPopUp);
}

void CtrlEU::removeCover() {
    m_cover->removeFromParent();
}

// Scales the popup by the configured size and corrects its width for the screen's proportions.
// With size 1, a vertical scale of 1, a design aspect of 1.2 and a screen proportion of 1.6, the
// horizontal scale becomes 1.2 / 1.6 = 0.75, and an x of 100 becomes 75. Off the stage there is no
// screen scale to read, so nothing changes.
void CtrlEU::stretchContainer() {
    const Stage* shownOn = stage();
    if (!shownOn)
        return;
    const Point screenScale = shownOn->screenScale();
    const double screenProportion = (screenScale.x * Stage::WIDTH) / (screenScale.y * Stage::HEIGHT);
    ZenPopup& popup = *m_curPopUp;
    // Each step uses the one before: the horizontal scale needs the new vertical scale, and x
    // needs the new horizontal scale.
    popup.setScaleY(popup.scaleY() * PrivacyPolicy::INS().popupSize);
    popup.setScaleX(popup.scaleY() * aspectStageWH / screenProportion);
    popup.setX(popup.x() * popup.scaleX());
}

void CtrlEU::showPolicy() {
    PrivacyPolicy::INS().show(*this);
}

void CtrlEU::formsClosed() {
    if (const auto& handOver = PrivacyPolicy::INS().allFormsClosedFun)
        handOver();
}

void CtrlEU::setConsentButtonScale(double scale) {
    // The scale comes from the script's side and may be infinite or not a number; either one hides
    // the button.
    m_btnMainConsent->setScaleX(std::isfinite(scale) ? scale : 0);
}

void CtrlEU::saveTable(const consent::VariableTable& table) {
    consent_store::saveTable(table);
}

void CtrlEU::saveScript(std::string_view script) {
    consent_store::saveScript(script);
}

void CtrlEU::trace(std::string_view line) {
    runtime().platform().log.trace(line);
}

void CtrlEU::toPrivacy() {
    PrivacyPolicy::INS().show(*this);
}

void CtrlEU::showSettings() {
    // Set before the choice between the two forms, so it holds for both. `makeCallbackToServer`
    // leaves this variable out of its report.
    setVal(std::string(NOT_REPORTED), consent::Value(std::int32_t{1}));
    const auto funding = getVal("int_fundingchoice");
    if (funding && consent::toNumber(*funding) == 1) {
        trace("[CtrlEU] show consent form from funding choice");
        // Listening starts before the request, so that a request which completes at once is still
        // heard. The channel belongs to the class and can be used before `init`.
        AdvertConsent::channel().addListener(AdvertConsent::COMPLETED, {this, &CtrlEU::reloadRights});
        AdvertConsent::init();
        // Asks for the form at status 3 instead of the default 2, the status at which
        // `loadConsent` would otherwise show it.
        AdvertConsent::instance().loadConsent(SETTINGS_SHOW_STATUS);
        return;
    }
    trace("[CtrlEU] show consent form normal popup");
    m_engine.makePopup(POPUP_PARENTS_FLAG);
}

void CtrlEU::reloadRights() {
    auto& hooks = RegistryHooks::instance();
    // The hook is optional and runs before the rights are traced, so the log shows them as they
    // stand after it.
    if (hooks.loadStorageRights)
        hooks.loadStorageRights();
    const AdvertConsent& rights = AdvertConsent::instance();
    const auto yes = [](bool value) { return std::string(value ? "true" : "false"); };
    trace("[CtrlEU] storageSupported : " + yes(rights.storageSupported()));
    trace("[CtrlEU] createPersonalisedAdsSupported : " + yes(rights.createPersonalisedAdsSupported()));
    trace("[CtrlEU] selectPersonalisedAdsSupported : " + yes(rights.selectPersonalisedAdsSupported()));
    trace("[CtrlEU] measureAdPerformanceSupported : " + yes(rights.measureAdPerformanceSupported()));
    for (const char* flag : {"int_iba", "int_coppa", "int_coppa_eu", "int_coppa_wr", "int_fundingchoice"}) {
        const auto value = getVal(flag);
        trace(std::string("[CtrlEU] ") + flag + " : " + (value ? consent::toText(*value) : "null"));
    }
}

void CtrlEU::makeCallbackToServer(bool checkCallBackVar) {
    // An unset variable counts as not 1, so a checked call then sends nothing.
    const auto callback = getVal("int_callback");
    if (checkCallBackVar && !(callback && consent::toNumber(*callback) == 1))
        return;
    // Names and values go in percent-encoded: a script may put any text into a variable.
    std::string address(CONSENT_PAGE);
    for (const auto& entry : m_engine.variables().entries()) {
        if (entry.name == NOT_REPORTED)
            continue;
        address += percentEncode(entry.name) + '=' + percentEncode(consent::toText(entry.value)) + '&';
    }
    // Drops the last '&'. Variables int_agree = 1 and str_country = EU give
    // "consent.php?int_agree=1&str_country=EU"; with no variables it is the '?' that goes.
    address.pop_back();
    runtime().requests().get(this, address, {}, [this](const HttpResponse& response) {
        if (!response.ok())
            return;
        // Only a successful answer resets the variable and saves it, so later checked calls stay
        // quiet until it is 1 again. After a failure it keeps its value, and the next checked call
        // can report again.
        m_engine.variables().put("int_callback", consent::Value(std::int32_t{0}));
        save();
    });
}

} // namespace brimlo
