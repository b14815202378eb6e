#include "runtime/time/tweens.h"

#include <utility>

namespace brimlo {

Tweens::~Tweens() {
    // What a completion captured may kill tweens as it is destroyed, and must find a sound list.
    std::exchange(m_tweens, {});
}

Tween& Tweens::to(DisplayObject& target, Milliseconds duration, const std::vector<Tween::Goal>& goals) {
    Tween& tween = add(target, duration);
    for (const Tween::Goal& goal : goals)
        tween.m_tracks.push_back({goal});
    return tween;
}

Tween& Tweens::glow(DisplayObject& target, Milliseconds duration, const GlowFilter& goal) {
    Tween& tween = add(target, duration);
    tween.m_glow = Tween::GlowTrack{goal};
    return tween;
}

Tween& Tweens::fadeGlow(DisplayObject& target, Milliseconds duration) {
    Tween& tween = add(target, duration);
    tween.m_glow = Tween::GlowTrack{std::nullopt};
    return tween;
}

void Tweens::kill(const DisplayObject& target) {
    for (const auto& tween : m_tweens)
        if (tween->target() == &target)
            tween->m_state = Tween::State::Ended;
}

bool Tweens::isTweening(const DisplayObject& target) const {
    return std::ranges::any_of(m_tweens, [&](const auto& tween) { return tween->target() == &target; });
}

void Tweens::advance() {
    // Completions add tweens, which have to wait for the next frame.
    const std::vector<Tween*> tweens = snapshot();
    for (Tween* tween : tweens)
        if (tween->countFrame())
            begin(*tween);
    for (Tween* tween : tweens)
        tween->move();
    for (Tween* tween : tweens)
        tween->complete();
    sweep();
}

Tween& Tweens::add(DisplayObject& target, Milliseconds duration) {
    return *m_tweens.emplace_back(std::make_unique<Tween>(target, duration));
}

void Tweens::begin(Tween& tween) {
    for (const auto& other : m_tweens)
        other->yieldTo(tween);
    tween.begin();
}

std::vector<Tween*> Tweens::snapshot() const {
    std::vector<Tween*> tweens(m_tweens.size());
    std::ranges::transform(m_tweens, tweens.begin(), [](const auto& tween) { return tween.get(); });
    return tweens;
}

void Tweens::sweep() {
    // The ended ones are destroyed only when the list is whole again: what they captured may use it.
    auto all = std::exchange(m_tweens, {});
    for (auto& tween : all)
        if (tween->target())
            m_tweens.push_back(std::move(tween));
}

} // namespace brimlo
