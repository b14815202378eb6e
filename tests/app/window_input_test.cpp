/*
 * Feeds hand-made SDL events to a WindowInput and checks what reaches the stage. Touches come as
 * fractions of the window and the mouse in window pixels; both are expected in stage coordinates,
 * read from stage listeners and from the pointer.
 */
#include "app/window_input.h"
#include "host/window.h"
#include "support/test_run.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace brimlo {
namespace {

TEST(WindowInput, EachFingerKeepsItsIdAndLandsOnTheStretchedStage) {
    // SDL reads this hint when its video part starts, so it has to be set before the Window is
    // made; the dummy driver needs no display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const Window window("test", Screen{.width = 640, .height = 192});
    TestRun run;
    WindowInput input(run.runtime, window);
    run.runtime.pointer().setTouchMode(TouchMode::TouchPoint);

    std::vector<std::pair<int, Point>> touches;
    Stage& stage = run.runtime.stage();
    for (const auto type : {PointerEvent::TOUCH_BEGIN, PointerEvent::TOUCH_END})
        stage.addListener(type, {&stage, [&](PointerEvent& event) {
                                     touches.emplace_back(event.touchId(), event.stagePosition());
                                 }});
    const auto finger = [&](Uint32 type, SDL_FingerID id, float x) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        input.handle(event);
    };
    finger(SDL_FINGERDOWN, 900, 0.25F);
    finger(SDL_FINGERDOWN, 0, 0.5F);
    finger(SDL_FINGERUP, 900, 0.25F);
    finger(SDL_FINGERUP, 0, 0.75F);
    // SDL's ids 900 and 0 become 1 and 2 in the order the fingers came down, and x 0.25 lands at
    // 320, a quarter of 1280.
    EXPECT_EQ(touches, (decltype(touches){{1, {320, 0}}, {2, {640, 0}}, {1, {320, 0}}, {2, {960, 0}}}));

    SDL_Event motion{};
    motion.motion.type = SDL_MOUSEMOTION;
    motion.motion.x = -50;
    motion.motion.y = 96;
    input.handle(motion);
    EXPECT_EQ(run.runtime.pointer().position(), (Point{0, 384})) << "held at the edge of the stage";
}

} // namespace
} // namespace brimlo
