/*
 * Paints by stamping a tinted brush into two bitmaps laid over the body and fender layers. play()
 * builds the bitmaps and hooks up the swatches, a click on a swatch sets the tint, and press and
 * release only flip a flag that onFrameEnd() reads. While the flag is set, each frame end stamps
 * both bitmaps and records the frames of the bicycle's parts in DataVo. dispose() hands the
 * bitmaps to DataVo, so the paint outlives the step.
 */
#include "steps/spray_paint_step.h"

#include "platform/log.h"
#include "runtime/display/bitmap.h"
#include "runtime/render/bitmap_data.h"
#include "runtime/runtime.h"
#include "timeline/main_timeline.h"
#include "timeline/part_map.h"
#include "webgame/pointer/cursor_manager.h"
#include "webgame/pointer/shake_help.h"
#include "webgame/sound/music_controller.h"
#include "webgame/sound/music_name_defined.h"
#include "webgame/state/data_vo.h"

#include <cmath>
#include <string>

namespace brimlo {

namespace {

constexpr std::string_view STRIP = "color_mc.color_mc";

} // namespace

void GameStep11::play(MovieClip& main) {
    _brushMc = main.find("mcBrush");
    GoldEffectGameStep::play(main);
    showNext();

    if ((m_hands = main.find<MovieClip>("hands"))) {
        m_hands->gotoAndStop(1);
        m_hands->setPointerInput(false);
        m_hands->startDrag(true);
        ShakeHelp::getInstance().setShakeData(*m_hands);
    }
    for (int swatch = 1; swatch <= ColorTable::SWATCH_COUNT; ++swatch) {
        auto* item = main.find<Sprite>(std::string(STRIP) + ".s" + std::to_string(swatch));
        if (!item)
            continue;
        item->setHandCursor(true);
        // With its children out of pointer handling, the swatch itself takes the click. The lambda
        // copies the swatch number, as the loop variable is gone by then.
        item->setPointerChildren(false);
        m_eventMap.addListener(*item, PointerEvent::CLICK, {this, [this, swatch] { pickColour(swatch); }});
    }
    if (m_pet) {
        // Both layer fields must be set before paintOver() runs, since it compares its argument
        // with m_bodyhChangeMC to choose which bitmap reference to fill.
        m_bodyhChangeMC = m_pet->find<Sprite>("m3.bodyMC.changeMC");
        m_fenderChangeMC = m_pet->find<Sprite>("m2.fender.changeMC");
        _bmpB = paintOver(m_bodyhChangeMC);
        _bmpF = paintOver(m_fenderChangeMC);
        if (auto* wheel = m_pet->find<MovieClip>("bikeWheel"))
            wheel->gotoAndStop(DataVo::instance().bikeWheelIndex);
    }
    if (m_hands)
        CursorManager::getInstance().setHandsItem(m_hands);
    Stage& stage = runtime().stage();
    m_eventMap.addListener(stage, PointerEvent::PRESS, {this, &GameStep11::onPress});
    m_eventMap.addListener(stage, PointerEvent::RELEASE, {this, &GameStep11::onRelease});
    if (m_pet)
        m_eventMap.addListener(*m_pet, Event::EXIT_FRAME, {this, &GameStep11::onFrameEnd});
}

std::shared_ptr<BitmapData> GameStep11::paintOver(Sprite* layer) {
    if (!layer)
        return nullptr;
    if (auto* clip = dynamic_cast<MovieClip*>(layer))
        clip->gotoAndPlay(1);
    // The paint shows through the layer's mask, the body or the mudguards, so it covers that too.
    Rect area = layer->bounds();
    if (const DisplayObject* mask = layer->mask())
        area = area.united(mask->boundsIn(*layer));
    // Fractions are dropped, so an area 120.7 wide gives 120 pixels. A refused size returns null,
    // which stamp() later skips.
    const int width = int(area.width);
    const int height = int(area.height);
    if (!BitmapData::allowsSize(width, height)) {
        runtime().platform().log.trace("[GameStep11] a paint layer has no area to paint");
        return nullptr;
    }
    auto paint = std::make_shared<BitmapData>(width, height);
    auto& shown = layer->addChild(std::make_shared<Bitmap>(paint));
    // Pixel (0, 0) belongs at the area's top left corner, which need not be the layer's origin: an
    // area starting at (-12, -8) puts the bitmap there.
    shown.setPosition({area.x, area.y});
    (layer == m_bodyhChangeMC ? m_bodyBitmap : m_fenderBitmap) = share(shown);
    return paint;
}

// The number counts from 1 and serves both as the frame of the hands clip and as the index into
// the swatch table. While scv4 is set on the main timeline, a click changes neither.
void GameStep11::pickColour(int swatch) {
    const auto* main = dynamic_cast<const MainTimeline*>(m_main);
    if (main && main->scv4)
        return;
    if (m_hands)
        m_hands->gotoAndStop(swatch);
    _colTran = ColorTransform::tint(DataVo::instance().colorIndex.swatches[swatch]);
}

void GameStep11::onPress() {
    _press = true;
    _sfxDelay = 0;
}

void GameStep11::onRelease() {
    _press = false;
}

void GameStep11::onFrameEnd() {
    if (!_press)
        return;
    // The overlap decides only about the sound; the stamping below runs on every pressed frame.
    const bool overBicycle = m_hands && ((m_bodyhChangeMC && m_hands->overlaps(*m_bodyhChangeMC)) ||
                                         (m_fenderChangeMC && m_hands->overlaps(*m_fenderChangeMC)));
    if (overBicycle) {
        if (_sfxDelay % FRAMES_A_SPRAY_SOUND == 0 && m_hands->visible())
            MusicController::getInstance().playSound(MusicNameDefined::PaintSpray, 1);
        ++_sfxDelay;
    }
    const Point pointer = runtime().pointer().position();
    // The references are weak, so a bitmap that has left the display tree and been freed is
    // skipped. Each one converts the pointer for itself, because the two have different origins.
    if (const auto fender = m_fenderBitmap.lock())
        stamp(_bmpF, fender->globalToLocal(pointer));
    if (const auto body = m_bodyBitmap.lock())
        stamp(_bmpB, body->globalToLocal(pointer));
    copyPartFrames();
}

// The point is expected in the bitmap's own coordinates, as onFrameEnd() converts it, and not in
// those of the stage.
void GameStep11::stamp(const std::shared_ptr<BitmapData>& paint, Point stagePoint) {
    if (!paint || !_brushMc)
        return;
    paint->draw(*_brushMc, Matrix::translation(stagePoint.x, stagePoint.y), _colTran);
}

// Runs after the stamps of a pressed frame. A part that is not found keeps the frame recorded for
// it before.
void GameStep11::copyPartFrames() {
    if (!m_pet)
        return;
    DataVo& game = DataVo::instance();
    for (int part = 1; part <= DataVo::PART_COUNT; ++part)
        if (const auto* clip = m_pet->find<MovieClip>(partPath(game.petNo, part)))
            game.curFrameArr[game.petNo][part] = clip->currentFrame();
}

void GameStep11::dispose() {
    DataVo& game = DataVo::instance();
    // Shared ownership keeps the pixels alive after the layers go. Either entry becomes null if
    // paintOver() made no bitmap for it.
    game.colorIndex.bodyPaint = _bmpB;
    game.colorIndex.fenderPaint = _bmpF;
    m_eventMap.removeAllListener();
    GoldEffectGameStep::dispose();
    if (m_hands)
        m_hands->stopDrag();
    ShakeHelp::getInstance().stop();
}

} // namespace brimlo
