/*
 * Drives four held tools from their own frame listeners. The sponge and the towel compare their
 * position with that of the frame before and play a sound for long enough strokes. The shower and
 * the dryer start an endless sound at volume 0 when created and from then on only fade it, so a
 * fade can turn round at whatever level it has reached. `dispose` takes the frame listener off and
 * ends an endless sound; the shower calls it when discarded, the others on leaving the stage.
 */
#include "webgame/props/washing_props.h"

#include "runtime/render/bitmap_data.h"
#include "runtime/runtime.h"
#include "runtime/timeline/library.h"
#include "webgame/sound/music_controller.h"

#include <algorithm>
#include <utility>

namespace brimlo {

namespace {

/// A move counts as a stroke when it covers more than 10 units in a frame.
constexpr double STROKE_SQUARED = 100;

// Comparing squares spares the root: a move of (6, 8) gives exactly 100 and is no stroke, while
// (8, 8) gives 128 and is one.
bool stroked(Point from, Point to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    return dx * dx + dy * dy > STROKE_SQUARED;
}

MusicController& sounds() {
    return MusicController::getInstance();
}

} // namespace

Sponge::Sponge() {
    addListener(Event::ENTER_FRAME, {this, &Sponge::onFrame});
    addListener(Event::REMOVED_FROM_STAGE, {this, &Sponge::dispose});
}

void Sponge::onCreate() {
    // Without this the first frame would measure a move from wherever `m_last` began.
    m_last = position();
}

void Sponge::onFrame() {
    // The order of the tests matters: `m_num` goes up only for a stroke made while pressed, so it
    // counts strokes, not frames.
    if (m_isMouseDown && stroked(m_last, position()) && ++m_num % STROKES_A_SOUND == 0)
        sounds().playSound(SOUND, 1);
    // Updated even when not pressed, so that a new press does not count the way travelled before
    // it.
    m_last = position();
}

void Sponge::dispose() {
    removeListener(Event::ENTER_FRAME, {this, &Sponge::onFrame});
    removeListener(Event::REMOVED_FROM_STAGE, {this, &Sponge::dispose});
}

Shower::Shower() {
    addListener(Event::ENTER_FRAME, {this, &Shower::onFrame});
}

void Shower::onCreate() {
    // One entry for each frame of the spray; a spray that is not a movie clip leaves the list as
    // it was and is never prepared.
    if (auto* water = dynamic_cast<MovieClip*>(spray()))
        m_sprayPrepared.assign(std::size_t(std::max(water->totalFrames(), 0)), Readiness::None);
    if (DisplayObject* water = spray())
        water->setAlpha(0);
    sounds().playSound(musicName, MusicController::ENDLESS_LOOP);
    sounds().setSoundVolume(musicName, 0);
}

void Shower::prepareSpray(MovieClip& water) {
    // Drawing and hit-testing each frame of the spray while it plays unseen spares the first seconds of
    // spraying the cost of making its pictures for the screen and for the wash test. Made all at once they
    // slowed the screen's coming up, and both in one frame they slow that frame: one is done a frame.
    const auto frame = std::size_t(water.currentFrame() - 1);
    // Timeline frames count from 1 and the list from 0. A frame number of 0 would wrap round to a
    // huge index and end here too.
    if (frame >= m_sprayPrepared.size())
        return;
    // Each spray frame is drawn on its first visit and hit-tested on its second, so the spray must
    // play through twice before all is ready. Later visits do nothing.
    Readiness& ready = m_sprayPrepared[frame];
    if (ready == Readiness::Drawn) {
        (void)water.covers(water.localToGlobal(Point{}));
        ready = Readiness::HitTested;
    }
    if (ready != Readiness::None)
        return;
    // Marked before the size check, so a frame that is empty or too large is not measured again
    // and goes on to its hit test.
    ready = Readiness::Drawn;
    const Point scale = stage() ? stage()->screenScale() : Point{1, 1};
    const Rect box = water.bounds(Matrix::scaling(scale.x, scale.y));
    // The added 1 makes room for the fraction that is cut off: 40.7 needs 41. The sum is made in
    // 64 bits, and the narrowing to `int` below happens only once the size is allowed.
    if (box.empty() || !BitmapData::allowsSize(std::int64_t(box.width) + 1, std::int64_t(box.height) + 1))
        return;
    BitmapData scratch(int(box.width) + 1, int(box.height) + 1);
    // The box was measured after scaling, so the shift to the corner must come after the scaling
    // as well.
    scratch.draw(water, Matrix::scaling(scale.x, scale.y).then(Matrix::translation(-box.x, -box.y)));
}

void Shower::onFrame() {
    DisplayObject* water = spray();
    if (!water)
        return;
    if (auto* clip = dynamic_cast<MovieClip*>(water))
        prepareSpray(*clip);
    const double step = m_isDown ? FADE_STEP : -FADE_STEP;
    water->setAlpha(std::clamp(water->alpha() + step, 0.0, 1.0));
    // The volume is the spray's alpha, so hiss and water rise and fade together.
    sounds().setSoundVolume(musicName, water->alpha());
}

bool Shower::wash(Point stagePoint) const {
    const DisplayObject* water = spray();
    return water && water->covers(stagePoint);
}

Rect Shower::sprayBounds() const {
    const DisplayObject* water = spray();
    return water ? water->stageBounds() : Rect{};
}

bool Shower::canWash() const {
    const DisplayObject* water = spray();
    // Water that is still fading does not wash. The exact comparison works because the clamp in
    // `onFrame` ends on 1.0 itself, not on a sum close to it.
    return water && water->alpha() == 1;
}

void Shower::dispose() {
    removeListener(Event::ENTER_FRAME, {this, &Shower::onFrame});
    // Both the step and `onDiscard` may end the shower. Only the first call stops the sound, so a
    // later one cannot cut off a sound of the same name started since.
    if (!std::exchange(m_disposed, true))
        sounds().stopSound(musicName);
}

void Shower::onDiscard() {
    // A shower that leaves its screen without its step still takes its hiss along.
    dispose();
    MovieClip::onDiscard();
}

bool Swing::follow(double x) {
    for (int pass = 0; pass < 2; ++pass) {
        // The speed is worked out before the position moves: a share of the distance still to go
        // plus a share of the former speed. The anchor therefore trails `x` and may swing past it.
        m_speed = (x - m_position) * PULL + m_speed * CARRY;
        m_position += m_speed;
    }
    return m_speed < RESTING_SPEED;
}

Towel::Towel() {
    addListener(Event::ENTER_FRAME, {this, &Towel::onFrame});
    addListener(Event::REMOVED_FROM_STAGE, {this, &Towel::dispose});
}

void Towel::onCreate() {
    m_swing.start(x());
    m_last = position();
}

void Towel::onFrame() {
    if (m_swing.follow(x()))
        gotoAndStop(1);
    if (m_isMouseDown && m_hasTest) {
        // Unlike the sponge, `m_num` counts frames here. A sound needs a stroke in just the frame
        // where the count is a multiple of `FRAMES_A_SOUND`; a stroke in between is silent.
        if (stroked(m_last, position()) && m_num % FRAMES_A_SOUND == 0)
            sounds().playSound(SOUND, 1);
        ++m_num;
    }
    m_last = position();
}

void Towel::dispose() {
    removeListener(Event::ENTER_FRAME, {this, &Towel::onFrame});
    removeListener(Event::REMOVED_FROM_STAGE, {this, &Towel::dispose});
}

Dryer::Dryer() {
    addListener(Event::ENTER_FRAME, {this, &Dryer::onFrame});
    addListener(Event::REMOVED_FROM_STAGE, {this, &Dryer::dispose});
}

void Dryer::onCreate() {
    if (DisplayObject* air = find("circle"))
        air->setAlpha(0);
    m_swing.start(x());
    sounds().playSound(SOUND, MusicController::ENDLESS_LOOP);
    sounds().setSoundVolume(SOUND, 0);
}

void Dryer::onFrame() {
    if (m_swing.follow(x()))
        gotoAndStop(1);
    const double step = m_isMouseDown ? VOLUME_STEP : -VOLUME_STEP;
    // The level is kept in `m_volNum` and clamped, so a long hold does not build up a surplus that
    // would delay the fade-out.
    m_volNum = std::clamp(m_volNum + step, 0.0, 1.0);
    sounds().setSoundVolume(SOUND, m_volNum);
}

void Dryer::dispose() {
    removeListener(Event::ENTER_FRAME, {this, &Dryer::onFrame});
    removeListener(Event::REMOVED_FROM_STAGE, {this, &Dryer::dispose});
    // Leaving the stage and a direct call both lead here, and the sound is stopped only the first
    // time.
    if (!std::exchange(m_disposed, true))
        sounds().stopSound(SOUND);
}

void bindWashingProps() {
    Library& library = runtime().library();
    library.bind<Sponge>(std::string(Sponge::LIBRARY_NAME));
    library.bind<Shower>(std::string(Shower::LIBRARY_NAME));
    library.bind<Towel>(std::string(Towel::LIBRARY_NAME));
    library.bind<Dryer>(std::string(Dryer::LIBRARY_NAME));
}

} // namespace brimlo
