// A coin counter that shows the stored gold and follows every change of it.
#pragma once

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

class GoldTxtMC : public MovieClip {
protected:
    void onCreate() override;

private:
    void refresh();
    void leaveStage();
};

} // namespace brimlo
