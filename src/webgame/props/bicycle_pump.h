// The floor pump of the tyre screen: the child pushes its handle down, again and again, and every push
// reports how far it went.
#pragma once

#include "runtime/timeline/movie_clip.h"
#include "webgame/bus/game_step.h"

namespace brimlo {

class BicyclePump : public MovieClip, public IDispose {
public:
    static constexpr std::string_view LIBRARY_NAME = "BicyclePump";
    /// The handle moves straight up and down between these heights in the pump's coordinates.
    static constexpr double HANDLE_TOP = -150;
    static constexpr double HANDLE_BOTTOM = 0;
    /// Smaller moves are the finger's trembling, not a push.
    static constexpr double LEAST_PUSH = 2;

    void dispose() override;

    Sprite* hands() const { return m_hands; }

private:
    void onCreate() override;
    void onPress();
    void onMove();
    void onRelease();

    Sprite* m_hands = nullptr;
    double m_lastY = 0;
};

void bindBicyclePump();

} // namespace brimlo
