/*
 * Keeps the latest interstitial data in memory and in a cache file, and hands layout, timing and
 * display to the view. The constructor lays out the cached data, so an advert can be ready before
 * the server answers; newer data with games then replace both copies. The view holds a reference
 * back to this object and reads the data, pictures and screen ratio through it, so the data must
 * be stored before the view is told to redraw.
 */
#include "crosspromotion/interstitial_ads.h"

#include "crosspromotion/answer_fields.h"
#include "crosspromotion/cache_folder.h"
#include "crosspromotion/interstitial_view.h"
#include "crosspromotion/pic_loader.h"
#include "crosspromotion/zen_tiq.h"
#include "platform/device.h"
#include "privacy/advert_consent.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"

#include <cstdlib>

namespace brimlo {

namespace {

/// The data belong to the player's storage choice, as the other caches do.
bool storageAllowed() {
    // Without a consent object storage counts as refused, and instance() is not reached.
    return AdvertConsent::exists() && AdvertConsent::instance().storageSupported();
}

int deviceScreenRatio() {
    const Screen& screen = runtime().platform().device.facts().screen;
    // A 1920 by 1080 screen gives 133: its ratio of 1.778 divided by the design's 1.333, in
    // hundredths and cut to a whole number.
    return InterstitialAds::screenRatioOf(Stage::WIDTH, Stage::HEIGHT, screen.width, screen.height);
}

bool hasGames(const Json& data) {
    const auto games = data.is_object() ? data.find("games") : data.end();
    return data.is_object() && games != data.end() && games->is_array() && !games->empty();
}

} // namespace

// Members are built in declaration order: folder must precede pictures, which is made from it. The
// view comes last and so is destroyed first, while the pictures and data it uses still exist.
struct InterstitialAds::State {
    State(InterstitialAds& owner, std::string gameKey, ClickCallback onClick)
        : gameKey(std::move(gameKey)), pictures(folder.externalWrite()), view(owner, std::move(onClick)) {}

    CacheFolder folder{
        {.folder = std::string(FOLDER), .readRight = storageAllowed, .writeRight = storageAllowed}};
    std::string gameKey; ///< kept for the server's sake; nothing here reads it
    PicLoader pictures;
    int screenRatio = deviceScreenRatio();
    std::optional<Json> data;
    InterstitialView view;
};

InterstitialAds::InterstitialAds(std::string gameKey, ClickCallback onClick)
    : m_state(std::make_unique<State>(*this, std::move(gameKey), std::move(onClick))) {
    const auto cached = m_state->folder.loadString(DATA_FILE);
    if (cached && !cached->empty()) {
        m_state->data = parseAnswer(*cached);
        if (!m_state->data)
            ZenTiq::debugLog("interstitial cache is no JSON; waiting for the server");
    }
    // Only possible once m_state is set, because the view calls back into DATA() and PIC().
    // Without usable data it returns and leaves nothing laid out.
    m_state->view.redraw();
}

InterstitialAds::~InterstitialAds() = default;

void InterstitialAds::newGamesListFromServer(const Json& data, bool redraw) {
    if (data.is_null())
        return ZenTiq::debugLog("interstitial: no data");
    if (!hasGames(data))
        return ZenTiq::debugLog("interstitial: no games, the last data stay");
    m_state->data = data;
    // A failed save is only logged; the new data still serve for this run.
    if (!m_state->folder.saveString(toJsonText(data), DATA_FILE))
        ZenTiq::debugLog("interstitial data not cached");
    m_state->view.dataChanged();
    // Data of an impression answer wait for the interstitial to close, so that it does not change under
    // the child's eyes.
    if (redraw)
        m_state->view.redraw();
}

bool InterstitialAds::show(Sprite& clip, int delayMilSec) {
    Stage* stage = clip.stage();
    if (!stage) {
        ZenTiq::debugLog("interstitial: the clip is on no stage");
        return false;
    }
    return m_state->view.show(*stage, delayMilSec);
}

bool InterstitialAds::hide() {
    // Read before closing, which takes the layers off the stage. A show still waiting for its
    // delay is cancelled as well, but gives false.
    const bool wasUp = onStage();
    m_state->view.close();
    return wasUp;
}

bool InterstitialAds::onStage() const {
    return m_state->view.visible();
}

bool InterstitialAds::laidOut() const {
    return m_state->view.laidOut();
}

const std::optional<Json>& InterstitialAds::DATA() const {
    return m_state->data;
}

PicLoader& InterstitialAds::PIC() {
    return m_state->pictures;
}

int InterstitialAds::screenRatio() const {
    return m_state->screenRatio;
}

} // namespace brimlo
