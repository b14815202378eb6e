/*
 * Fills the engine with one text per language row, chooses a language, and keeps the first row's
 * text as reserve.
 */
#include "localization/loc_zentiq.h"

#include "localization/language_table.h"
#include "runtime/runtime.h"

namespace brimlo {

LocZENTIQ::LocZENTIQ() : Localization(SERVICE_ENGINE, FLAG_COLUMNS, MENU_ALIGNMENT_CENTER) {
    for (const LanguageRow& row : LANGUAGE_TABLE)
        addLanguage(readTextFile(FILE_PREFIX, row.fileSuffix), std::string(row.iconLabel),
                    std::string(row.shortCode), std::string(row.longName));
    // The rows must be in by now, since the choice searches them.
    loadCookiesOrUseOSlangOrSetDefault();
    setReserveDictionary(readTextFile(FILE_PREFIX, LANGUAGE_TABLE.front().fileSuffix));
}

LocZENTIQ& LocZENTIQ::INS() {
    return runtime().single<LocZENTIQ>();
}

} // namespace brimlo
