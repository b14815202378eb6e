// The consent script engine on the screen: it lays the popups that a consent script builds over the game,
// keeps the menu's privacy and consent buttons, and saves the consent variables.
#pragma once

#include "privacy/script/consent_engine.h"
#include "runtime/timeline/movie_clip.h"

#include <memory>

namespace brimlo {

class ZenPopup;

class CtrlEU : public MovieClip, public consent::EngineHost {
public:
    static constexpr std::string_view POPUP_PARENTS_FLAG = "popup_parents_flag";
    static constexpr double DESIGN_HEIGHT = 768;

    /// The engine made last; null before the first.
    static CtrlEU* INS();

    /// With `loadPrev` the consent store is read first.
    explicit CtrlEU(bool loadPrev = true);
    ~CtrlEU() override;

    consent::ConsentEngine& core() { return m_engine; }
    void parse(std::string_view script) { m_engine.parse(script); }
    void popupXY(double x, double y);
    std::optional<consent::Value> getVal(const std::string& name) const { return m_engine.getVal(name); }
    void setVal(const std::string& name, const std::optional<consent::Value>& value) {
        m_engine.setVal(name, value);
    }
    /// Reports the variables to the consent page; with the check, only when int_callback is 1.
    void makeCallbackToServer(bool checkCallBackVar = true);
    void save();

    MovieClip& btnMainPrivacy() const { return *m_btnMainPrivacy; }
    MovieClip& btnMainConsent() const { return *m_btnMainConsent; }
    ZenPopup& curPopUp() const { return *m_curPopUp; }

    /// The design stage's width over its height.
    double aspectStageWH = 1;

    // What the engine's logic asks of the screen.
    consent::ScriptObject& engineObject() override;
    consent::ScriptObject& container() override;
    std::shared_ptr<consent::PopupElement> makeElement(std::string_view kind) override;
    void clearContainer() override;
    void raisePopup() override;
    void removeCover() override;
    void stretchContainer() override;
    void showPolicy() override;
    void formsClosed() override;
    void setConsentButtonScale(double scale) override;
    void saveTable(const consent::VariableTable& table) override;
    void saveScript(std::string_view script) override;
    void trace(std::string_view line) override;

private:
    void load();
    void toPrivacy();
    void showSettings();
    void reloadRights();
    void onEnterFrame();

    consent::ConsentEngine m_engine{*this};
    std::shared_ptr<MovieClip> m_btnMainPrivacy;
    std::shared_ptr<MovieClip> m_btnMainConsent;
    std::shared_ptr<MovieClip> m_cover;
    std::shared_ptr<ZenPopup> m_curPopUp;
    std::unique_ptr<consent::ScriptObject> m_engineObject;
    bool m_passListening = false;
};

} // namespace brimlo
