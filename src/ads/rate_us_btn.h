// The title screen's button that asks the player to rate the game.
#pragma once

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

class RateUsBtn : public MovieClip {
public:
    static constexpr std::string_view LIBRARY_NAME = "RateUsBtn";

private:
    void onCreate() override;
    void onAddedToStage();
    void onTap();
};

} // namespace brimlo
