#include "localization/localization_gametitle.h"

#include "localization/language_table.h"
#include "runtime/runtime.h"

namespace brimlo {

// The language is chosen before the English fallback is set, so that the choice reads no fallback.
LocalizationGAMETITLE::LocalizationGAMETITLE()
    : Localization(GAME_ENGINE, FLAG_COLUMNS, MENU_ALIGNMENT_LEFT) {
    for (const LanguageRow& row : LANGUAGE_TABLE)
        addLanguage(readTextFile(FILE_PREFIX, row.fileSuffix), std::string(row.iconLabel),
                    std::string(row.shortCode), std::string(row.longName));
    loadCookiesOrUseOSlangOrSetDefault();
    setReserveDictionary(readTextFile(FILE_PREFIX, LANGUAGE_TABLE.front().fileSuffix));
}

LocalizationGAMETITLE& LocalizationGAMETITLE::instance() {
    return runtime().single<LocalizationGAMETITLE>();
}

} // namespace brimlo
