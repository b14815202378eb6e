// The sound button of the document: a tap switches the sound on or off, and its face shows which.
#pragma once

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

class MusicButton : public MovieClip {
public:
    static constexpr std::string_view ON = "on";
    static constexpr std::string_view OFF = "off";

protected:
    void onCreate() override;

private:
    void toggle();
    /// Others switch the sound too, around adverts and dialogs, so the face follows the switch every frame.
    void showState();
};

} // namespace brimlo
