// A listener: what to call, and the owner whose life it shares.
#pragma once

#include "runtime/core/event.h"
#include "runtime/core/owner.h"

#include <any>
#include <concepts>
#include <functional>

namespace brimlo {

/// Written `{this, &Sponge::onPress}` or `{this, [this](PointerEvent& event) {...}}`; the function takes
/// any kind of event, or nothing. Two handlers are equal when they have the same owner and the same
/// method; a lambda is known by the place where it is written, whatever it captured.
class Handler {
public:
    template <std::derived_from<Owner> T, class Base, class... E>
    Handler(T* owner, void (Base::*method)(E&...))
        : m_owner(owner->lifetime()),
          m_identity(method),
          m_sameFunction(&holdSame<decltype(method)>),
          m_call([owner, method]([[maybe_unused]] Event& event) {
              (owner->*method)(dynamic_cast<E&>(event)...);
          }) {}

    template <class Lambda>
    requires std::is_class_v<Lambda> Handler(const Owner* owner, Lambda lambda)
        : m_owner(owner->lifetime()),
          m_identity(std::type_identity<Lambda>{}),
          m_call(adapt(std::function{std::move(lambda)})) {}

    bool expired() const { return m_owner.expired(); }
    void operator()(Event& event) const { m_call(event); }

    bool operator==(const Handler& other) const {
        return m_owner.lock() == other.m_owner.lock() && m_identity.type() == other.m_identity.type() &&
               (!m_sameFunction || m_sameFunction(m_identity, other.m_identity));
    }

private:
    template <class Method>
    static bool holdSame(const std::any& a, const std::any& b) {
        return std::any_cast<Method>(a) == std::any_cast<Method>(b);
    }

    template <class... E>
    static std::function<void(Event&)> adapt(std::function<void(E&...)> function) {
        return [function = std::move(function)]([[maybe_unused]] Event& event) {
            function(dynamic_cast<E&>(event)...);
        };
    }

    Lifetime m_owner;
    std::any m_identity;
    bool (*m_sameFunction)(const std::any&, const std::any&) = nullptr;
    std::function<void(Event&)> m_call;
};

} // namespace brimlo
