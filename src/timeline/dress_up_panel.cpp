/*
 * Runs the sliding item panel and puts picked items on the bicycle. A category button leads to
 * clickFunc122, which slides the panel out; slideIn then brings it back with the new page and has
 * wireItems connect the items. A click on an item reaches dragFunc22, which sets the matching part
 * clip of the bicycle to the item's frame and copies the frames of its parts into DataVo. Clips
 * are looked up by path at each use, and a step whose clip is absent is skipped.
 */
#include "timeline/dress_up_panel.h"

#include "runtime/runtime.h"
#include "runtime/time/scheduler.h"
#include "runtime/time/tweens.h"
#include "runtime/timeline/movie_clip.h"
#include "timeline/main_timeline.h"
#include "timeline/part_map.h"
#include "webgame/sound/music_controller.h"
#include "webgame/sound/music_name_defined.h"
#include "webgame/state/data_vo.h"

#include <charconv>
#include <string>

namespace brimlo {

namespace {

constexpr std::string_view PANEL = "panel1";
constexpr std::string_view PAGES = "panel1.pann";
/// "p4_12" is item 12 of category 4: the number starts after "p", the digit and "_".
constexpr std::size_t ITEM_NUMBER_AT = 3;
/// Chain guard 1 shows its own picture; the others show theirs through the inner clip.
constexpr int OWN_PICTURE_CATEGORY = 4;
constexpr int OWN_PICTURE_ITEM = 1;

void pop() {
    MusicController::getInstance().playSound(MusicNameDefined::btn_click, 1);
}

std::string itemName(int category, int item) {
    return "p" + std::to_string(category) + "_" + std::to_string(item);
}

} // namespace

// Categories 1 and 2 start at item 2, and category 3 ends at 24; categories 4 to 6 run from 1 to
// 25 and use inner clips.
DressUpPanel::Category DressUpPanel::category(int number) {
    constexpr int LAST = 25;
    switch (number) {
    case 1:
    case 2:
        return {2, LAST, false};
    case 3:
        return {1, LAST - 1, false};
    default:
        return {1, LAST, number >= OWN_PICTURE_CATEGORY};
    }
}

Sprite* DressUpPanel::panel() const {
    return m_main.find<Sprite>(PANEL);
}

MovieClip* DressUpPanel::page() const {
    return m_main.find<MovieClip>(PAGES);
}

void DressUpPanel::strfun22() {
    njk22();
    if (auto* close = m_main.find<Sprite>(std::string(PANEL) + ".btnClose")) {
        close->setHandCursor(true);
        close->addListener(PointerEvent::PRESS, {this, &DressUpPanel::closefun});
    }
}

void DressUpPanel::njk22() {
    for (int number = 1; number <= CATEGORY_COUNT; ++number)
        if (auto* button = m_main.find<Sprite>("btn" + std::to_string(number))) {
            button->setHandCursor(true);
            button->addListener(PointerEvent::PRESS, {this, [this, number] { clickFunc122(number); }});
        }
}

// The choice is kept in str2 even when its page is already shown, a press that otherwise only
// makes the sound.
void DressUpPanel::clickFunc122(int number) {
    pop();
    str2 = number;
    MovieClip* pages = page();
    Sprite* sliding = panel();
    if (!pages || !sliding || pages->currentFrame() == number)
        return;
    // Out first, whether open or not, so that the new page arrives from the edge.
    runtime().tweens().to(*sliding, SLIDE, {{Property::X, HIDDEN_X}}).then(this, [this, number] {
        slideIn(number);
    });
}

void DressUpPanel::slideIn(int number) {
    MovieClip* pages = page();
    Sprite* sliding = panel();
    // The slide out took half a second, so both clips are looked up anew and may be gone.
    if (!pages || !sliding)
        return;
    runtime().tweens().to(*sliding, SLIDE, {{Property::X, OPEN_X}});
    pages->setY(0);
    // The page must turn before the wiring, because wireItems finds the items on the page that is
    // shown.
    pages->gotoAndStop(number);
    wireItems(number, true);
}

void DressUpPanel::wireItems(int number, bool wired) {
    MovieClip* pages = page();
    if (!pages)
        return;
    const Category items = category(number);
    for (int item = items.first; item <= items.last; ++item) {
        auto* shown = pages->find<Sprite>(itemName(number, item));
        if (!shown)
            continue;
        // The handler holds its own copy of the name, since dragFunc22 takes only a view of it.
        const std::string name = itemName(number, item);
        const Handler pick{this, [this, name] { dragFunc22(name); }};
        if (!wired) {
            shown->setHandCursor(false);
            shown->removeListener(PointerEvent::CLICK, pick);
            continue;
        }
        const bool ownPicture = number == OWN_PICTURE_CATEGORY && item == OWN_PICTURE_ITEM;
        // "p5_12" sets its mc to frame 12, while "p4_1" is left as it is.
        if (items.innerFrames && !ownPicture)
            if (auto* picture = shown->find<MovieClip>("mc"))
                picture->gotoAndStop(item);
        shown->setPointerChildren(false);
        shown->setHandCursor(true);
        shown->addListener(PointerEvent::CLICK, pick);
    }
}

void DressUpPanel::closefun() {
    Sprite* sliding = panel();
    if (!sliding)
        return;
    // The page stays until the panel is out of sight. Page 8 then matches no category, so the
    // button of the page just closed can open it again.
    runtime().tweens().to(*sliding, CLOSING, {{Property::X, HIDDEN_X}}).then(this, [this] {
        if (MovieClip* pages = page())
            pages->gotoAndStop(CLOSED_PAGE);
    });
}

void DressUpPanel::dragFunc22(std::string_view itemName) {
    const auto* main = dynamic_cast<const MainTimeline*>(&m_main);
    if (main && main->scv)
        return;
    pop();
    if (itemName.size() <= ITEM_NUMBER_AT)
        return;
    // "p4_12" leaves "12", so str4 becomes 12; when no number can be read, str4 keeps its old
    // value and the bicycle is not touched.
    const std::string_view digits = itemName.substr(ITEM_NUMBER_AT);
    if (std::from_chars(digits.data(), digits.data() + digits.size(), str4).ec != std::errc{})
        return;
    MovieClip* pages = page();
    auto* pet = m_main.find<Sprite>("pet");
    if (!pages || !pet)
        return;
    // The category comes from the page shown, not from the name; the closed page, 8, lies outside
    // 1 to 6 and ends the pick.
    const int shownCategory = pages->currentFrame();
    if (shownCategory < 1 || shownCategory > CATEGORY_COUNT)
        return;
    DataVo& game = DataVo::instance();
    if (auto* part = pet->find<MovieClip>(partPath(game.petNo, shownCategory)))
        part->gotoAndStop(str4);
    // Every part is read back from the bicycle, not only the one just set.
    for (int part = 1; part <= DataVo::PART_COUNT; ++part)
        if (const auto* clip = pet->find<MovieClip>(partPath(game.petNo, part)))
            game.curFrameArr[game.petNo][part] = clip->currentFrame();
}

void DressUpPanel::againFun22() {
    runtime().scheduler().after(this, Milliseconds{0}, [] {});
}

void DressUpPanel::addeventfun() {
    // str2 is 0 until a category button is pressed, so a call before that does nothing.
    if (MovieClip* pages = page(); pages && str2 >= 1 && str2 <= CATEGORY_COUNT) {
        pages->gotoAndStop(str2);
        wireItems(str2, true);
    }
}

void DressUpPanel::removeeventfun() {
    if (str2 >= 1 && str2 <= CATEGORY_COUNT)
        wireItems(str2, false);
}

} // namespace brimlo
