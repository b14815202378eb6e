// The one way into the consent flow, and the privacy-policy viewer itself: a panel over the whole stage
// that shows the policy page, kept in a cache file and scrolled by dragging.
#pragma once

#include "platform/http.h"
#include "privacy/script/consent_value.h"
#include "runtime/timeline/movie_clip.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace brimlo {

class CtrlEU;
class PlatformPrivacy;
class PrivacyBottomBar;

class PrivacyPolicy : public MovieClip {
public:
    static constexpr std::string_view LIBRARY_NAME = "McPolicy";
    static constexpr int CALL_TRY_EVERY_SEC = 240; ///< frames
    static constexpr int CALL_TRY_MAX = 5;
    static constexpr std::string_view TXT_PLEASE_CONNECT =
        "Please connect to Internet to read our Privacy Rules";
    static constexpr std::string_view DIRECTORY = "privacyPolicyTorvane";
    static constexpr std::string_view POLICY_FILE = "privacypolicy.ptx";
    static constexpr std::string_view AGREE_FILE = "agree.ptx";
    static constexpr std::string_view TEXT_URL = "privacy.mobile.html";
    static constexpr std::string_view LINK_COLOR = "#FF9715";
    static constexpr std::size_t MIN_TEXT_LEN = 3000;
    static constexpr int POPUP_REQUST_DELAY = 150; ///< frames
    static constexpr int BAR_HEIGHT = 150;

    /// The facade, made on first use.
    static PrivacyPolicy& INS();

    // Settings, given by the start gate before `init`.
    double popupSize = 1;
    bool show_EUbar = false;
    std::function<void()> allFormsClosedFun;
    std::function<void()> severStringLoaded;
    bool btnConfigMagnetCorner = false;
    double btnConfigSize = 1;
    int btnConfigBorder = 5;
    int DEBUG = 0;
    int DEBUG_POPUP_ALWAYS_ASK_AGE = 0;

    // The consent side.
    /// Makes and places the script engine on `root`, then re-runs the kept script or asks the consent page.
    void init(Sprite& root, int stgW, int stgH);
    /// Null before `init`.
    std::optional<consent::Value> getGlobalValue(const std::string& name) const;
    void setGlobalValue(const std::string& name, const std::optional<consent::Value>& value);
    void makeCallbackToServer(bool checkCallBackVar = true);
    /// The engine's menu buttons; null before `init`.
    MovieClip* btnMainPrivacy() const;
    MovieClip* btnMainConsent() const;
    CtrlEU* engine() const { return m_ctrlEU.get(); }

    // The viewer side.
    /// Opens the viewer on top of the stage of `dsp`.
    void show(DisplayObject& dsp);
    void hide();
    /// A text shorter than `MIN_TEXT_LEN` shows the connection message; a page's text is prepared first.
    void updText(const std::string& str, bool fromHtml = true);
    /// Asks the notice page whether to show the notice bar on `root`; 0 keeps the bar height of 150.
    void EUzone(MovieClip& root, int barHeight = 0);
    void hideBar();
    void saveAgree();
    void disposeScrolling();
    void disposeLoading();

    PrivacyBottomBar& bottomBar() { return *m_bottomBar; }

    PrivacyPolicy();
    ~PrivacyPolicy() override;

private:
    void onCreate() override;
    // Consent side (privacy_consent.cpp).
    void loadPopupData();
    void loadPopupSettings();
    void loadDefaultGlobVar();
    void fallBack();
    void efPopup();
    // Viewer side (privacy_policy.cpp).
    void getTextFromHtml();
    void efLoadingTextFromServer();
    void efTextScrolling();
    void hndDown(class PointerEvent& event);
    void hndUp();
    void setThumb();

    std::shared_ptr<CtrlEU> m_ctrlEU;
    std::shared_ptr<PrivacyBottomBar> m_bottomBar;
    std::unique_ptr<PlatformPrivacy> m_platform;
    Sprite* m_root = nullptr;

    // Consent script waiting.
    std::optional<std::string> m_popupDataFromServer;
    int m_popupRequestDelay = 0;
    std::optional<RequestId> m_popupLoaderURL;

    // Viewer state.
    bool m_handlersInstalled = false;
    bool m_dragging = false;
    double m_lastPointerY = 0;
    double m_txtYs = 0;
    double m_txtYm = 0;
    int m_callDelay = CALL_TRY_EVERY_SEC;
    int m_callCount = 0;
    bool m_loadingStopped = false;
    std::optional<RequestId> m_policyRequest;
    MovieClip* m_euRoot = nullptr;
    int m_euRootFrame = 0;
    std::weak_ptr<MovieClip> m_euRootWatch;
    int m_barHeight = BAR_HEIGHT;
    std::optional<RequestId> m_noticeRequest;

    void showNotice(const std::string& body);
};

} // namespace brimlo
