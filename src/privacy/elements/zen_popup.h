// The container into which the consent engine builds each popup, reached by scripts as "this".
#pragma once

#include "privacy/elements/display_script.h"
#include "runtime/timeline/movie_clip.h"

namespace brimlo {

class ZenPopup : public MovieClip, public consent::PopupElement {
public:
    std::string onEf() const override { return {}; }
    /// Takes every element off the screen, the last first.
    void dispose() override;

    consent::ScriptObject* member(std::string_view name) override { return m_children.member(*this, name); }
    std::optional<consent::Value> property(std::string_view name) override {
        return displayProperty(*this, name);
    }
    bool setProperty(std::string_view name, const consent::Value& value) override {
        return setDisplayProperty(*this, name, value);
    }

private:
    ChildScripts m_children;
};

} // namespace brimlo
