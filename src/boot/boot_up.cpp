/*
 * Holds the game back until the privacy forms, the advertising consent and the advertising id are
 * settled, then dispatches CONSENT_ACQUIRE. The chain begins in initRoot, waits for the policy's
 * callback that the forms are closed, passes through AdvertConsent and AdId, and ends in startApp,
 * which calls open the first time. The steps after the forms are joined by listeners, which their
 * handlers take off again before they go on. If the forms close again later, the same chain runs,
 * but startApp then only refreshes its values and logs them.
 */
#include "boot/boot_up.h"

#include "platform/log.h"
#include "platform/phone_services.h"
#include "privacy/ad_id.h"
#include "privacy/advert_consent.h"
#include "privacy/app_group.h"
#include "privacy/consent_flags.h"
#include "privacy/platform_privacy.h"
#include "privacy/privacy_policy.h"
#include "privacy/registry_hooks.h"
#include "runtime/runtime.h"
#include "runtime/timeline/library.h"
#include "webgame/game_root.h"

#include <array>
#include <stdexcept>

namespace brimlo {

namespace {

/// Only `init` knows it, so that nothing else makes a gate.
constexpr int INIT_KEY = 0x600d;
constexpr int PRELOADER_BAR_FRAME = 1;
constexpr std::string_view BAR = "bar_content";

constexpr std::array<std::string_view, 9> TCF_KEYS{"IABTCF_gdprApplies",
                                                   "IABTCF_TCString",
                                                   "IABTCF_PublisherConsent",
                                                   "IABTCF_PublisherLegitimateInterests",
                                                   "IABTCF_SpecialFeaturesOptIns",
                                                   "IABTCF_VendorConsents",
                                                   "IABTCF_VendorLegitimateInterests",
                                                   "IABTCF_PurposeConsents",
                                                   "IABTCF_PurposeLegitimateInterests"};

constexpr std::array<std::string_view, 11> DUMPED{
    "int_iba",         "str_country",        "int_agree",          "int_coppa",
    "int_coppa_eu",    "int_coppa_wr",       "int_parental_check", "int_callback",
    "int_btn_consent", "str_content_rating", "int_fundingchoice"};

// Kept by the runtime, so there is one gate for each runtime and not one for the process. The
// pointer stays empty until init, which lets exists ask about the gate without making it.
struct TheGate {
    std::shared_ptr<BootUp> gate;
};

std::string yesNo(bool value) {
    return value ? "true" : "false";
}

std::string textOf(const std::optional<std::string>& value) {
    return value.value_or("null");
}

// For the log only: a value the policy does not have reads "null", which can't be told from a text
// with those letters.
std::string variable(std::string_view name) {
    const auto value = PrivacyPolicy::INS().getGlobalValue(std::string(name));
    return value ? consent::toText(*value) : "null";
}

ApplicationService& application() {
    return runtime().platform().phone.application;
}

} // namespace

// Repeated calls return the same gate. The caller gets a reference, while ownership stays with the
// runtime's holder.
BootUp& BootUp::init() {
    auto& held = runtime().single<TheGate>();
    if (!held.gate) {
        held.gate = std::make_shared<BootUp>(INIT_KEY);
        held.gate->log_trace("BootUp class");
    }
    return *held.gate;
}

// Unlike init, this never creates the gate, so a call that comes too early throws instead of
// starting the consent chain unnoticed.
BootUp& BootUp::instance() {
    auto& held = runtime().single<TheGate>();
    if (!held.gate)
        throw std::logic_error("Call init method first");
    return *held.gate;
}

bool BootUp::exists() {
    return runtime().single<TheGate>().gate != nullptr;
}

BootUp::BootUp(int key) {
    // The constructor has to be open to make_shared, so the key is checked at run time, before any
    // listener is added.
    if (key != INIT_KEY)
        throw std::logic_error("Instantiate with init() first");
    // Setup waits for a frame because initRoot needs parent(), and nobody can put the gate under a
    // parent before init has handed it out.
    addListener(Event::ENTER_FRAME, {this, &BootUp::initRoot});
    // The platform consent form writes its keys into the system's shared defaults.
    application().useSharedDefaults();
}

BootUp::~BootUp() = default;

// This getter and those after it keep no copy; they ask consent_flags on each call. By contrast
// m_IBA, m_advertiserId and m_trackingId are copies that change only when startApp runs.
bool BootUp::isCoppa() const {
    return consent_flags::isCoppa();
}
bool BootUp::isCoppaEU() const {
    return consent_flags::isCoppaEU();
}
bool BootUp::isCoppaWR() const {
    return consent_flags::isCoppaWR();
}
bool BootUp::isFundingChoice() const {
    return consent_flags::isFundingChoice();
}
bool BootUp::isSkipFundingChoice() const {
    return consent_flags::isSkipFundingChoice();
}
bool BootUp::isUniqueIdAnalyticsAllowed() const {
    return consent_flags::isUniqueIdAnalyticsAllowed();
}
std::string BootUp::getContentRating() const {
    return consent_flags::getContentRating();
}
std::optional<std::string> BootUp::approximativeRegion() const {
    return consent_flags::approximativeRegion();
}
int BootUp::agree() const {
    return consent_flags::agree();
}
std::string BootUp::os() const {
    return consent_flags::os();
}

void BootUp::log_trace(std::string_view line) const {
    runtime().platform().log.trace("[BootUp] " + std::string(line));
}

void BootUp::addConfigBtn(Sprite& holder) {
    holder.addChild(runtime().library().make(CONFIG_BUTTON_CLIP));
}

void BootUp::initRoot() {
    log_trace("initRoot");
    // Taken off first, as ENTER_FRAME comes again with every frame and the whole setup would run
    // again with it.
    removeListener(Event::ENTER_FRAME, {this, &BootUp::initRoot});
    AppGroup::init();
    PrivacyPolicy& policy = PrivacyPolicy::INS();
    // Both callbacks are set before policy.init, so one that is called during init already has its
    // handler. They capture this, so the gate must be alive whenever the policy calls them.
    policy.severStringLoaded = [this] { hndSeverStringLoaded(); };
    policy.allFormsClosedFun = [this] { hndFormsClosed(); };
    policy.btnConfigMagnetCorner = true;
    policy.popupSize = 1.19;
    policy.btnConfigSize = 0.75;
    policy.btnConfigBorder = -12;
    // Without a parent the policy is not initialised, but the steps below still run.
    if (Sprite* root = parent())
        policy.init(*root, STAGE_WIDTH, STAGE_HEIGHT);
    policy.show_EUbar = false;
    m_platform = std::make_unique<PlatformPrivacy>();
    policy.setGlobalValue("str_os", consent::Value(m_platform->platformOS()));
    // An answer already on record carries the chain on at once, as if the forms had just been
    // closed.
    if (consent_flags::integer("int_agree"))
        hndFormsClosed();
}

void BootUp::hndSeverStringLoaded() {
    // The bar stays hidden from here until open shows it again. With no parent, or no such clip
    // under it, there is nothing to hide.
    if (auto* bar = parent() ? parent()->find<MovieClip>(BAR) : nullptr)
        bar->setVisible(false);
}

// Three ways lead on from here. If int_fundingchoice is not one, requestIDFA is called directly;
// if the form is to be skipped, the preloader is made active first and then requestIDFA is called;
// otherwise loadConsent starts the form and its COMPLETED event calls requestIDFA.
void BootUp::hndFormsClosed() {
    if (application().isSupported())
        logTfcKeys("TFC BEFORE");
    // Added before init and loadConsent, so a COMPLETED sent during either call would not be
    // missed.
    AdvertConsent::channel().addListener(AdvertConsent::COMPLETED, {this, &BootUp::requestIDFA});
    AdvertConsent::init();
    if (!consent_flags::isOne("int_fundingchoice")) {
        log_trace("No FundingChoices we use the old method to gather consent");
        requestIDFA();
        return;
    }
    log_trace("Will request consent from funding choice");
    log_trace("skip_fundingchoice : " + variable("int_skip_fundingchoice"));
    if (GameRoot* root = GameRoot::instance())
        root->setPreloaderActive(true);
    if (consent_flags::isSkipFundingChoice()) {
        log_trace("skip_fundingchoice");
        requestIDFA();
        return;
    }
    AdvertConsent::instance().loadConsent();
}

// Reached by the COMPLETED event or by a direct call. The listener is set in both cases, so it is
// removed here; left in place, a later COMPLETED would request the id again.
void BootUp::requestIDFA() {
    if (AdvertConsent::channel().hasListener(AdvertConsent::COMPLETED))
        AdvertConsent::channel().removeListener(AdvertConsent::COMPLETED, {this, &BootUp::requestIDFA});
    log_trace("requestIDFA from BootUp");
    // Must be listening before loadIDFA, or an id that is delivered within that call would go
    // unheard and the game would never open.
    AdId::channel().addListener(AdId::IDFA_RECEIVED, {this, &BootUp::startApp});
    AdId::init();
    AdId::instance().loadIDFA();
}

// Runs each time an advertising id has been received. The ids, the IBA flag and, without funding
// choice, the publisher strings are renewed on every run; only the first run goes on to open.
void BootUp::startApp() {
    log_trace("startApp() called");
    AdId::channel().removeListener(AdId::IDFA_RECEIVED, {this, &BootUp::startApp});
    const AdId& adId = AdId::instance();
    m_advertiserId = adId.id();
    // Where the application service is not supported there is no tracking id at all, rather than
    // an empty one, and the log shows "null".
    m_trackingId = application().isSupported() ? std::optional(application().deviceUniqueId()) : std::nullopt;
    AdvertConsent::instance().setTrackingId(m_trackingId);
    log_trace("Device OS : " + os());
    log_trace("Advertiser Id : " + textOf(m_advertiserId));
    log_trace("Unique Id / Tracking Id : " + textOf(m_trackingId));
    log_trace("unique_id from consent.php : " + variable("int_unique_id_analytics_allowed"));
    PrivacyPolicy& policy = PrivacyPolicy::INS();
    if (adId.trackingEnabled())
        policy.setGlobalValue("int_iba", consent::Value(std::int32_t{0}));
    m_IBA = consent_flags::isOne("int_iba");
    log_trace("Tracking Enabled : " + yesNo(adId.trackingEnabled()) +
              " get int_iba value : " + variable("int_iba"));
    log_trace("After int_iba value : " + variable("int_iba"));
    if (!consent_flags::isFundingChoice())
        forcePublisherStrings();
    // A later run stops here, after the values are renewed, so CONSENT_ACQUIRE is not dispatched a
    // second time.
    if (m_startAppStarted) {
        log_trace(" +++[CONSENT_PROBABLY_CHANGED]:!!!!");
        log_trace(std::string(60, '='));
        logVariables();
        log_trace("startApp() prevent from executing more...");
        return;
    }
    open();
}

// The older way of consent, used without funding choice: the strings are made from int_iba instead
// of a form. If it is true, consent becomes "1" and legitimate interest "1111111111"; if not, both
// become "0". Nothing is written unless the age to consent is reached and GDPR is supported.
void BootUp::forcePublisherStrings() {
    AdvertConsent& rights = AdvertConsent::instance();
    auto& registry = RegistryHooks::instance();
    // The hooks may be unset, so each is tested before it is called.
    const bool serviceInited = registry.inited && registry.inited();
    if (rights.ageToConsent() && rights.gdprSupported()) {
        const bool iba = consent_flags::isTrue("int_iba");
        log_trace(iba ? "WE FORCE OLD CONFIG IBA" : "WE FORCE OLD CONFIG NPA");
        rights.setPublisherConsent(iba ? "1" : "0");
        rights.setPublisherLegitimateInterest(iba ? "1111111111" : "0");
        // Comes after both setters, so that rights loaded here can take account of the new
        // strings.
        if (serviceInited && registry.loadStorageRights)
            registry.loadStorageRights();
    }
    if (serviceInited)
        logRightsSummary();
}

void BootUp::open() {
    // Set before anything else, so that a startApp brought about by one of the calls below stops
    // at its own check and can't open twice.
    m_startAppStarted = true;
    if (auto* bar = parent() ? parent()->find<MovieClip>(BAR) : nullptr) {
        bar->setVisible(true);
        bar->gotoAndStop(PRELOADER_BAR_FRAME);
    }
    PrivacyPolicy::INS().makeCallbackToServer();
    auto& registry = RegistryHooks::instance();
    // Skipped on iOS and where no scanner is set. Lists the server did not send are passed as
    // empty text.
    if (os() != "IOS" && registry.scanInstalledGames)
        registry.scanInstalledGames(consent_flags::text("str_app_ids").value_or(""),
                                    consent_flags::text("str_keys").value_or(""));
    if (makeNetworkWatcher)
        networkState = makeNetworkWatcher();
    // Listeners called by this dispatch still find m_isInit false; it turns true only once they
    // have returned.
    dispatch(Event(CONSENT_ACQUIRE));
    m_isInit = true;
    log_trace(" +++[CONSENT_ACQUIRE]:!!!!");
    logVariables();
    if (application().isSupported())
        logTfcKeys("TFC AFTER");
}

// Called when the forms close and again at the end of open, with different headers, so the log
// shows what the consent step changed in the shared defaults.
void BootUp::logTfcKeys(std::string_view header) const {
    log_trace(std::string(header));
    for (const std::string_view key : TCF_KEYS)
        log_trace("[[[[[[[[[[=========== TFC [" + std::string(key) + "]= " + application().defaultsText(key));
}

void BootUp::logVariables() const {
    for (const std::string_view name : DUMPED)
        log_trace(std::string(name) + ": " + variable(name));
}

void BootUp::logRightsSummary() const {
    const AdvertConsent& rights = AdvertConsent::instance();
    // Empty when the hook is unset or has no answer. The two lines that use it then print "0"
    // instead of "false", which keeps an unknown right apart from a refused one.
    const auto rightsOfRegistry =
        RegistryHooks::instance().rights ? RegistryHooks::instance().rights() : std::nullopt;
    const auto line = [this](std::string_view label, const std::string& value) {
        log_trace(std::string(label) + value);
    };
    log_trace("RESUME");
    line("_ageToConsent : ", yesNo(rights.ageToConsent()));
    line("_allEnabled : ", yesNo(rights.allEnabled()));
    line("storageSupported : ", yesNo(rights.storageSupported()));
    line("createPersonalisedAdsSupported : ", yesNo(rights.createPersonalisedAdsSupported()));
    line("selectPersonalisedAdsSupported : ", yesNo(rights.selectPersonalisedAdsSupported()));
    line("measureAdPerformanceSupported : ", yesNo(rights.measureAdPerformanceSupported()));
    log_trace("EXCEL");
    line("Age : ", getContentRating());
    line("Country : ", textOf(approximativeRegion()));
    line("Agree : ", std::to_string(agree()));
    line("Iba : ", variable("int_iba"));
    line("OS : ", os());
    line("Advertiser Id : ", textOf(m_advertiserId) + " Tracking Id : " + textOf(m_trackingId));
    line("Device Transmis Ad Request : ", yesNo(rights.measureAdPerformanceSupported()));
    line("StorageInstalledGames Enable Write : ", rightsOfRegistry ? yesNo(rightsOfRegistry->first) : "0");
    line("StorageInstalledGames Enable Read : ", rightsOfRegistry ? yesNo(rightsOfRegistry->second) : "0");
    line("Coppa EU : ", yesNo(isCoppaEU()));
    line("Coppa US : ", yesNo(isCoppa()));
    line("Coppa WR : ", yesNo(isCoppaWR()));
    line("Admob TagForUnderAgeOfConsent : ", yesNo(isCoppaEU()));
    line("Admob TagForChildDirectedTreatment : ", yesNo(isCoppa()));
    // True whenever isCoppaWR is, and otherwise only if the other four are all false. With isIBA
    // false and isCoppa true, for example, it is false. The result is used for the log line only.
    const bool nonPersonalised =
        isCoppaWR() || (!isIBA() && !isFundingChoice() && !isCoppaEU() && !isCoppa());
    line("Admob NonPersonalisedAds : ", yesNo(nonPersonalised));
    // A region that is not known compares unequal to "EU", so the line then says false whatever
    // the age.
    line("AdvertConsent setTagForUnderAgeOfConsent : ",
         yesNo(approximativeRegion() == "EU" && !rights.ageToConsent()));
    log_trace("END RESUME");
}

} // namespace brimlo
