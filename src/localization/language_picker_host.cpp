#include "localization/language_picker_host.h"

#include "localization/localization_gametitle.h"
#include "localization/mc_combo_box.h"
#include "runtime/runtime.h"
#include "runtime/timeline/library.h"

namespace brimlo {

LanguagePickerHost::LanguagePickerHost() {
    addFrameScript(1, [this] {
        stop();
        takePicker();
    });
}

McComboBox* LanguagePickerHost::locBox() const {
    return find<McComboBox>(PICKER_NAME);
}

// The authored children only stand in for the picker in the editor.
void LanguagePickerHost::takePicker() {
    if (locBox())
        return;
    setScale(SCALE);
    removeChildren();
    McComboBox* picker = LocalizationGAMETITLE::instance().mcComboBox();
    if (!picker)
        return;
    picker->setName(std::string(PICKER_NAME));
    addChild(share(*picker));
}

// The picker outlives its host: it is taken out before the host's contents are ended.
void LanguagePickerHost::onDiscard() {
    if (McComboBox* picker = locBox())
        removeChild(*picker);
    MovieClip::onDiscard();
}

void bindLanguagePickerHost() {
    runtime().library().bind<LanguagePickerHost>(std::string(LanguagePickerHost::CLIP));
}

} // namespace brimlo
