// What the consent script engine needs of the screen, the store and the rest of the consent flow.
#pragma once

#include "privacy/script/script_object.h"
#include "privacy/script/variable_table.h"

#include <memory>
#include <string_view>

namespace brimlo::consent {

class EngineHost {
public:
    virtual ~EngineHost() = default;

    /// Where paths in a script's head start: the engine's own members and display properties.
    virtual ScriptObject& engineObject() = 0;
    /// The popup container, registered as "this".
    virtual ScriptObject& container() = 0;
    /// A new element of that kind ("ctrl", "pic", "vec", "txt", "btn", "scroll", "prtask", "agebtns9",
    /// "agebtns20"), already the container's top child; null for any other kind.
    virtual std::shared_ptr<PopupElement> makeElement(std::string_view kind) = 0;
    /// The container removes all its children.
    virtual void clearContainer() = 0;
    /// The engine on top of its parent's children; the cover, then the container, on top of the engine's.
    virtual void raisePopup() = 0;
    /// The cover leaves the display.
    virtual void removeCover() = 0;
    /// Keeps the popups' proportions on a stretched screen, at every parse.
    virtual void stretchContainer() = 0;
    /// goto=privacy: the policy viewer over the popup.
    virtual void showPolicy() = 0;
    /// goto=game hands over to the start gate.
    virtual void formsClosed() = 0;
    /// The menu's consent button: its horizontal scale, 0 hides it.
    virtual void setConsentButtonScale(double scale) = 0;
    /// Into the consent store's "level" and "defaultSettingsData".
    virtual void saveTable(const VariableTable& table) = 0;
    virtual void saveScript(std::string_view script) = 0;
    /// A debug line, already tagged.
    virtual void trace(std::string_view line) = 0;
};

} // namespace brimlo::consent
