/*
 * Scales one button up on pointer over and back on pointer out, both measured from the scale it
 * had when it was handed over.
 */
#include "webgame/effects/elastic_btn_helps.h"

#include "runtime/display/sprite.h"
#include "runtime/runtime.h"
#include "runtime/time/tweens.h"

namespace brimlo {

// Call this with the button at rest, as a scale read in mid-wobble would become the rest size. The
// old listeners go first, so setting the same button twice does not leave two sets.
void ElasticBtnHelps::setData(DisplayObject& btn) {
    dispose();
    m_btn = share(btn);
    m_scaleX = btn.scaleX();
    m_scaleY = btn.scaleY();
    btn.addListener(PointerEvent::OVER, {this, &ElasticBtnHelps::onOver});
    btn.addListener(PointerEvent::OUT, {this, &ElasticBtnHelps::onOut});
    if (auto* clip = dynamic_cast<Sprite*>(&btn))
        clip->setHandCursor(true);
}

void ElasticBtnHelps::dispose() {
    if (const auto btn = m_btn.lock()) {
        btn->removeListener(PointerEvent::OVER, {this, &ElasticBtnHelps::onOver});
        btn->removeListener(PointerEvent::OUT, {this, &ElasticBtnHelps::onOut});
    }
}

void ElasticBtnHelps::onOver() {
    scaleTo(GROWTH);
}

void ElasticBtnHelps::onOut() {
    scaleTo(1);
}

// Multiplies the stored scale, not the current one, so quick passes of the pointer do not add up:
// a rest scale of 2 goes to 2.2 and back to 2.
void ElasticBtnHelps::scaleTo(double factor) {
    if (const auto btn = m_btn.lock())
        runtime()
            .tweens()
            .to(*btn, WOBBLE_TIME,
                {{Property::ScaleX, m_scaleX * factor}, {Property::ScaleY, m_scaleY * factor}})
            .eased(Ease::ElasticOut);
}

} // namespace brimlo
