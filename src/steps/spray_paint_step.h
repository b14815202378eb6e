// The paint screen: the child picks one of 21 colours on a strip and sprays the bicycle with a can that
// follows the finger. Each pressed frame stamps a soft brush into a paint bitmap over the body and one over
// the mudguards. Next is there from the start.
#pragma once

#include "runtime/core/color_transform.h"
#include "steps/abstract_game_step.h"

#include <memory>

namespace brimlo {

class BitmapData;
class DisplayObject;
class Sprite;

class GameStep11 : public GoldEffectGameStep {
public:
    /// The spray hisses on the first overlapping frame of a press and on every fifth after it.
    static constexpr int FRAMES_A_SPRAY_SOUND = 5;

    void play(MovieClip& main) override;
    void dispose() override;

    const std::shared_ptr<BitmapData>& bodyPaint() const { return _bmpB; }
    const std::shared_ptr<BitmapData>& fenderPaint() const { return _bmpF; }

protected:
    int standardTime() const override { return 20; }

private:
    void pickColour(int swatch);
    void onPress();
    void onRelease();
    void onFrameEnd();
    /// A transparent bitmap over the whole drawn area of the layer, added on top of it.
    std::shared_ptr<BitmapData> paintOver(Sprite* layer);
    void stamp(const std::shared_ptr<BitmapData>& paint, Point stagePoint);
    void copyPartFrames();

    DisplayObject* _brushMc = nullptr;
    MovieClip* m_hands = nullptr;
    Sprite* m_bodyhChangeMC = nullptr;
    Sprite* m_fenderChangeMC = nullptr;
    std::shared_ptr<BitmapData> _bmpB;
    std::shared_ptr<BitmapData> _bmpF;
    std::weak_ptr<DisplayObject> m_bodyBitmap;
    std::weak_ptr<DisplayObject> m_fenderBitmap;
    ColorTransform _colTran;
    bool _press = false;
    int _sfxDelay = 0;
};

} // namespace brimlo
