/*
 * Ties each library name of the policy viewer, the notice bar and the settings control to the
 * class that runs it, through the library's bind.
 */
#include "privacy/privacy_clips.h"

#include "privacy/btn_config.h"
#include "privacy/privacy_bottom_bar.h"
#include "privacy/privacy_policy.h"
#include "runtime/timeline/library.h"

namespace brimlo {

void bindPrivacyClips(Library& library) {
    library.bind<PrivacyPolicy>(std::string(PrivacyPolicy::LIBRARY_NAME));
    library.bind<PrivacyBottomBar>(std::string(PrivacyBottomBar::LIBRARY_NAME));
    library.bind<BtnConfig>(std::string(BtnConfig::LIBRARY_NAME));
}

} // namespace brimlo
