/*
 * Shows a test banner whose size follows the screen's density. A load passes through the SDK's
 * takeRequest, waits for the load delay and ends in loadEnded, which sets the size, puts up the
 * card and tells the listener. Placement and visibility are stored at any time and take effect
 * through layOut, which does nothing while there is no card.
 */
#include "host/stand_in_banner.h"

#include "platform/device.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/timeline/movie_clip.h"

#include <cmath>

namespace brimlo {

namespace {

/// The density at which a device-independent pixel is one device pixel.
constexpr double BASE_DPI = 160;

// At 480 dpi, 320 independent pixels become 320 * 3 = 960. An unknown density, 0 or less, counts
// one to one.
int devicePixels(int independentPixels) {
    const double dpi = runtime().platform().device.facts().screen.dpi;
    return int(std::lround(independentPixels * (dpi > 0 ? dpi / BASE_DPI : 1)));
}

} // namespace

StandInBanner::StandInBanner(StandInAdvertSdk& sdk, std::string unitId)
    : m_sdk(sdk), m_unitId(std::move(unitId)) {}

std::optional<std::string> StandInBanner::load(const AdRequest& request) {
    if (m_destroyed)
        return "the banner view was destroyed";
    if (auto refused = m_sdk.takeRequest({AdKind::Banner, m_unitId, request}))
        return refused;
    // A refresh keeps the banner that is up until the new one comes.
    runtime().scheduler().cancel(m_loading);
    // Cleared even when a Silent reply schedules nothing, so no cancelled id stays behind.
    m_loading = Scheduler::Id::None;
    if (m_sdk.loadReply != StandInReply::Silent)
        m_loading = runtime().scheduler().after(this, m_sdk.loadDelay, [this] { loadEnded(); });
    return std::nullopt;
}

void StandInBanner::loadEnded() {
    m_loading = Scheduler::Id::None;
    // A failed refresh leaves the earlier banner up, with m_loaded and the size as they were.
    if (m_sdk.loadReply == StandInReply::Fail || !runtime().networkReachable()) {
        if (m_events.failedToLoad)
            m_events.failedToLoad(StandInAdvertSdk::NO_FILL);
        return;
    }
    // The size has to be set before putUp, since layOut works from it.
    m_width = devicePixels(WIDTH);
    m_height = devicePixels(HEIGHT);
    m_loaded = true;
    // The card is up before the listener hears of it, so a listener can place or hide it at once.
    putUp();
    if (m_events.loaded)
        m_events.loaded();
}

void StandInBanner::putUp() {
    // The card is built on the first load only; a refresh just lays it out again.
    if (!m_card) {
        m_card = std::make_unique<StandInCard>("StandInBanner", std::string(StandInAdvertSdk::BANNER));
        m_card->write("tag", "TEST");
        m_card->write("badge", "TEST BANNER \u00b7 a stand-in");
        m_card->write("title", "No real advertising SDK is linked");
    }
    layOut();
}

void StandInBanner::place(Place where) {
    m_place = where;
    layOut();
}

void StandInBanner::setVisible(bool visible) {
    m_visible = visible;
    layOut();
}

// Final: m_destroyed is never reset, so later loads are refused. Cancelling the pending load keeps
// loadEnded from putting a card up again.
void StandInBanner::destroy() {
    runtime().scheduler().cancel(m_loading);
    m_loading = Scheduler::Id::None;
    m_card.reset();
    m_loaded = false;
    m_destroyed = true;
}

void StandInBanner::layOut() const {
    MovieClip* card = m_card ? m_card->clip() : nullptr;
    if (!card)
        return;
    // Device pixels become stage units as the stage is stretched over the screen, each way by itself.
    const Point pixelsPerUnit = runtime().stage().screenScale();
    // With 2 device pixels to a stage unit, 960 pixels are 480 units, and the clip, taken as 320
    // units wide at scale 1, is scaled by 1.5.
    const double width = m_width / pixelsPerUnit.x;
    const double height = m_height / pixelsPerUnit.y;
    card->setScaleX(width / WIDTH);
    card->setScaleY(height / HEIGHT);
    card->setPosition({(Stage::WIDTH - width) / 2, m_place == Place::Top ? 0 : Stage::HEIGHT - height});
    card->setVisible(m_visible);
}

} // namespace brimlo
