// What a consent script can reach of an object on the screen: named members, properties and frame moves.
#pragma once

#include "privacy/script/consent_value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brimlo::consent {

/// Only the members and properties that an object lists are reachable; every other name fails.
class ScriptObject {
public:
    virtual ~ScriptObject() = default;

    /// The member object of that name, or null when there is none.
    virtual ScriptObject* member(std::string_view name) = 0;
    /// Nothing when the object has no such property.
    virtual std::optional<Value> property(std::string_view name) = 0;
    /// False when the object has no such property. May throw `ScriptFailure` (an onStart that fails).
    virtual bool setProperty(std::string_view name, const Value& value) = 0;
    /// "frameS" (stop) and "frameP" (play) moves; false when the object is no clip.
    virtual bool moveToFrame(const Value& /*frame*/, bool /*play*/) { return false; }
};

/// One element of a popup, as the engine drives it.
class PopupElement : public ScriptObject {
public:
    /// The per-frame command list; empty for none.
    virtual std::string onEf() const = 0;
    /// Releases the listeners that the element added.
    virtual void dispose() = 0;
};

} // namespace brimlo::consent
