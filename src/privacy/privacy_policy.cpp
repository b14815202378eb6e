// The viewer side of the privacy facade: the policy page, its cache, scrolling, and the notice bar.
#include "privacy/privacy_policy.h"

#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "privacy/elements/gm.h"
#include "privacy/platform_privacy.h"
#include "privacy/policy_text.h"
#include "privacy/privacy_bottom_bar.h"
#include "privacy/script/script_text.h"
#include "runtime/core/json.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/services/requests.h"
#include "runtime/text/text_field.h"
#include "runtime/text/unicode.h"
#include "runtime/timeline/library.h"
#include "webgame/services/length_prefixed_text.h"

#include <cmath>
#include <cstdlib>

namespace brimlo {
namespace {

constexpr std::string_view NOTICE_URL = "cookie.privacy.php";

constexpr double MESSAGE_HEIGHT = 100;
constexpr double MESSAGE_SIZE = 35;
/// Tall enough for any page before it is measured.
constexpr double UNMEASURED_HEIGHT = 15000;
constexpr double TEXT_BOTTOM_ROOM = 100;
constexpr double WINDOW_BOTTOM = 400;

// The thumb's y runs from -260 at the top of the text to -260 + 555 = 295 at its end.
constexpr double THUMB_TOP = -260;
constexpr double THUMB_TRAVEL = 555;

/// Covers the whole stage, unseen, so that no press on the viewer reaches what lies below it.
constexpr Rect SHIELD{-2000, -1500, 4000, 3000};

// The shared pointer keeps the facade alive while it is off the stage, as before the first show
// and after hide.
struct PolicyHolder {
    std::shared_ptr<PrivacyPolicy> facade;
};

void trace(std::string_view line) {
    runtime().platform().log.trace("[PrivacyPolicy] " + std::string(line));
}

std::string cacheFile(std::string_view name) {
    return std::string(PrivacyPolicy::DIRECTORY) + "/" + std::string(name);
}

/// The application id and the OS code that the consent site is told.
UrlParameters platformCodes(const PlatformPrivacy& platform) {
    return {{"application_id", platform.applicationID()}, {"os", platform.platformOS()}};
}

// Yes is true, a number other than 0, or exactly the text "true" or "1". Other texts, null, arrays
// and objects read as no.
bool answerSaysYes(const Json& answer) {
    if (answer.is_boolean())
        return answer.get<bool>();
    if (answer.is_number())
        return answer.get<double>() != 0;
    if (answer.is_string())
        return answer.get<std::string>() == "true" || answer.get<std::string>() == "1";
    return false;
}

// A missing member and one that is no string both give the fallback; an empty string in the answer
// is returned as it is.
std::string textField(const Json& answer, const char* name, std::string fallback = {}) {
    const auto found = answer.find(name);
    return found != answer.end() && found->is_string() ? found->get<std::string>() : std::move(fallback);
}

} // namespace

PrivacyPolicy& PrivacyPolicy::INS() {
    auto& holder = runtime().single<PolicyHolder>();
    if (!holder.facade)
        holder.facade = runtime().library().make<PrivacyPolicy>(LIBRARY_NAME);
    return *holder.facade;
}

void PrivacyPolicy::onCreate() {
    auto shield = std::make_shared<Shape>();
    shield->fillRect(SHIELD, 0, 0);
    // At index 0 the shield lies below the viewer's own children, so the text and the close button
    // stay in front of it.
    addChildAt(shield, 0);
    m_bottomBar = runtime().library().make<PrivacyBottomBar>(PrivacyBottomBar::LIBRARY_NAME);
    addListener(Event::ENTER_FRAME, {this, &PrivacyPolicy::efLoadingTextFromServer});
    // Read before updText, which places the field by it. It is the text's resting place and the
    // upper limit of scrolling.
    m_txtYs = child("txt").y();
    const auto cached =
        readLengthPrefixedText(runtime().platform().files, Folder::Storage, cacheFile(POLICY_FILE));
    // Cached text was prepared before it was stored, so it goes in with fromHtml false. With no
    // cache the empty text is below MIN_TEXT_LEN and brings up the connection message. The page is
    // asked for in both cases.
    updText(cached.value_or(""), false);
    getTextFromHtml();
}

// One page request is kept at a time: a new call cancels the one before it.
void PrivacyPolicy::getTextFromHtml() {
    if (m_policyRequest)
        runtime().requests().cancel(*m_policyRequest);
    m_policyRequest = runtime().requests().get(
        this, TEXT_URL, platformCodes(*m_platform), [this](const HttpResponse& answer) {
            m_policyRequest.reset();
            // A failure leaves the shown text and the retry listener as they are, so
            // efLoadingTextFromServer can ask again.
            if (!answer.ok())
                return trace("[errorPrivacyLoad]: " + consent::excerpt(answer.error));
            if (std::size_t(characterCount(answer.body)) < MIN_TEXT_LEN)
                trace("the policy page is too short to be one: " + consent::excerpt(answer.body));
            disposeLoading();
            updText(answer.body, true);
        });
}

void PrivacyPolicy::efLoadingTextFromServer() {
    // EUzone notes a clip and its frame; once that clip stands on another frame the retries end.
    // Without such a clip, or when it is gone, the lock is empty and the test is passed over.
    const auto watched = m_euRootWatch.lock();
    if (watched && watched->currentFrame() != m_euRootFrame)
        return disposeLoading();
    // The field's own text serves as the state: frames are counted only while the connection
    // message is showing.
    if (child<TextField>("txt").text() != TXT_PLEASE_CONNECT || m_callCount >= CALL_TRY_MAX)
        return;
    // From 240 the first 239 counted frames return and the 240th asks again, so five retries take
    // 1200 counted frames, besides the request made in onCreate.
    if (--m_callDelay > 0)
        return;
    m_callDelay = CALL_TRY_EVERY_SEC;
    ++m_callCount;
    getTextFromHtml();
}

// Ends the retries only; a page request under way is not cancelled and can still change the text.
void PrivacyPolicy::disposeLoading() {
    m_loadingStopped = true;
    removeListener(Event::ENTER_FRAME, {this, &PrivacyPolicy::efLoadingTextFromServer});
}

// A text too long for the cache's count is shown all the same, and the cache keeps its old text.
void PrivacyPolicy::updText(const std::string& str, bool fromHtml) {
    auto& field = child<TextField>("txt");
    if (std::size_t(characterCount(str)) < MIN_TEXT_LEN) {
        field.setHeight(MESSAGE_HEIGHT);
        TextFormat size;
        size.size = MESSAGE_SIZE;
        field.setDefaultFormat(size);
        field.setText(TXT_PLEASE_CONNECT);
        field.setY(m_txtYm);
        return setThumb();
    }
    field.setY(m_txtYs);
    setThumb();
    field.setHeight(UNMEASURED_HEIGHT);
    TextFormat link;
    link.bold = true;
    link.color = GM::colorNumber(LINK_COLOR);
    field.setLinkFormat(link);
    // Text from the page is prepared here, while cached text already went through this and must
    // not be prepared twice.
    field.setHtmlText(fromHtml ? preparePolicyText(str) : str);
    if (!writeLengthPrefixedText(runtime().platform().files, Folder::Storage, cacheFile(POLICY_FILE),
                                 field.htmlText()))
        trace("the policy text was not cached");
    // The height must be set before the next line reads it. A text 4900 high gives a field of 5000
    // and a lower scroll limit of 400 - 5000 = -4600, where the field's bottom meets the window's.
    field.setHeight(field.textHeight() + TEXT_BOTTOM_ROOM);
    m_txtYm = WINDOW_BOTTOM - field.height();
}

// Maps the text's place between its two limits to the thumb's travel: halfway gives -260 + 555 *
// 0.5 = 17.5. Equal limits leave nothing to scroll, and the share is 0 instead of a division by
// zero.
void PrivacyPolicy::setThumb() {
    const double travel = m_txtYm - m_txtYs;
    const double share = travel == 0 ? 0 : (child("txt").y() - m_txtYs) / travel;
    child("btnScroll").setY(THUMB_TOP + THUMB_TRAVEL * share);
}

void PrivacyPolicy::show(DisplayObject& dsp) {
    Stage* stage = dsp.stage();
    if (!stage)
        return;
    // The flag keeps a second show without a hide between them from installing the handlers twice.
    if (!m_handlersInstalled) {
        addListener(Event::ENTER_FRAME, {this, &PrivacyPolicy::efTextScrolling});
        addListener(PointerEvent::PRESS, {this, &PrivacyPolicy::hndDown});
        // Heard on the stage, not on the viewer, so a drag ends wherever the pointer is let go.
        stage->addListener(PointerEvent::RELEASE, {this, &PrivacyPolicy::hndUp});
        m_handlersInstalled = true;
    }
    stage->addChild(share(*this));
    setPosition({Stage::WIDTH / 2.0, Stage::HEIGHT / 2.0});
    setScale(double(Stage::HEIGHT) / Stage::HEIGHT);
}

void PrivacyPolicy::hndDown(PointerEvent& event) {
    event.stopPropagation();
    // The first scrolling frame measures from here; with an older position the text would jump at
    // the press.
    m_lastPointerY = runtime().pointer().position().y;
    const auto* target = dynamic_cast<DisplayObject*>(event.target());
    // Asking whether the button contains the target also catches presses on the parts inside it. A
    // target that is no display object starts a drag.
    if (target && child<Sprite>("btnClose").contains(*target))
        return hide();
    m_dragging = true;
}

void PrivacyPolicy::hndUp() {
    m_dragging = false;
}

// The lower limit wins when the two limits cross, as they do for a text shorter than the window.
void PrivacyPolicy::efTextScrolling() {
    if (!m_dragging)
        return;
    const double pointerY = runtime().pointer().position().y;
    auto& field = child("txt");
    // Pointer movement is in stage units and the field's y in the viewer's own, hence the
    // division: at scale 2, a move of 10 shifts the text by 5.
    double y = field.y() + (pointerY - m_lastPointerY) / scaleY();
    // Kept up to date even when the text is held at a limit, so dragging back moves it at once.
    m_lastPointerY = pointerY;
    if (y > m_txtYs)
        y = m_txtYs;
    if (y < m_txtYm)
        y = m_txtYm;
    field.setY(y);
    setThumb();
}

void PrivacyPolicy::hide() {
    if (!parent())
        return;
    disposeScrolling();
    removeFromParent();
}

// Clearing the installed flag lets the next show add the handlers again. The drag is ended by hand
// because the release is no longer heard, and the viewer would otherwise reopen in the middle of a
// drag.
void PrivacyPolicy::disposeScrolling() {
    removeListener(Event::ENTER_FRAME, {this, &PrivacyPolicy::efTextScrolling});
    removeListener(PointerEvent::PRESS, {this, &PrivacyPolicy::hndDown});
    runtime().stage().removeListener(PointerEvent::RELEASE, {this, &PrivacyPolicy::hndUp});
    m_handlersInstalled = false;
    m_dragging = false;
}

// The clip is also held weakly, so an answer that comes after the clip is gone is noticed in
// showNotice.
void PrivacyPolicy::EUzone(MovieClip& root, int barHeight) {
    m_euRoot = &root;
    m_euRootWatch = share(root);
    m_euRootFrame = root.currentFrame();
    show_EUbar = true;
    // 0 leaves the height as it stands: 150 at first, or what an earlier call gave.
    if (barHeight != 0)
        m_barHeight = barHeight;
    if (m_noticeRequest)
        runtime().requests().cancel(*m_noticeRequest);
    m_noticeRequest = runtime().requests().get(this, NOTICE_URL, {}, [this](const HttpResponse& answer) {
        m_noticeRequest.reset();
        if (!answer.ok())
            return trace("[errorPrivacyEUzone]: " + consent::excerpt(answer.error));
        showNotice(answer.body);
    });
}

// The bar appears when no agreement is stored, the answer is a JSON object whose ans says yes, and
// the bar is still wanted. A DEBUG other than 0 overrides the stored agreement and the ans, but
// not the other tests.
void PrivacyPolicy::showNotice(const std::string& body) {
    const auto agreed =
        readLengthPrefixedText(runtime().platform().files, Folder::Storage, cacheFile(AGREE_FILE));
    // Text that is no number reads as 0 here and so counts as no agreement; saveAgree writes "1".
    if (agreed && !agreed->empty() && std::atof(agreed->c_str()) != 0 && DEBUG == 0)
        return;
    const auto answer = parseJson(body);
    if (!answer || !answer->is_object())
        return;
    const auto ans = answer->find("ans");
    if ((ans == answer->end() || !answerSaysYes(*ans)) && DEBUG == 0)
        return;
    // While the request ran, the clip may have gone or hideBar may have been called; either one
    // stops the bar.
    const auto root = m_euRootWatch.lock();
    if (!show_EUbar || !root)
        return;
    m_bottomBar->show(*root, m_barHeight, textField(*answer, "text_msg"),
                      textField(*answer, "learn_more_msg"), textField(*answer, "learn_more_link"),
                      textField(*answer, "okay_button_msg", "Okay"));
}

void PrivacyPolicy::hideBar() {
    // Clearing the flag also keeps a notice answer still on its way from opening the bar.
    show_EUbar = false;
    m_bottomBar->removeFromParent();
}

void PrivacyPolicy::saveAgree() {
    if (!writeLengthPrefixedText(runtime().platform().files, Folder::Storage, cacheFile(AGREE_FILE), "1"))
        trace("the agreement was not saved");
}

} // namespace brimlo
