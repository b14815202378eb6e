// One run of the program: it owns the stage and every service, and takes the host's input.
#pragma once

#include "platform/platform.h"
#include "runtime/display/pointer.h"

#include <filesystem>
#include <random>
#include <typeindex>

namespace brimlo {

class FrameListeners;
class Library;
class Mixer;
class PictureCache;
class Playheads;
class Requests;
class Scheduler;
class Stores;
class Tweens;

/// There is one at a time, reached through `runtime()`.
class Runtime {
public:
    /// `assets` is the folder that holds art/, sounds/, text/ and data/.
    Runtime(const Platform& platform, std::filesystem::path assets);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    const Platform& platform() const { return m_platform; }
    const std::filesystem::path& assets() const { return m_assets; }
    Stage& stage() { return *m_stage; }
    Pointer& pointer() { return m_pointer; }
    /// Sends key, life-cycle and network events.
    EventDispatcher& application() { return m_application; }
    FrameListeners& frameListeners() { return *m_frameListeners; }
    PictureCache& pictures() { return *m_pictures; }
    Library& library() { return *m_library; }
    Playheads& playheads() { return *m_playheads; }
    Scheduler& scheduler() { return *m_scheduler; }
    Tweens& tweens() { return *m_tweens; }
    Mixer& mixer() { return *m_mixer; }
    Stores& stores() { return *m_stores; }
    Requests& requests() { return *m_requests; }

    /// The run's one `T`, made on first use. They are destroyed after the stage is emptied, youngest first.
    template <class T>
    T& single() {
        auto found = std::ranges::find(m_singles, std::type_index(typeid(T)), &Single::type);
        if (found == m_singles.end()) {
            auto made = std::make_shared<T>(); // may itself ask for others
            found = m_singles.insert(m_singles.end(), {typeid(T), std::move(made)});
        }
        return *static_cast<T*>(found->object.get());
    }

    /// From 0 up to but excluding 1.
    double random();
    bool active() const { return m_active; }
    bool networkReachable() const { return m_networkReachable; }
    /// Announces the end; the host stops once it sees `exited`.
    void exit();
    bool exited() const { return m_exited; }

    /// One frame: answers of requests, ended sounds, timers, playheads, the frame event, tweens, the
    /// frame-exit event.
    void tick();
    /// Delivers the answers that have arrived, between frames.
    void pollRequests();
    /// The mouse is touch 0. `position` is in stage coordinates.
    void pointerInput(PointerAction action, Point position, int touchId = 0);
    void keyInput(Key key);
    void setActive(bool active);
    void setNetworkReachable(bool reachable);

private:
    friend void retire(std::shared_ptr<const void> object);

    /// Makes the run current before any other member is built, and until the last is gone.
    struct Registration {
        explicit Registration(Runtime& runtime);
        ~Registration();
    };

    struct Single {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    void deliver(const std::function<void()>& action);
    void releaseRetired();

    Platform m_platform;
    std::filesystem::path m_assets;
    Registration m_registration{*this};
    std::mt19937 m_random;
    bool m_active = true;
    bool m_networkReachable = true;
    bool m_exited = false;
    std::vector<std::shared_ptr<const void>> m_retired;
    EventDispatcher m_application;
    std::unique_ptr<FrameListeners> m_frameListeners;
    std::unique_ptr<PictureCache> m_pictures;
    std::unique_ptr<Stores> m_stores;
    std::unique_ptr<Requests> m_requests;
    std::unique_ptr<Mixer> m_mixer;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<Tweens> m_tweens;
    std::unique_ptr<Playheads> m_playheads;
    std::unique_ptr<Library> m_library;
    std::shared_ptr<Stage> m_stage;
    Pointer m_pointer;
    std::vector<Single> m_singles;
};

Runtime& runtime();

} // namespace brimlo
