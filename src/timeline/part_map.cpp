/*
 * Puts the saved look of a bicycle back on its clip. Part frames and painted layers come from
 * DataVo, by current model and, for paint, by current slot. Parts are set by moving clips to a
 * frame, which can be repeated freely, while paint is added as new bitmaps and piles up until
 * clearPaintedLayers removes it.
 */
#include "timeline/part_map.h"

#include "platform/log.h"
#include "runtime/display/bitmap.h"
#include "runtime/runtime.h"
#include "runtime/timeline/movie_clip.h"
#include "webgame/state/data_vo.h"

#include <array>
#include <string>

namespace brimlo {

namespace {

// Element 0 belongs to part 1, hence the subtraction in partPath.
constexpr std::array<std::string_view, DataVo::PART_COUNT> USUAL_PARTS{"p1",    "p2.mc",        "p3",
                                                                       "p4.mc", "m2.fender.mc", "p6.mc"};
constexpr std::string_view MOULDED_BODY_PART = "m3.bodyMC.mc";
/// Model 13's body carries the chain guard, model 14's the mudguard decoration.
constexpr int GUARD_ON_BODY_MODEL = 13;
constexpr int GUARD_PART = 4;
constexpr int FENDER_ON_BODY_MODEL = 14;
constexpr int FENDER_PART = 5;

constexpr std::string_view BODY_LAYER = "m3.bodyMC.changeMC.cont";
constexpr std::string_view FENDER_LAYER = "m2.fender.changeMC.cont";

void trace(std::string_view what, std::string_view path) {
    runtime().platform().log.trace("[Main_6] " + std::string(what) + " " + std::string(path));
}

// A null picture means that the layer was never painted and is passed over silently; a missing
// holder is traced.
void attach(Sprite& bike, std::string_view layer, const std::shared_ptr<BitmapData>& picture) {
    if (!picture)
        return;
    if (auto* container = bike.find<Sprite>(layer))
        justSave(*container, picture);
    else
        trace("the bicycle has no paint layer", layer);
}

} // namespace

// For model 13, part 4 is the clip on the body and part 5 the usual fender clip; for model 14 it
// is the other way round. A part outside the table makes at() throw.
std::string_view partPath(int model, int part) {
    if ((model == GUARD_ON_BODY_MODEL && part == GUARD_PART) ||
        (model == FENDER_ON_BODY_MODEL && part == FENDER_PART))
        return MOULDED_BODY_PART;
    return USUAL_PARTS.at(std::size_t(part - 1));
}

void applyPartFrames(Sprite& bike) {
    const DataVo& game = DataVo::instance();
    const DataVo::PartFrames& frames = game.curFrameArr[game.petNo];
    // Parts count from 1 and index the frame list directly, so its element 0 is not read here.
    for (int part = 1; part <= DataVo::PART_COUNT; ++part) {
        const std::string_view path = partPath(game.petNo, part);
        if (auto* clip = bike.find<MovieClip>(path))
            clip->gotoAndStop(frames[part]);
        else
            trace("the bicycle has no part clip", path);
    }
}

void applyPaintedLayers(Sprite& bike) {
    const DataVo& game = DataVo::instance();
    attachPaintedLayers(bike, game.bmpArr_1[game.petNo][game.selectSlot]);
}

void attachPaintedLayers(Sprite& bike, const PaintedLayers& layers) {
    attach(bike, BODY_LAYER, layers.body);
    attach(bike, FENDER_LAYER, layers.fender);
}

void clearPaintedLayers(Sprite& bike) {
    for (std::string_view layer : {BODY_LAYER, FENDER_LAYER})
        if (auto* container = bike.find<Sprite>(layer))
            container->removeChildren();
}

void justSave(Sprite& container, const std::shared_ptr<BitmapData>& picture) {
    container.addChild(std::make_shared<Bitmap>(picture));
}

} // namespace brimlo
