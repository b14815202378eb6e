/*
 * Steps a single tween forward, with time counted in frames and not read from a clock.
 * `Tweens::advance` drives it: `countFrame` tells when to begin, `yieldTo` strips older tweens of
 * what the new one moves, `begin` records the start values, `move` sets the values on the way and
 * `complete` runs the action. The state goes from Waiting through Moving and Arrived to Ended, and
 * jumps to Ended when the tween is killed or has lost everything it moved.
 */
#include "runtime/time/tween.h"

#include "runtime/core/event_loop.h"
#include "runtime/display/stage.h"
#include "runtime/time/deadline.h"

namespace brimlo {
namespace {

constexpr Milliseconds FRAME = Milliseconds(std::chrono::seconds(1)) / Stage::FRAME_RATE;

bool isGlow(const Filter& filter) {
    return std::holds_alternative<GlowFilter>(filter);
}

std::optional<GlowFilter> glowOf(const DisplayObject& object) {
    const auto found = std::ranges::find_if(object.filters(), isGlow);
    if (found == object.filters().end())
        return std::nullopt;
    return std::get<GlowFilter>(*found);
}

/// Replaces, adds or removes the object's first glow and leaves its other filters in their places.
void setGlow(DisplayObject& object, const std::optional<GlowFilter>& glow) {
    std::vector<Filter> filters = object.filters();
    const auto found = std::ranges::find_if(filters, isGlow);
    if (found != filters.end() && glow)
        *found = *glow;
    else if (found != filters.end())
        filters.erase(found);
    else if (glow)
        filters.emplace_back(*glow);
    object.setFilters(std::move(filters));
}

// Keeps the colour, strength and inner flag, so that a glow that grows or fades changes only in
// alpha and blur.
GlowFilter unlit(GlowFilter glow) {
    glow.alpha = glow.blurX = glow.blurY = 0;
    return glow;
}

// Mixes each channel by itself, as the packed number would carry from one colour into the next.
// Halfway from 0xFF0000 to 0x0000FF, red and blue are both 127.5, rounded to 128, which gives
// 0x800080. Progress is clamped because a channel outside 0 to 255 would spill into its
// neighbours.
Rgb mix(Rgb from, Rgb to, double progress) {
    Rgb mixed = 0;
    for (const int shift : {0, 8, 16}) {
        const double channel =
            std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, std::clamp(progress, 0.0, 1.0));
        mixed |= Rgb(std::lround(channel)) << shift;
    }
    return mixed;
}

GlowFilter mix(const GlowFilter& from, const GlowFilter& to, double progress) {
    return {.color = mix(from.color, to.color, progress),
            .alpha = std::lerp(from.alpha, to.alpha, progress),
            .blurX = std::lerp(from.blurX, to.blurX, progress),
            .blurY = std::lerp(from.blurY, to.blurY, progress),
            .strength = std::lerp(from.strength, to.strength, progress),
            .inner = to.inner};
}

} // namespace

Tween::Tween(DisplayObject& target, Milliseconds duration) : m_target(share(target)), m_duration(duration) {}

Tween& Tween::eased(Ease curve) {
    m_ease = curve;
    return *this;
}

Tween& Tween::delayed(Milliseconds delay) {
    m_delay = delay;
    return *this;
}

// `owner` must not be null: its lifetime is taken here and tested in `complete`.
Tween& Tween::then(const Owner* owner, std::function<void()> action) {
    m_owner = owner->lifetime();
    m_onComplete = std::move(action);
    return *this;
}

// The lock ends with the call, so the pointer keeps nothing alive and is meant for use at once.
DisplayObject* Tween::target() const {
    const auto object = m_target.lock();
    return m_state != State::Ended && object && !object->discarded() ? object.get() : nullptr;
}

bool Tween::countFrame() {
    ++m_frames;
    // Only past the delay, not at it: a tween that lasts exactly as long has its last frame to itself.
    const bool pastDelay = !reached(m_delay, elapsed());
    // `timeIsUp` lets a tween of no duration begin, and arrive, on the frame that reaches its
    // delay, where `pastDelay` is still false.
    return m_state == State::Waiting && target() && (pastDelay || timeIsUp());
}

void Tween::begin() {
    m_state = State::Moving;
    for (Track& track : m_tracks)
        track.from = target()->get(track.goal.property);
    if (m_glow)
        m_glow->from = glowOf(*target());
}

void Tween::yieldTo(const Tween& successor) {
    // `Tweens::begin` offers the successor to itself as well. It is still Waiting then, which
    // keeps it from losing its own tracks.
    if (m_state != State::Moving || target() != successor.target())
        return;
    bool lostSomething = false;
    for (const Track& taken : successor.m_tracks)
        lostSomething |= std::erase_if(m_tracks, [&](const Track& own) {
                             return own.goal.property == taken.goal.property;
                         }) > 0;
    if (m_glow && successor.m_glow) {
        m_glow.reset();
        lostSomething = true;
    }
    // A tween made without goals has lost nothing, so it runs its time and still completes.
    if (lostSomething && m_tracks.empty() && !m_glow)
        m_state = State::Ended;
}

void Tween::move() {
    DisplayObject* object = target();
    if (!object || m_state != State::Moving)
        return;
    // Arriving sets progress to exactly 1, so the goal is met without rounding, and a duration of
    // zero is never divided by.
    if (timeIsUp())
        m_state = State::Arrived;
    const double progress = m_state == State::Arrived ? 1 : ease(m_ease, (elapsed() - m_delay) / m_duration);
    for (const Track& track : m_tracks)
        object->set(track.goal.property, std::lerp(track.from, track.goal.value, progress));
    if (m_glow)
        moveGlow(*object, progress);
}

// Without a glow at the start, the goal's own unlit form is the start; without a goal, the first
// glow fades to its unlit form, and `Arrived` then removes it. With neither, nothing changes.
void Tween::moveGlow(DisplayObject& object, double progress) const {
    const auto& [goal, from] = *m_glow;
    if (m_state == State::Arrived)
        setGlow(object, goal);
    else if (goal)
        setGlow(object, mix(from.value_or(unlit(*goal)), *goal, progress));
    else if (from)
        setGlow(object, mix(*from, unlit(*from), progress));
}

void Tween::complete() {
    if (m_state != State::Arrived || !target())
        return;
    // Ended before the action runs, so that the action already finds this tween gone from
    // `isTweening`.
    m_state = State::Ended;
    if (m_onComplete && !m_owner.expired())
        guarded(m_onComplete);
}

Milliseconds Tween::elapsed() const {
    return FRAME * m_frames;
}

bool Tween::timeIsUp() const {
    return reached(elapsed(), m_delay + m_duration);
}

} // namespace brimlo
