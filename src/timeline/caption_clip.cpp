/*
 * Fills the text fields of authored clips from a table of localization keys. bindCaptionClips()
 * turns each table row into a library factory, and a clip made by it sets its captions in the
 * script of frame 1, optionally holding the clip there.
 */
#include "timeline/caption_clip.h"

#include "localization/localization_gametitle.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/library.h"

namespace brimlo {

namespace {

struct CaptionClass {
    std::string_view libraryName;
    std::vector<CaptionBinding> captions;
    bool stops;
};

// Returned by value, so the caller owns the rows and may move the captions out of them.
std::vector<CaptionClass> captionClasses() {
    const std::string up(Localization::CASE_UP);
    const std::string upFirst(Localization::CASE_UP_FIRST);
    return {
        {"Symbol162_152", {{"txt", "IDS_TR_CHOOSE_CHARACTER", 2, up}}, false},
        {"BackBtn", {{"txt", "IDS_TR_BACK", 2, up}}, false},
        {"exit_container_958", {{"exit", "IDS_TR_EXIT_THE_GAME", 1, upFirst}}, true},
        {"exit_yes_959", {{"yes", "IDS_TR_YES", 1, up}}, true},
        {"exit_no_960", {{"no", "IDS_TR_NO", 1, up}}, true},
        {"resume_gui_955", {{"resume", "IDS_TR_RESUME_THE_GAME", 1, upFirst}}, true},
        {"ok_button_956", {{"ok", "IDS_TR_OK", 1, up}}, true},
    };
}

} // namespace

CaptionClip::CaptionClip(std::vector<CaptionBinding> captions, bool stopsOnFirstFrame)
    : m_captions(std::move(captions)), m_stops(stopsOnFirstFrame) {
    addFrameScript(1, [this] { firstFrame(); });
}

void CaptionClip::firstFrame() {
    if (m_stops)
        stop();
    for (const CaptionBinding& caption : m_captions) {
        // A field name that the clip does not contain is skipped, and the remaining captions are
        // still set.
        if (auto* field = find<TextField>(caption.field))
            LocalizationGAMETITLE::instance().locText(*field, caption.key, caption.maxLine, true,
                                                      caption.toCase);
    }
}

void bindCaptionClips() {
    for (CaptionClass& captionClass : captionClasses()) {
        runtime().library().bind(std::string(captionClass.libraryName),
                                 [captions = std::move(captionClass.captions), stops = captionClass.stops] {
                                     // The factory can run many times, so its captions are copied
                                     // into each clip and never moved out.
                                     return std::make_shared<CaptionClip>(captions, stops);
                                 });
    }
}

} // namespace brimlo
