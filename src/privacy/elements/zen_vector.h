// A popup element that shows one of the built-in scalable backgrounds, stretched to the size the script
// gives.
#pragma once

#include "privacy/elements/zen_drawing.h"

namespace brimlo {

class ZenVector : public ZenDrawing {
public:
    /// The clip on show; null before a built-in name is chosen.
    std::shared_ptr<MovieClip> mc;

    void dispose() override;

protected:
    consent::ScriptObject* elementMember(std::string_view name) override;

private:
    void choose(std::string_view name) override;
    DisplayObject* drawing() const override { return mc.get(); }
    void removeClip();

    std::unique_ptr<DisplayScript> m_mcScript;
};

} // namespace brimlo
