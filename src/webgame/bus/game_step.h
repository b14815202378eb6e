// The contracts between the step driver and the steps, and between owners and what they dispose.
#pragma once

#include "runtime/core/owner.h"

#include <functional>

namespace brimlo {

class MovieClip;

/// Releases the listeners, drags, tweens and sounds that the object hooked. A second call does nothing.
class IDispose {
public:
    virtual ~IDispose() = default;
    virtual void dispose() = 0;
};

/// One step of the game. The driver makes it with no arguments, calls `play` with the main clip already on
/// the step's frame, and `dispose` before the next step; `dispose` may come twice.
class IGameStep : public Owner, public IDispose {
public:
    virtual void play(MovieClip& main) = 0;
};

/// A deferred action: the holder calls `excute` once and then `dispose`.
class IHandlerAction : public IDispose {
public:
    virtual void excute() = 0;
};

class HandlerAction : public IHandlerAction {
public:
    explicit HandlerAction(std::function<void()> callback) : m_callback(std::move(callback)) {}

    void excute() override {
        if (m_callback)
            m_callback();
    }
    void dispose() override { m_callback = nullptr; }

private:
    std::function<void()> m_callback;
};

} // namespace brimlo
