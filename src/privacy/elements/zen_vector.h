// A popup element that shows one of the built-in scalable backgrounds, stretched to the size the script
// gives.
#pragma once

#include "privacy/elements/zen_ef.h"

namespace brimlo {

class ZenVector : public ZenEf {
public:
    /// The clip on show; null before a built-in name is chosen.
    std::shared_ptr<MovieClip> mc;

    /// Leaves the element without a clip for a name that is not built in.
    void defPic(std::string_view name);
    void setVectorWidth(double width);
    void setVectorHeight(double height);
    void dispose() override;

protected:
    consent::ScriptObject* elementMember(std::string_view name) override;
    std::optional<consent::Value> elementProperty(std::string_view name) override;
    bool setElementProperty(std::string_view name, const consent::Value& value) override;

private:
    void removeClip();
    void applySize();

    std::optional<double> _w;
    std::optional<double> _h;
    std::unique_ptr<DisplayScript> m_mcScript;
};

} // namespace brimlo
