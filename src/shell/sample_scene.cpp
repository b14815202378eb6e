/*
 * Lets the player drag a sponge about the stage, leaves bubbles where it passes over the bicycle,
 * and springs it home on release. The press listener sits on the sponge, but move and release are
 * heard on the stage, so their handlers first ask holdingSponge() whether a drag is on. The home
 * position is read once in onCreate(), before anything can move the sponge.
 */
#include "shell/sample_scene.h"

#include "runtime/runtime.h"
#include "runtime/services/mixer.h"
#include "runtime/time/tweens.h"
#include "runtime/timeline/library.h"

namespace brimlo {

namespace {

constexpr Rect SPONGE_RANGE{0, 0, Stage::WIDTH, Stage::HEIGHT};
constexpr Milliseconds SPRING_BACK_TIME{600};
constexpr double LATHER_SPACING = 12; ///< how far the sponge travels between two dabs of foam
constexpr int BUBBLES_PER_DAB = 3;
constexpr double BUBBLE_SCATTER = 30;
constexpr double SMALLEST_BUBBLE = 0.5;
constexpr double LARGEST_BUBBLE = 1.5;

double randomBetween(double low, double high) {
    return std::lerp(low, high, runtime().random());
}

} // namespace

void SampleScene::onCreate() {
    m_spongeHome = sponge().position();
    child<Sprite>("foam").setPointerInput(false);
    sponge().setHandCursor(true);
    sponge().addListener(PointerEvent::PRESS, {this, &SampleScene::pickUpSponge});
    runtime().stage().addListener(PointerEvent::MOVE, {this, &SampleScene::scrub});
    runtime().stage().addListener(PointerEvent::RELEASE, {this, &SampleScene::dropSponge});
}

void SampleScene::pickUpSponge() {
    // A sponge caught on its way home would otherwise be moved by the tween and the drag at once.
    runtime().tweens().kill(sponge());
    sponge().startDrag(false, SPONGE_RANGE);
    sponge().gotoAndPlay("scrub");
    runtime().mixer().play("pop");
}

void SampleScene::scrub(PointerEvent& event) {
    const Point position = event.stagePosition();
    if (!holdingSponge() || distance(position, m_lastLather) < LATHER_SPACING ||
        !child("bicycle").covers(position))
        return;
    // Advances just when a dab lands, so short moves add up: from the last dab, points at 5 and 10
    // units give nothing and one at 15 gives foam.
    m_lastLather = position;
    for (int i = 0; i < BUBBLES_PER_DAB; ++i)
        addBubble(position + Point{randomBetween(-BUBBLE_SCATTER, BUBBLE_SCATTER),
                                   randomBetween(-BUBBLE_SCATTER, BUBBLE_SCATTER)});
}

void SampleScene::dropSponge() {
    if (!holdingSponge())
        return;
    sponge().stopDrag();
    sponge().gotoAndPlay("idle");
    runtime()
        .tweens()
        .to(sponge(), SPRING_BACK_TIME, {{Property::X, m_spongeHome.x}, {Property::Y, m_spongeHome.y}})
        .eased(Ease::BackOut);
}

void SampleScene::addBubble(Point position) {
    MovieClip& bubble = runtime().library().place(child<Sprite>("foam"), "SampleBubble");
    bubble.setPosition(position);
    bubble.setScale(randomBetween(SMALLEST_BUBBLE, LARGEST_BUBBLE));
    // Each bubble takes itself off the stage on its last frame, so nothing else has to keep track
    // of them.
    bubble.addFrameScript(bubble.totalFrames(), [&bubble] { bubble.removeFromParent(); });
}

bool SampleScene::holdingSponge() const {
    return runtime().pointer().dragged() == &sponge();
}

} // namespace brimlo
