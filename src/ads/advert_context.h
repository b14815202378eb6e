// What the parts of the advert service share: where they draw, whom they tell, how requests are built, and
// whether the app is in the foreground.
#pragma once

#include "ads/ad_request_settings.h"
#include "platform/clock.h"
#include "runtime/core/event_dispatcher.h"
#include "runtime/runtime.h"

namespace brimlo {

class AdvertSdk;
class Stage;

struct AdvertContext {
    AdvertSdk& sdk;
    Stage& stage;
    /// The stage's size when the service was made.
    int stageWidth;
    int stageHeight;
    /// The service, on which callers listen.
    EventDispatcher& events;
    AdRequestSettings requests;

    /// False from a deactivation or the exit notice to the next activation.
    bool showAds = true;
    /// True from a deactivation to the next activation.
    bool deactivateMode = false;
    Milliseconds timerLastActivate{0};

    void send(std::string_view type) { events.dispatch(Event(type)); }
    /// More than `delay` since the last activation, and in the foreground.
    bool settledFor(Milliseconds delay) const {
        return showAds && runtime().platform().clock.now() - timerLastActivate > delay;
    }
};

} // namespace brimlo
