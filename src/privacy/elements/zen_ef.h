// The base of every consent popup element: the script's hooks (start, press and per-frame commands) and
// the pressed flag, over a clip whose listed display properties scripts may also reach.
#pragma once

#include "privacy/elements/display_script.h"
#include "runtime/timeline/movie_clip.h"

namespace brimlo {

class PointerEvent;

/// As the script prefix "ctrl" it draws nothing and only carries commands.
class ZenEf : public MovieClip, public consent::PopupElement {
public:
    ZenEf();

    /// Set by every press on the element or on any child of it; only a script clears it.
    bool clicked = false;

    /// Runs the list at once on the current engine; a failing command throws `consent::ScriptFailure`.
    void onStart(std::string_view list);
    /// Replaces the press commands; an empty list switches them off.
    void onPress(std::string list) { _pressFun = std::move(list); }
    void onEf(std::string list) { _onEf = std::move(list); }
    std::string onEf() const override { return _onEf; }
    void dispose() override;

    consent::ScriptObject* member(std::string_view name) override;
    std::optional<consent::Value> property(std::string_view name) override;
    bool setProperty(std::string_view name, const consent::Value& value) override;
    bool moveToFrame(const consent::Value& frame, bool play) override;

protected:
    // What a kind adds to the script's reach; asked before the clip's own properties and children.
    virtual consent::ScriptObject* elementMember(std::string_view /*name*/) { return nullptr; }
    virtual std::optional<consent::Value> elementProperty(std::string_view /*name*/) { return std::nullopt; }
    virtual bool setElementProperty(std::string_view /*name*/, const consent::Value& /*value*/) {
        return false;
    }

private:
    void hndPress();

    std::string _onEf;
    std::string _pressFun;
    ChildScripts m_children;
};

} // namespace brimlo
