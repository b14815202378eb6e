// The game in progress: which bicycle, wheel, race level and design slot were chosen, the frames of the
// bicycle's parts, the painted layers of each slot and the paint colours. It lives in memory only.
#pragma once

#include "runtime/core/color_transform.h"
#include "webgame/state/one_based.h"

#include <memory>

namespace brimlo {

class BitmapData;

/// A painted layer's pixels; null when there is none.
using PaintedPicture = std::shared_ptr<BitmapData>;

/// The two painted layers of a bicycle.
struct PaintedLayers {
    PaintedPicture body;
    PaintedPicture fender;
};

/// The paint colours "s1" to "s21", and the two layers that the paint step last painted into.
struct ColorTable {
    static constexpr int SWATCH_COUNT = 21;

    OneBased<Rgb, SWATCH_COUNT> swatches{};
    PaintedPicture bodyPaint;   ///< the paint step's body layer
    PaintedPicture fenderPaint; ///< the paint step's fender layer
};

class DataVo {
public:
    static constexpr int MODEL_COUNT = 14;
    static constexpr int PART_COUNT = 6;
    static constexpr int SLOT_COUNT = 6;
    /// The wheel frame shown until a wheel is chosen; the gallery's wheels are 1 to 26.
    static constexpr int UNCHOSEN_WHEEL = 27;
    static constexpr int HARDEST_RACE = 2;

    using PartFrames = OneBased<int, PART_COUNT>;
    using SlotLayers = OneBased<PaintedLayers, SLOT_COUNT>;

    /// The record of this run, begun afresh at every start.
    static DataVo& instance();

    /// The bicycle model in play, 1 to 14.
    int petNo = 6;
    /// The dress-up item chosen for each part, 0 until the dress-up screen has set it.
    PartFrames data{0};
    int selectColorIndex = 4;
    int fenderColorIndex = 5;
    ColorTable colorIndex;
    int bikeWheelIndex = UNCHOSEN_WHEEL;
    /// 0, 1 or 2.
    int selectRace = HARDEST_RACE;
    /// The design slot in use, 1 to 6.
    int selectSlot = 1;
    /// Each model's painted layers, slot by slot.
    OneBased<SlotLayers, MODEL_COUNT> bmpArr_1{};
    /// A pair per model that nothing fills, so it stays empty for the run.
    OneBased<PaintedLayers, MODEL_COUNT> bmpArr{};
    /// The frame of each part, model by model.
    OneBased<PartFrames, MODEL_COUNT> curFrameArr{PartFrames{1}};
};

} // namespace brimlo
