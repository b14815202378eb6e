// Authored clips that put a localized caption into their own text fields when they are shown.
#pragma once

#include "runtime/timeline/movie_clip.h"

#include <string>
#include <vector>

namespace brimlo {

struct CaptionBinding {
    std::string field;
    std::string key;
    int maxLine = 1;
    std::string toCase;
};

class CaptionClip : public MovieClip {
public:
    /// `stopsOnFirstFrame` holds the clip on its frame 1, where the captions stand.
    CaptionClip(std::vector<CaptionBinding> captions, bool stopsOnFirstFrame);

private:
    void firstFrame();

    std::vector<CaptionBinding> m_captions;
    bool m_stops;
};

/// Binds the caption clips of the screens and the dialogs to their classes.
void bindCaptionClips();

} // namespace brimlo
