// The consent side of the privacy facade: the engine's set-up, the consent page's script with its wait and
// fallback, and the access to the consent variables.
#include "platform/log.h"
#include "privacy/ctrl_eu.h"
#include "privacy/platform_privacy.h"
#include "privacy/privacy_bottom_bar.h"
#include "privacy/privacy_policy.h"
#include "privacy/script/script_text.h"
#include "runtime/runtime.h"
#include "runtime/services/requests.h"
#include "runtime/services/url.h"

#include <cmath>

namespace brimlo {

namespace {

// The stage height at which the engine is drawn at scale 1; a stage 1536 high gives scale 2.
constexpr double DESIGN_HEIGHT = 768;

// An absent value and a stored null count as the same thing here: consent not recorded.
bool readsNull(const std::optional<consent::Value>& value) {
    return !value || consent::isNull(*value);
}

void trace(const std::string& line) {
    runtime().platform().log.trace("[PrivacyPolicy] " + line);
}

// Absent and null are ruled out first, and the comparison is on the number, whatever type the
// value is held in.
bool readsOne(const std::optional<consent::Value>& value) {
    return value && !consent::isNull(*value) && consent::toNumber(*value) == 1;
}

// Absent, null, NaN and infinity all become 0, so the consent button is not given a scale that
// cannot be drawn.
double scaleOf(const std::optional<consent::Value>& value) {
    const double number = value && !consent::isNull(*value) ? consent::toNumber(*value) : 0;
    return std::isfinite(number) ? number : 0;
}

} // namespace

PrivacyPolicy::PrivacyPolicy() : m_platform(std::make_unique<PlatformPrivacy>()) {}

// Defined here and not in the header, where PlatformPrivacy is just a forward declaration: the
// unique_ptr needs the complete type to delete it.
PrivacyPolicy::~PrivacyPolicy() = default;

// The engine is made once; a further call places the same one on the new root and loads again.
// When int_agree reads 1 the kept script runs with no request, and any other value, null included,
// asks the consent page.
void PrivacyPolicy::init(Sprite& root, int stgW, int stgH) {
    m_root = &root;
    if (!m_ctrlEU)
        m_ctrlEU = std::make_shared<CtrlEU>(DEBUG_POPUP_ALWAYS_ASK_AGE != 1);
    root.addChild(m_ctrlEU);
    m_ctrlEU->setScale(stgH / DESIGN_HEIGHT);
    m_ctrlEU->setPosition({stgW / 2.0, stgH / 2.0});
    // The cast keeps the division from being a whole-number one: 1024 by 768 gives 1.333, not 1.
    m_ctrlEU->aspectStageWH = double(stgW) / stgH;
    if (readsOne(getGlobalValue("int_agree")))
        loadPopupSettings();
    else
        loadPopupData();
}

std::optional<consent::Value> PrivacyPolicy::getGlobalValue(const std::string& name) const {
    if (!m_ctrlEU)
        return consent::Value{};
    return m_ctrlEU->getVal(name);
}

void PrivacyPolicy::setGlobalValue(const std::string& name, const std::optional<consent::Value>& value) {
    if (m_ctrlEU)
        m_ctrlEU->setVal(name, value);
}

void PrivacyPolicy::makeCallbackToServer(bool checkCallBackVar) {
    if (m_ctrlEU)
        m_ctrlEU->makeCallbackToServer(checkCallBackVar);
}

MovieClip* PrivacyPolicy::btnMainPrivacy() const {
    return m_ctrlEU ? &m_ctrlEU->btnMainPrivacy() : nullptr;
}

MovieClip* PrivacyPolicy::btnMainConsent() const {
    return m_ctrlEU ? &m_ctrlEU->btnMainConsent() : nullptr;
}

// The scale is read after the parse, so that a btnMainConsent command in the kept script, which
// stores int_btn_consent, counts at once.
void PrivacyPolicy::loadPopupSettings() {
    m_popupDataFromServer = m_ctrlEU->core().defaultSettingsData();
    m_ctrlEU->parse(*m_popupDataFromServer);
    m_ctrlEU->setConsentButtonScale(scaleOf(getGlobalValue("int_btn_consent")));
}

// Starts the request and a frame count side by side. If the count ends first, efPopup cancels the
// request and loads the built-in script.
void PrivacyPolicy::loadPopupData() {
    const std::string address = std::string("consent.php?&application_id=") +
                                percentEncode(m_platform->applicationID()) +
                                "&os=" + percentEncode(m_platform->platformOS());
    m_popupLoaderURL = runtime().requests().get(this, address, {}, [this](const HttpResponse& response) {
        m_popupLoaderURL.reset();
        if (!response.ok()) {
            trace("the consent page failed: " + consent::excerpt(response.error));
            return fallBack();
        }
        // Text is already loaded, so this answer came too late and must not run a second script
        // over the first.
        if (m_popupDataFromServer && !m_popupDataFromServer->empty())
            return;
        if (severStringLoaded)
            severStringLoaded();
        m_popupDataFromServer = response.body;
        // The start gate waits on this script only while consent is not recorded; then the script must
        // either open a popup to answer or go on to the game, or the launch picture would stay for good.
        const bool gateWaits = readsNull(getGlobalValue("int_agree"));
        // Taken before the parse, as gateWaits is: the script may set int_agree itself, and a
        // hand-over during the parse shows as a changed count.
        const unsigned long handOvers = m_ctrlEU->core().handOvers();
        m_ctrlEU->parse(response.body);
        // An empty body is not handled here: the kept text stays empty, so efPopup counts on and
        // loads the built-in script at its end.
        if (gateWaits && !response.body.empty() && m_ctrlEU->core().handOvers() == handOvers &&
            !m_ctrlEU->core().popupShown()) {
            trace("the consent page's answer opens no popup and starts no game: " +
                  consent::excerpt(response.body));
            fallBack();
        }
    });
    m_popupRequestDelay = 0;
    addListener(Event::ENTER_FRAME, {this, &PrivacyPolicy::efPopup});
}

void PrivacyPolicy::efPopup() {
    if (m_popupDataFromServer && !m_popupDataFromServer->empty()) {
        removeListener(Event::ENTER_FRAME, {this, &PrivacyPolicy::efPopup});
        return;
    }
    // The count is raised before it is compared, so with a limit of 150 the first 150 frames
    // return and the 151st gives up.
    if (++m_popupRequestDelay <= POPUP_REQUST_DELAY)
        return;
    removeListener(Event::ENTER_FRAME, {this, &PrivacyPolicy::efPopup});
    if (m_popupLoaderURL)
        runtime().requests().cancel(*m_popupLoaderURL);
    m_popupLoaderURL.reset();
    loadDefaultGlobVar();
}

// As after a load error: the built-in script, and the report that tells the consent site so.
void PrivacyPolicy::fallBack() {
    loadDefaultGlobVar();
    // Asked after the script has run, since the script may set int_agree.
    if (readsNull(getGlobalValue("int_agree")))
        makeCallbackToServer(false);
}

void PrivacyPolicy::loadDefaultGlobVar() {
    runtime().platform().log.trace("[PrivacyPolicy] loadDefaultGlobVar()");
    // Filling the kept text also ends the wait: efPopup finds it non-empty on its next frame and
    // removes itself.
    m_popupDataFromServer = std::string(consent::BUILT_IN_SCRIPT);
    m_ctrlEU->parse(consent::BUILT_IN_SCRIPT);
    m_ctrlEU->setConsentButtonScale(scaleOf(getGlobalValue("int_agree")));
}

} // namespace brimlo
