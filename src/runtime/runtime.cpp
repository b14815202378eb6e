/*
 * Keeps the one current run and drives it. The host calls in through `tick` and the input methods,
 * whose work goes through `deliver`: it does nothing once the run has exited, runs the action
 * under `guarded`, then destroys the objects given to `retire` meanwhile. Services reach the run
 * back through `runtime()`, which works from the start of construction until the last member after
 * the registration is gone.
 */
#include "runtime/runtime.h"

#include "platform/log.h"
#include "runtime/core/asset_error.h"
#include "runtime/core/event_loop.h"
#include "runtime/display/frame_listeners.h"
#include "runtime/render/picture_cache.h"
#include "runtime/services/mixer.h"
#include "runtime/services/requests.h"
#include "runtime/services/stores.h"
#include "runtime/time/scheduler.h"
#include "runtime/time/tweens.h"
#include "runtime/timeline/library.h"
#include "runtime/timeline/playheads.h"

#include <utility>

namespace brimlo {

namespace {

Runtime* currentRuntime = nullptr;

} // namespace

Runtime& runtime() {
    if (!currentRuntime)
        throw std::logic_error("no run is in progress");
    return *currentRuntime;
}

void trace(std::string_view line) {
    runtime().platform().log.trace(line);
}

// An `AssetError` goes on to the caller, which leaves the rest of a `tick` undone; another
// standard exception is logged and the work goes on after the call.
void guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& error) {
        runtime().platform().log.error(error.what());
    }
}

// The object lives on until the current delivery has ended, so it may be retired from within its
// own methods.
void retire(std::shared_ptr<const void> object) {
    runtime().m_retired.push_back(std::move(object));
}

// Throws before the pointer is set, and a constructor that throws has no destructor run, so a
// refused second run leaves the first one registered.
Runtime::Registration::Registration(Runtime& runtime) {
    if (currentRuntime)
        throw std::logic_error("a run is already in progress");
    currentRuntime = &runtime;
}

Runtime::Registration::~Registration() {
    currentRuntime = nullptr;
}

Runtime::Runtime(const Platform& platform, std::filesystem::path assets)
    : m_platform(platform),
      m_assets(std::move(assets)),
      m_random(platform.seed),
      m_frameListeners(std::make_unique<FrameListeners>()),
      m_pictures(std::make_unique<PictureCache>()),
      m_stores(std::make_unique<Stores>(platform.files)),
      m_requests(std::make_unique<Requests>(platform.http)),
      m_mixer(std::make_unique<Mixer>(platform.audio, m_assets / "sounds")),
      m_scheduler(std::make_unique<Scheduler>(platform.clock)),
      m_tweens(std::make_unique<Tweens>()),
      m_playheads(std::make_unique<Playheads>()),
      m_library(std::make_unique<Library>(m_assets / "art")),
      m_stage(std::make_shared<Stage>()),
      m_pointer(*m_stage) {}

Runtime::~Runtime() {
    // The game's objects go first, while every service that their destructors may use is still there.
    m_application.removeAllListeners();
    m_stage->discard();
    m_stage->removeChildren();
    releaseRetired();
    // From the back, one at a time: a single whose constructor asked for another was inserted
    // after it, so it goes first and can still use the other in its destructor.
    while (!m_singles.empty()) {
        retire(std::move(m_singles.back().object));
        m_singles.pop_back();
        releaseRetired();
    }
}

// The divisor is 4294967296, one more than the generator's greatest value, so the result can be 0
// but stays below 1.
double Runtime::random() {
    // Not a standard distribution: those differ between libraries, and a seed must repeat everywhere.
    return double(m_random()) / (double(std::mt19937::max()) + 1);
}

void Runtime::exit() {
    // Marked before the event is sent, so a listener that calls `exit` again does not send it
    // twice.
    if (!std::exchange(m_exited, true))
        m_application.dispatch(Event(Event::EXITING));
}

// Each step is a delivery of its own: an exception logged in one does not stop the next, retired
// objects go between them, and after an exit the remaining ones do nothing.
void Runtime::tick() {
    m_playheads->beginTick();
    deliver([this] { m_requests->poll(); });
    deliver([this] { m_mixer->poll(); });
    deliver([this] { m_scheduler->poll(); });
    deliver([this] { m_playheads->advance(); });
    deliver([this] { m_frameListeners->broadcast(Event::ENTER_FRAME); });
    deliver([this] { m_tweens->advance(); });
    deliver([this] { m_pointer.refresh(); });
    deliver([this] { m_frameListeners->broadcast(Event::EXIT_FRAME); });
}

void Runtime::pollRequests() {
    deliver([this] { m_requests->poll(); });
}

void Runtime::pointerInput(PointerAction action, Point position, int touchId) {
    deliver([&] { m_pointer.handle(action, position, touchId); });
}

void Runtime::keyInput(Key key) {
    deliver([&] {
        if (m_application.dispatch(KeyEvent(key)) && key == Key::Back)
            exit();
    });
}

void Runtime::setActive(bool active) {
    // The new state is stored before the event, so listeners already read it from `active`;
    // setting the same state again sends nothing.
    if (std::exchange(m_active, active) != active)
        deliver([&] { m_application.dispatch(Event(active ? Event::ACTIVATE : Event::DEACTIVATE)); });
}

void Runtime::setNetworkReachable(bool reachable) {
    if (std::exchange(m_networkReachable, reachable) != reachable)
        deliver([this] { m_application.dispatch(Event(Event::NETWORK_CHANGE)); });
}

void Runtime::deliver(const std::function<void()>& action) {
    if (m_exited)
        return;
    guarded(action);
    releaseRetired();
}

// The list is swapped for an empty one before it is cleared, so a destructor that calls `retire`
// does not alter the vector being cleared.
void Runtime::releaseRetired() {
    // A destructor may retire more.
    while (!m_retired.empty())
        std::exchange(m_retired, {}).clear();
}

} // namespace brimlo
