/*
 * Shows a list of many games with a fixed set of row clips, which move from one end to the other
 * as the list scrolls. Presses and releases set flags and speeds; `upd`, run on each frame while
 * the page is on a stage, turns them into movement. `_arrBtn` keeps the rows from top to bottom,
 * `_glbTop` is the game index of the first one, and `_shiftY` is the movement since rows last
 * changed ends. These three and the height of `m_content` must change together, or rows show the
 * wrong games or leave gaps.
 */
#include "crosspromotion/more_games_view.h"

#include "localization/loc_zentiq.h"
#include "runtime/display/bitmap.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/library.h"

#include <cmath>

namespace brimlo {

namespace {

constexpr std::string_view SKIN = "McMoreGamesAppSkin";
constexpr std::string_view ROW = "McMoreGamesAppBtn";
constexpr std::string_view ICON = "icon";
/// Where a closed page waits, well off the stage.
constexpr double PARKED_X = 5000;
constexpr int ARROWS_FROM = 8;
/// A finger that moves more than this in a frame is scrolling, and its release is no tap.
constexpr double DRAG_THRESHOLD = 3;
// Speed kept from one frame to the next: 20 goes to 18, then 16.2, until `scroll` ignores what is
// below 1.
constexpr double COAST = 0.9;
// Halved on each frame, so an early burst fades: a peak of 40 launches the list at 20 if the
// finger lifts in the next frame, at 10 one frame later.
constexpr double PEAK_DECAY = 0.5;
/// The two rows that are recycled at a time.
constexpr int RECYCLED = 2;
constexpr int RECYCLE_DISTANCE = RECYCLED * MoreGamesView::BTN_H;
constexpr int ROWS_SPAN = MoreGamesView::ROW_CLIPS * MoreGamesView::BTN_H;
/// Where the down arrow goes away: a little above the last row's resting place.
constexpr double DOWN_ARROW_LIMIT = 153.6;

void putCaption(TextField& field, std::string_view key) {
    LocZENTIQ::INS().locText(field, key, 1, true, Localization::CASE_UP);
}

/// The offset at which the last of `count` games rests on the bottom edge.
int bottomOffset(int count) {
    return MoreGamesView::BTN_BORDER_OFFSET -
           MoreGamesView::BTN_H * (count - (MoreGamesView::VISIBLE_BUTTONS_ON_SCREEN + 1));
}

} // namespace

MoreGamesView::MoreGamesView(Hooks hooks)
    : m_hooks(std::move(hooks)),
      m_skin(runtime().library().make(SKIN)),
      m_content(std::make_shared<Sprite>()) {
    auto holder = std::make_shared<Sprite>();
    holder->setY(HOLDER_Y);
    m_skin->addChildAt(holder, 1);
    m_content->setY(TOP_OFFSET);
    holder->addChild(m_content);
    for (int index = 0; index < ROW_CLIPS; ++index)
        makeRow(index);
    hookHeader();
    m_skin->addListener(Event::ENTER_FRAME, {this, &MoreGamesView::upd});
    m_skin->setVisible(false);
}

MoreGamesView::~MoreGamesView() {
    m_skin->removeFromParent();
}

void MoreGamesView::makeRow(int index) {
    auto clip = runtime().library().make(ROW);
    clip->setY(BTN_H * index);
    m_content->addChild(clip);
    putCaption(clip->child<TextField>("btnInstall.txt"), LocZENTIQ::IDS_TR_INSTALL);
    putCaption(clip->child<TextField>("featured.txt"), LocZENTIQ::IDS_TR_NEW);
    clip->child<Sprite>("btnInstall").setPointerChildren(false);
    clip->child<MovieClip>("loadingCircle").gotoAndStop(1);
    // A plain pointer serves as the row's identity: the clip stays where it is when its `Row`
    // moves within the deque, and a shared one would have the clip keep itself alive.
    MovieClip* row = clip.get();
    clip->addListener(PointerEvent::PRESS, {this, [this, row] { _objHit = row; }});
    clip->addListener(PointerEvent::RELEASE, {this, [this, row] { onRowRelease(*row); }});
    _arrBtn.push_back({std::move(clip), index, nullptr});
    redrawGameBtn(_arrBtn.back());
}

void MoreGamesView::hookHeader() {
    putCaption(m_skin->child<TextField>("mcHead.txt"), LocZENTIQ::IDS_TR_MORE_GAMES);
    auto arrow = [this](std::string_view name, int speed) {
        m_skin->child(name).addListener(PointerEvent::PRESS, {this, [this, speed](PointerEvent& event) {
                                                                  _scrollSpeedEnterFrame = speed;
                                                                  // Kept from the stage, whose handler would take the
                                                                  // press for the start of a drag.
                                                                  event.stopPropagation();
                                                              }});
    };
    arrow("btnUp", -BTN_SCROLL_SPD);
    arrow("btnDown", BTN_SCROLL_SPD);
    m_skin->child("mcHead.btnClose").addListener(PointerEvent::RELEASE, {this, [this] {
                                                                             m_hooks.onClose();
                                                                         }});
}

void MoreGamesView::redraw(std::shared_ptr<const Order> order) {
    _arrGames = std::move(order);
    for (Row& row : _arrBtn)
        redrawGameBtn(row);
}

int MoreGamesView::gameCount() const {
    return _arrGames ? int(_arrGames->size()) : 0;
}

int MoreGamesView::contentOffset() const {
    return int(m_content->y());
}

void MoreGamesView::redrawGameBtn(Row& row) {
    MovieClip& clip = *row.clip;
    if (row.inx < 0 || row.inx >= gameCount()) {
        clip.setVisible(false);
        row.gl = nullptr;
        clip.child<TextField>("txtTitle").setText("");
        return;
    }
    clip.setVisible(true);
    row.gl = m_hooks.record((*_arrGames)[std::size_t(row.inx)]);
    if (!row.gl) {
        clip.setVisible(false);
        return;
    }
    clip.child<TextField>("txtTitle").setText(row.gl->title);
    clip.child("featured").setVisible(row.gl->featured != 0);
    showIcon(row);
}

void MoreGamesView::showIcon(Row& row) {
    auto& ico = row.clip->child<Sprite>("ico");
    auto& spinner = row.clip->child("loadingCircle");
    DisplayObject& skeleton = ico.child("skeleton");
    auto* icon = ico.find<Bitmap>(ICON);
    // A record being read from disk is marked loaded before its bitmap is there, so both are
    // needed.
    const bool ready = row.gl->icon_loaded && row.gl->icon_bmp;
    // A recycled clip may still carry the icon of another game, or one since replaced.
    if (icon && (!ready || icon->data() != row.gl->icon_bmp)) {
        ico.removeChild(*icon);
        icon = nullptr;
    }
    spinner.setVisible(!ready);
    skeleton.setVisible(!ready);
    if (!ready || icon)
        return;
    const Rect place = skeleton.bounds(skeleton.matrix());
    auto picture = std::make_shared<Bitmap>(row.gl->icon_bmp);
    picture->setName(std::string(ICON));
    picture->setPosition({place.x, place.y});
    picture->setWidth(place.width);
    picture->setHeight(place.height);
    ico.addChildAt(picture, 1);
}

void MoreGamesView::upd() {
    if (!visible())
        return;
    // The order matters: an arrow's speed is set first, `followPointer` then slows it or replaces
    // it with the drag's, and `scroll` uses what is left. A held arrow thus moves the list at 0.9
    // of BTN_SCROLL_SPD.
    updBtnUpDown();
    turnSpinners();
    followPointer();
    scroll();
}

void MoreGamesView::updBtnUpDown() {
    if (_scrollSpeedEnterFrame != 0)
        _speedY = _scrollSpeedEnterFrame;
    const int count = gameCount();
    const bool scrolls = count > ARROWS_FROM;
    const int downLimit = int(DOWN_ARROW_LIMIT - BTN_H * (count - (VISIBLE_BUTTONS_ON_SCREEN + 1)));
    m_skin->child("btnUp").setVisible(scrolls && contentOffset() < TOP_OFFSET);
    m_skin->child("btnDown").setVisible(scrolls && contentOffset() > downLimit);
}

void MoreGamesView::turnSpinners() {
    if (++_loadingCircleFrm >= LOADING_CIRCLE_FRAMES)
        _loadingCircleFrm = 1;
    for (Row& row : _arrBtn) {
        auto& spinner = row.clip->child<MovieClip>("loadingCircle");
        if (row.clip->visible() && spinner.visible())
            spinner.gotoAndStop(_loadingCircleFrm);
    }
}

void MoreGamesView::followPointer() {
    const int y = int(runtime().pointer().position().y);
    if (_press) {
        // A finger going up from 300 to 280 gives +20, and a positive speed moves the content up.
        _speedY = _mYLast - y;
        _mYLast = y;
        if (std::abs(_speedY) > std::abs(_speedYMax))
            _speedYMax = _speedY;
    } else {
        _speedY *= COAST;
    }
    // On the first frame after the release the faded peak takes over, so a flick carries on even
    // if the finger slowed at the end.
    if (!_press && _pressLast)
        _speedY = _speedYMax;
    _pressLast = _press;
    _speedYMax *= PEAK_DECAY;
    if (_press && std::abs(_speedY) > DRAG_THRESHOLD)
        _scrolling = true;
}

void MoreGamesView::scroll() {
    const double magnitude = std::abs(_speedY);
    if (magnitude < 1)
        return;
    const int direction = _speedY > 0 ? 1 : -1;
    // `moveStep` recycles at most one pair of rows per call, so a long move is cut into steps: two
    // and a half rows become two whole steps and the rest, without its fraction.
    const int wholeRows = int(magnitude / BTN_H);
    for (int step = 0; step < wholeRows; ++step)
        moveStep(direction * BTN_H);
    moveStep(direction * int(magnitude - double(wholeRows) * BTN_H));
}

void MoreGamesView::moveStep(int step) {
    m_content->setY(contentOffset() - step);
    _shiftY -= step;
    const int count = gameCount();
    // With so few games the clips hold the whole list, so the bottom is held here; the offset set
    // equals `bottomOffset(count)`.
    if (count <= ROW_CLIPS) {
        const int lowest = (VISIBLE_BUTTONS_ON_SCREEN - count) * BTN_H + BTN_BORDER_OFFSET;
        if (_shiftY < lowest) {
            _shiftY = lowest;
            m_content->setY((VISIBLE_BUTTONS_ON_SCREEN + 1 - count) * BTN_H + BTN_BORDER_OFFSET);
        }
    }
    if (_shiftY < -RECYCLE_DISTANCE) {
        shiftTop2Bot();
        _shiftY += RECYCLE_DISTANCE;
    }
    if (_shiftY > RECYCLE_DISTANCE) {
        shiftBot2Top();
        _shiftY -= RECYCLE_DISTANCE;
    }
}

void MoreGamesView::shiftTop2Bot() {
    const int count = gameCount();
    // No game lies below the last row, so nothing is recycled and the content is held at the
    // bottom. `moveStep` adds RECYCLE_DISTANCE after the return, which leaves `_shiftY` at
    // RECYCLE_DISTANCE - START_SHIFT.
    if (_glbTop + ROW_CLIPS >= count) {
        _shiftY = -START_SHIFT;
        if (contentOffset() < bottomOffset(count))
            m_content->setY(bottomOffset(count));
        return;
    }
    for (int turn = 0; turn < RECYCLED; ++turn) {
        ++_glbTop;
        Row row = std::move(_arrBtn.front());
        _arrBtn.pop_front();
        // The top row lands just below the last one. When a single game was left, the second row
        // gets an index equal to the count and is hidden by `redrawGameBtn`.
        recycle(row, _glbTop + ROW_CLIPS - 1, ROWS_SPAN);
        _arrBtn.push_back(std::move(row));
    }
}

void MoreGamesView::shiftBot2Top() {
    // The mirror of the bottom end: the shift ends at START_SHIFT - RECYCLE_DISTANCE.
    if (_glbTop <= 0) {
        m_content->setY(TOP_OFFSET);
        _shiftY = START_SHIFT;
        return;
    }
    for (int turn = 0; turn < RECYCLED; ++turn) {
        --_glbTop;
        Row row = std::move(_arrBtn.back());
        _arrBtn.pop_back();
        recycle(row, _glbTop, -ROWS_SPAN);
        _arrBtn.push_front(std::move(row));
    }
}

void MoreGamesView::recycle(Row& row, int inx, int move) {
    row.clip->setY(row.clip->y() + move);
    row.inx = inx;
    redrawGameBtn(row);
}

void MoreGamesView::onStagePress() {
    if (_press)
        return;
    _press = true;
    _mYLast = int(runtime().pointer().position().y);
    // Clears the peak of an earlier flick, which a quick tap would otherwise launch again.
    _speedYMax = 0;
}

void MoreGamesView::onStageRelease() {
    stopScrolling();
    // The release reached the row first; a later release on this row belongs to another press.
    _objHit = nullptr;
}

void MoreGamesView::stopScrolling() {
    _scrollSpeedEnterFrame = 0;
    _press = false;
    _scrolling = false;
}

void MoreGamesView::onRowRelease(MovieClip& clip) {
    if (&clip != _objHit || _scrolling)
        return;
    // The clip, not an index, names the row, since recycling gives a clip other games.
    const auto row = std::ranges::find(_arrBtn, &clip, [](const Row& each) { return each.clip.get(); });
    if (row == _arrBtn.end() || !row->gl)
        return;
    // Own reference: the callback may bring a redraw that clears `row->gl`.
    const Record chosen = row->gl;
    stopScrolling();
    m_hooks.onClick(*chosen);
}

void MoreGamesView::listenOn(Stage* stage) {
    // Taken off the former stage first, so showing the page twice on one stage does not double the
    // handlers.
    if (auto former = m_stage.lock()) {
        former->removeListener(PointerEvent::PRESS, {this, &MoreGamesView::onStagePress});
        former->removeListener(PointerEvent::RELEASE, {this, &MoreGamesView::onStageRelease});
    }
    m_stage = share(*stage);
    stage->addListener(PointerEvent::PRESS, {this, &MoreGamesView::onStagePress});
    stage->addListener(PointerEvent::RELEASE, {this, &MoreGamesView::onStageRelease});
}

void MoreGamesView::show(Stage& stage) {
    listenOn(&stage);
    setVisible(true);
}

bool MoreGamesView::visible() const {
    // Being on a stage decides, so taking the skin off is what closes the page and halts `upd`.
    return m_skin->stage() != nullptr;
}

void MoreGamesView::setVisible(bool open) {
    if (open) {
        LocZENTIQ::INS().loadCookiesOrUseOSlangOrSetDefault();
        Stage* stage = m_stage.lock().get();
        if (!stage)
            stage = &runtime().stage();
        m_skin->setScaleX(Stage::WIDTH / DESIGN_WIDTH);
        m_skin->setScaleY(Stage::HEIGHT / DESIGN_HEIGHT);
        stage->addChild(m_skin);
        m_skin->setX(0);
        m_skin->setVisible(true);
        m_everShown = true;
    } else {
        if (!m_everShown)
            return;
        m_skin->setVisible(false);
        m_skin->setX(PARKED_X);
        m_skin->removeFromParent();
    }
    // Cleared on opening and closing alike, so no coasting or half-finished drag is carried over;
    // the scroll position stays.
    _speedY = 0;
    _press = false;
}

} // namespace brimlo
