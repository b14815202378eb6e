// The home screen's button that opens the rating prompt. It hides once this version is rated or the store's
// in-app reviews are used up; the home screen's set-up decides again on every visit.
#pragma once

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

class RateUsBtn : public MovieClip {
public:
    static constexpr std::string_view LIBRARY_NAME = "RateUsBtn";

    /// Does nothing where there is no prompt.
    void displayRating();

private:
    void onCreate() override;
    void onAddedToStage();
    void listenToPrompt();
    void onDidRate();
    void hide() { setVisible(false); }
};

} // namespace brimlo
