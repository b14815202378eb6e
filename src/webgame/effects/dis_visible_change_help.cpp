/*
 * Starts one tween of both scales and leaves the rest to its end callback, so the helper object
 * itself need not live on.
 */
#include "webgame/effects/dis_visible_change_help.h"

#include "runtime/runtime.h"
#include "runtime/time/tweens.h"

#include <utility>

namespace brimlo {

DisVisibleChangeHelp::DisVisibleChangeHelp(DisplayObject& dis, bool isShow,
                                           std::shared_ptr<IHandlerAction> handler) {
    const double scale = isShow ? SHOWN_SCALE : HIDDEN_SCALE;
    runtime()
        .tweens()
        .to(dis, isShow ? SHOW_TIME : HIDE_TIME, {{Property::ScaleX, scale}, {Property::ScaleY, scale}})
        .eased(isShow ? Ease::ElasticOut : Ease::ElasticIn)
        .then(&dis, [&dis, isShow, handler = std::move(handler)] {
            // Set only at the end, so a closing panel stays in view while it shrinks.
            dis.setVisible(isShow);
            if (handler) {
                // Must precede dispose, which empties a HandlerAction's callback.
                handler->excute();
                handler->dispose();
            }
        });
}

} // namespace brimlo
