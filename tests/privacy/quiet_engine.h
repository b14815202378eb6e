// A consent engine on a host that draws nothing, for elements tested on their own.
#pragma once

#include "privacy/script/consent_engine.h"
#include "runtime/timeline/movie_clip.h"

namespace brimlo::testing_privacy {

/// Counts what the engine asks of the screen.
class QuietHost : public consent::EngineHost {
public:
    int policyShown = 0;

    consent::ScriptObject& engineObject() override { return m_none; }
    consent::ScriptObject& container() override { return m_none; }
    std::shared_ptr<consent::PopupElement> makeElement(std::string_view) override { return nullptr; }
    void clearContainer() override {}
    void raisePopup() override {}
    void removeCover() override {}
    void stretchContainer() override {}
    void showPolicy() override { ++policyShown; }
    void formsClosed() override {}
    void setConsentButtonScale(double) override {}
    void saveTable(const consent::VariableTable&) override {}
    void saveScript(std::string_view) override {}
    void trace(std::string_view) override {}

private:
    struct Nothing : consent::ScriptObject {
        ScriptObject* member(std::string_view) override { return nullptr; }
        std::optional<consent::Value> property(std::string_view) override { return std::nullopt; }
        bool setProperty(std::string_view, const consent::Value&) override { return false; }
    } m_none;
};

/// The current engine while it lives, so that elements run their lists on it.
struct StandInEngine {
    QuietHost host;
    consent::ConsentEngine engine{host};
};

} // namespace brimlo::testing_privacy
