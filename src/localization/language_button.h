// One flag button of the language picker's panel, standing for one language row.
#pragma once

#include "localization/loc_language.h"
#include "runtime/timeline/movie_clip.h"

namespace brimlo {

class TextField;

/// The editor clip `LocBtnMc`: `flag`, `txt` and the hit area `msk`; frame 1 normal, frame 2 hover.
class LanguageButton : public MovieClip {
public:
    static constexpr std::string_view CLIP = "LocBtnMc";
    static constexpr std::string_view NO_FLAG = "gg";

    explicit LanguageButton(const LocLanguage& lang) : m_lang(lang) {}

    const LocLanguage& lang() const { return m_lang; }
    TextField& txt() const;
    MovieClip& msk() const;
    /// The flag of the row, or the globe when the flag clip has no frame for it.
    void showFlag();

private:
    void onCreate() override;
    void hover(bool over);

    const LocLanguage& m_lang;
};

} // namespace brimlo
