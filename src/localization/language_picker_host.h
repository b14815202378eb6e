// The clip on a screen that holds the game's language picker, scaled for a child's finger.
#pragma once

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

class McComboBox;

/// The editor clip `LanguagesComboBox_53`. Its origin is the picker's top left corner; the panel opens
/// upward from there. The picker is one clip, so a host made later takes it from an earlier one.
class LanguagePickerHost : public MovieClip {
public:
    static constexpr std::string_view CLIP = "LanguagesComboBox_53";
    static constexpr std::string_view PICKER_NAME = "locBox";
    /// A button row of the picker is 23 units high; this makes it about 41 on the stage, as much as lets
    /// the open panel stand below the round buttons at the top of the title screen.
    static constexpr double SCALE = 1.8;

    LanguagePickerHost();

    /// Null until the host has taken the picker.
    McComboBox* locBox() const;

private:
    void takePicker();
    void onDiscard() override;
};

/// Makes every `LanguagesComboBox_53` a `LanguagePickerHost`.
void bindLanguagePickerHost();

} // namespace brimlo
