// Ties listeners, timers, tweens and requests to the life of the object that asked for them.
#pragma once

#include <memory>

namespace brimlo {

/// Expires when its owner is destroyed or calls `releaseCallbacks`.
using Lifetime = std::weak_ptr<const void>;

class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    Lifetime lifetime() const {
        if (!m_token)
            m_token = std::make_shared<char>();
        return m_token;
    }

    /// Drops everything that was registered in this owner's name so far.
    void releaseCallbacks() { m_token.reset(); }

private:
    mutable std::shared_ptr<const void> m_token;
};

} // namespace brimlo
