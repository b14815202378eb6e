// The playhead and the scripts of a clip; movie_clip_layers.cpp has its instances.
#include "runtime/timeline/movie_clip.h"

#include "runtime/core/event_loop.h"
#include "runtime/runtime.h"
#include "runtime/timeline/clip_definition.h"
#include "runtime/timeline/playheads.h"

#include <stdexcept>
#include <utility>

namespace brimlo {
namespace {

/// Counts frame moves that are nested in one another's scripts. Once they run away, every further move is
/// refused until the outermost has returned: scripts that each move twice would otherwise never finish.
class NestedMove {
public:
    NestedMove() { ++s_depth; }
    NestedMove(const NestedMove&) = delete;
    NestedMove& operator=(const NestedMove&) = delete;
    ~NestedMove() {
        if (--s_depth == 0)
            s_runaway = false;
    }

    /// The first refusal is an error.
    bool allowed(const MovieClip& clip) const {
        if (s_depth > DEEPEST && !std::exchange(s_runaway, true))
            throw std::runtime_error("frame scripts keep moving " + clip.className() + " without end");
        return !s_runaway;
    }

private:
    static constexpr int DEEPEST = 64;
    static inline int s_depth = 0;
    static inline bool s_runaway = false;
};

MovieClip::Script tiedTo(const Owner& owner, MovieClip::Script script) {
    return [lifetime = owner.lifetime(), script = std::move(script)] {
        if (script && !lifetime.expired())
            script();
    };
}

} // namespace

int MovieClip::totalFrames() const {
    return m_definition ? m_definition->frames : 1;
}

bool MovieClip::hasLabel(std::string_view label) const {
    return m_definition && m_definition->labels.contains(label);
}

int MovieClip::frameOf(std::string_view label) const {
    if (!hasLabel(label))
        throw std::invalid_argument(className() + " has no frame label \"" + std::string(label) + '"');
    return m_definition->labels.find(label)->second;
}

std::string MovieClip::currentLabel() const {
    if (!m_definition)
        return {};
    std::string nearest;
    int nearestFrame = 0;
    for (const auto& [label, frame] : m_definition->labels) {
        if (frame > nearestFrame && frame <= m_frame) {
            nearest = label;
            nearestFrame = frame;
        }
    }
    return nearest;
}

void MovieClip::addFrameScript(int frame, Script script) {
    m_scripts[frame] = std::move(script);
}

void MovieClip::addFrameScript(int frame, const Owner* owner, Script script) {
    addFrameScript(frame, tiedTo(*owner, std::move(script)));
}

void MovieClip::addFrameScript(std::string_view label, Script script) {
    const bool inConstructor = weak_from_this().expired();
    if (inConstructor)
        m_scriptsAwaitingLabels.emplace_back(label, std::move(script));
    else
        addFrameScript(frameOf(label), std::move(script));
}

void MovieClip::addFrameScript(std::string_view label, const Owner* owner, Script script) {
    addFrameScript(label, tiedTo(*owner, std::move(script)));
}

void MovieClip::onDiscard() {
    stop();
    m_scripts.clear();
}

void MovieClip::build(std::shared_ptr<const ClipDefinition> definition, int frame) {
    m_definition = std::move(definition);
    m_slots.resize(m_definition->layers.size());
    setLibraryName(m_definition->name);
    for (auto& [label, script] : std::exchange(m_scriptsAwaitingLabels, {}))
        addFrameScript(label, std::move(script));
    arriveAt(frame);
    setPlaying(m_playing);
}

void MovieClip::start() {
    if (!m_definition || discarded() || std::exchange(m_started, true))
        return;
    const Ptr keepAlive = shared_from_this();
    const auto arrival = m_arrivals;
    startChildren();
    if (!discarded())
        guarded([this] { onCreate(); });
    if (arrival == m_arrivals)
        runScript();
}

void MovieClip::setPlaying(bool playing) {
    m_playing = playing;
    if (m_playing && totalFrames() > 1)
        runtime().playheads().add(*this);
}

void MovieClip::goTo(int frame, bool playing) {
    const Ptr keepAlive = weak_from_this().lock();
    // A sibling's code may move this clip before its turn to start has come.
    start();
    setPlaying(playing);
    moveTo(std::clamp(frame, 1, totalFrames()));
}

void MovieClip::advance() {
    if (discarded())
        stop();
    else
        moveTo(m_definition->frameAfter(m_frame));
}

void MovieClip::moveTo(int frame) {
    const NestedMove move;
    if (frame == m_frame || discarded() || !move.allowed(*this))
        return;
    const auto arrival = m_arrivals + 1;
    arriveAt(frame);
    startChildren();
    // The children's code may have moved the clip on, and this frame's script would then miss its instances.
    if (arrival == m_arrivals)
        runScript();
}

/// Listeners can move the clip again from within any step. Each step therefore looks at the current frame
/// afresh and does only what is still to be done.
void MovieClip::arriveAt(int frame) {
    m_frame = frame;
    ++m_arrivals;
    m_arrivalTick = runtime().playheads().currentTick();
    if (m_definition->stopsOn(frame))
        stop();
    for (const auto step : {&MovieClip::removeInstance, &MovieClip::placeInstance, &MovieClip::applyMask}) {
        for (std::size_t layer = 0; layer < m_slots.size() && !discarded(); ++layer)
            (this->*step)(layer);
    }
}

void MovieClip::startChildren() {
    for (Slot& slot : m_slots) {
        if (const auto clip = std::exchange(slot.unstarted, {}).lock())
            clip->start();
    }
}

void MovieClip::runScript() {
    const auto found = m_scripts.find(m_frame);
    if (found == m_scripts.end() || !found->second || discarded())
        return;
    const Script script = found->second; // a copy, since a script may replace itself
    guarded(script);
}

} // namespace brimlo
