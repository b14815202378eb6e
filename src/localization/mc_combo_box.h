// The language picker: the current language's flag and name, and a panel of flag buttons that opens above it.
#pragma once

#include "localization/language_button.h"

#include <functional>

namespace brimlo {

class Localization;

/// The editor clip `LocComboBoxMc`: `flag` and `txt`; frame 1 closed, frame 2 open. The panel fades in
/// while the pointer rests on the picker or its panel, and a tap on a button changes the language.
class McComboBox : public MovieClip {
public:
    using ChangeLang = std::function<void(const LocLanguage&)>;

    McComboBox(Localization& loc, ChangeLang eventChangeLang, int flagColumnNum, std::string alignment);

    /// Adds the button of one row, above the rows added before it.
    void addLang(const LocLanguage& lang);
    /// Shows `lang` as the current language.
    void redrawChosenLang(const LocLanguage& lang);
    /// The picker once it offers a choice, null before.
    McComboBox* INS();

    bool panelShown() const { return _selectPopUp && _selectPopUp->visible(); }
    Sprite& panel() const { return *_selectPopUp; }
    const std::vector<std::shared_ptr<LanguageButton>>& buttons() const { return _arrBtn; }

private:
    void onCreate() override;
    void onFrame();
    void choose(const LanguageButton& button);
    void closePanel();
    void listenToFrames(bool listen);
    Point placeOf(int index, double buttonWidth) const;

    Localization& _loc;
    ChangeLang _eventChangeLang;
    int _flagColumnNum = 3;
    std::shared_ptr<Sprite> _selectPopUp;
    bool _selectPopUpShow = false;
    std::string _alignment;
    std::vector<std::shared_ptr<LanguageButton>> _arrBtn;
};

} // namespace brimlo
