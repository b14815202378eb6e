/*
 * Halts the clip on creation and fills its two text fields from the localization table, asking for
 * upper case in the first only.
 */
#include "ads/loading.h"

#include "localization/localization_gametitle.h"
#include "runtime/text/text_field.h"

namespace brimlo {

void Loading::onCreate() {
    stop();
    auto& texts = LocalizationGAMETITLE::instance();
    texts.locText(child<TextField>("loading"), LocalizationGAMETITLE::IDS_TR_LOADING, 1, true,
                  LocalizationGAMETITLE::CASE_UP);
    texts.locText(child<TextField>("wait"), LocalizationGAMETITLE::IDS_TR_PLEASE_WAIT, 1, true,
                  LocalizationGAMETITLE::CASE_NO);
}

} // namespace brimlo
