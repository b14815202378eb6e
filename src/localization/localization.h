// The localization engine: chooses a language of its table, binds text fields to keys and fits their text.
#pragma once

#include "localization/case_rule.h"
#include "localization/loc_language.h"
#include "localization/localization_dictionary.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace brimlo {

class McComboBox;
class MovieClip;
class TextField;

/// What tells the game's engine from the cross-promotion service's.
struct EngineKind {
    std::string_view traceName; ///< the name in the line traced at construction
    bool hasPicker;             ///< whether the engine makes the language picker
};

inline constexpr EngineKind GAME_ENGINE{"Localization", true};
inline constexpr EngineKind SERVICE_ENGINE{"LocalizationZen", false};

/// A text table derives from it and adds its rows in its constructor. Bound fields and area fields are
/// remembered for the engine's life and filled again at every language change.
class Localization : public LocalizationDictionary {
public:
    static constexpr std::string_view MENU_ALIGNMENT_LEFT = "menuAlignmentLeft";
    static constexpr std::string_view MENU_ALIGNMENT_CENTER = "menuAlignmentCenter";
    static constexpr std::string_view CASE_UP = CaseRule::CASE_UP;
    static constexpr std::string_view CASE_LOW = CaseRule::CASE_LOW;
    static constexpr std::string_view CASE_NO = CaseRule::CASE_NO;
    static constexpr std::string_view CASE_UP_FIRST_ALL = CaseRule::CASE_UP_FIRST_ALL;
    static constexpr std::string_view CASE_UP_FIRST = CaseRule::CASE_UP_FIRST;
    static constexpr int WIDTH_MARGIN = 0;
    /// The language store, its field of the chosen code, and its field of the chosen row's flag.
    static constexpr std::string_view STORE = "localization";
    static constexpr std::string_view STORE_CODE = "loc";
    static constexpr std::string_view STORE_FLAG = "locIcon";

    explicit Localization(EngineKind kind, int flagColumnNum = 3,
                          std::string_view alignment = MENU_ALIGNMENT_CENTER);
    ~Localization() override;

    /// Called after every language change.
    std::function<void()> changeLangEvent;

    /// Chooses the stored language, else the device's, else the first row, and changes to it.
    void loadCookiesOrUseOSlangOrSetDefault();
    /// Nothing before the first language change.
    const LocLanguage* currentLanguage() const { return _langNow; }
    const std::deque<LocLanguage>& languages() const { return _arrLang; }

    /// Binds `tf` to `dicKey` on its first call and fills it; later calls re-apply that first binding.
    void locText(TextField& tf, std::string_view dicKey, int maxLine = 3, bool setY = true,
                 std::string_view toCase = CASE_NO, bool toCenter = true);
    void lcTxt(TextField& tf, std::string_view dicKey, int maxLine = 3, std::string_view toCase = CASE_NO);
    /// Fits `str` into `tf` from `size` down (-1: the field's own size); a first call with `setY`
    /// registers the field as an area, fitted again at every language change.
    void writeInArea(TextField& tf, std::string_view str, int maxLine = 1, double size = -1,
                     bool toCenter = true, bool setY = true, bool fromLoc = false);
    void redrawTextFieldsText();
    void redrawAreas();

    /// Redraws every bound field and gives the picker; null for an engine without one.
    McComboBox* mcComboBox();
    /// Gives a clip a hand cursor and its frame 2 while the pointer is over it.
    void mcToBtn(MovieClip& mc);
    /// A request that is kept and never acted on.
    void redrawEveryNseconds(double n, int fps = 30);
    /// Takes `tf` out of the areas that are fitted again; its settings stay.
    void removeTextFieldFromRedrawList(TextField& tf);

protected:
    /// Adds a row from a language file's raw bytes.
    void addLanguage(std::string_view fileData, std::string iconLabel, std::string shortCode,
                     std::string longName);
    void setReserveDictionary(std::string_view fileBytes) {
        LocalizationDictionary::setReserveDictionary(fileBytes);
    }
    using LocalizationDictionary::checkForError;

private:
    struct KeyBinding {
        std::string key;
        int centreY = 0;
        int maxLine = 1;
        std::string toCase;
        double firstSize = 0;
        bool toCenter = true;
    };

    struct AreaSettings {
        std::string text; ///< as shown after the first fit
        double centreY = 0;
        int maxLine = 1;
        double firstSize = 0;
        bool toCenter = true;
    };

    template <class Settings>
    struct Registered {
        std::weak_ptr<TextField> field;
        std::optional<Settings> settings{};
        bool listed = true; ///< false once taken out of the redraws
    };

    template <class Settings>
    using FieldList = std::vector<Registered<Settings>>;

    void changeLang(const LocLanguage& lang);
    KeyBinding bind(TextField& tf, const KeyBinding& asked, bool setY);
    void fit(TextField& tf, std::string_view str, const AreaSettings& settings) const;
    Registered<AreaSettings>& relist(TextField& tf, Registered<AreaSettings>* former);
    const LocLanguage* chooseLanguage() const;
    const LocLanguage* lastWithCode(std::string_view code) const;
    int sizeOffset() const;
    void centre(TextField& tf, double centreY) const;

    EngineKind m_kind;
    std::shared_ptr<McComboBox> _mcComboBox;
    const LocLanguage* _langNow = nullptr;
    std::map<std::string, int, std::less<>> _langSizeAdditive;
    std::deque<LocLanguage> _arrLang;
    FieldList<KeyBinding> _redrawList;
    FieldList<AreaSettings> _redrawListAreas;
    std::optional<std::pair<double, int>> m_redrawRequest;
};

} // namespace brimlo
