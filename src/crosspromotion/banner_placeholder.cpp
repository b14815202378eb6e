/*
 * Fits a house banner to an authored clip for the time it is on the stage. On arrival the clip
 * measures itself, scales the design's numbers to that size and hands the result to `ZenTiq`, then
 * registers under its parent's name so that `getInstance` can find it. Leaving the stage takes the
 * banner down.
 */
#include "crosspromotion/banner_placeholder.h"

#include "crosspromotion/zen_tiq.h"
#include "runtime/core/event_loop.h"
#include "runtime/runtime.h"

#include <cmath>
#include <map>

namespace brimlo {

namespace {

constexpr std::string_view BUTTON = "zentiq_btn";

/// By the instance name of their parent clip.
struct Placeholders {
    // Weak, so the register keeps no placeholder alive; a later one under the same parent name
    // replaces the earlier.
    std::map<std::string, std::weak_ptr<BannerPlaceholder>, std::less<>> byParent;
};

Placeholders& placeholders() {
    return runtime().single<Placeholders>();
}

} // namespace

void BannerPlaceholder::onCreate() {
    addListener(Event::ADDED_TO_STAGE, {this, [this](Event&) { onAdded(); }});
    // A clip that is already on the stage has missed the event, so it is handled here.
    if (stage())
        onAdded();
}

void BannerPlaceholder::onAdded() {
    addListener(Event::REMOVED_FROM_STAGE, {this, [](Event&) { hide(); }});
    show();
    if (Sprite* holder = parent())
        placeholders().byParent[holder->name()] = std::static_pointer_cast<BannerPlaceholder>(share(*this));
}

void BannerPlaceholder::show() {
    auto* button = find<DisplayObject>(BUTTON);
    if (!button)
        return;
    // The button's parent is the placeholder itself.
    const double width = this->width();
    const double height = this->height();
    // Must follow the measuring above, as resetting the scale changes the size. The button takes
    // over the measured size, and the banner placed in this clip is not stretched by it.
    setScale(1);
    button->setWidth(width);
    button->setHeight(height);
    button->setVisible(false);
    // A square counts as vertical.
    const bool horizontal = width > height;
    const Design& design = horizontal ? h : v;
    // At 390 x 150 both ratios are 0.5, so the container starts at 10, 10 and measures 371 x 132,
    // with thumbs of 121. Thumbs follow the height alone.
    const double rw = width / design.boxWidth;
    const double rh = height / design.boxHeight;
    ZenTiq::show(*this, {.type = horizontal ? "horizontal" : "vertical",
                         .x = 0,
                         .y = 0,
                         .width = width,
                         .height = height,
                         .containerX = std::floor(design.containerX * rw),
                         .containerY = std::floor(design.containerY * rh),
                         .containerWidth = std::floor(design.containerWidth * rw),
                         .containerHeight = std::floor(design.containerHeight * rh),
                         .thumbSize = std::floor(design.thumbSize * rh)});
}

void BannerPlaceholder::setVisible(bool visible) {
    ZenTiq::debugLog(visible ? "[zentiq] set visible true" : "[zentiq] set visible false");
    MovieClip::setVisible(visible);
}

void BannerPlaceholder::hide() {
    guarded([] { ZenTiq::hide(); });
}

// The result is a plain pointer that does not keep the placeholder alive; one already destroyed
// gives null.
BannerPlaceholder* BannerPlaceholder::getInstance(const DisplayObject& clip) {
    const auto found = placeholders().byParent.find(clip.name());
    return found == placeholders().byParent.end() ? nullptr : found->second.lock().get();
}

} // namespace brimlo
