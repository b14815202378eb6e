// The more-games page: a header, two arrows and eleven row clips that are refilled two at a time as the
// list scrolls past them, however long the list is.
#pragma once

#include "crosspromotion/more_games_app.h"
#include "runtime/core/owner.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace brimlo {

class MovieClip;
class PointerEvent;
class Stage;

class MoreGamesView : public Owner {
public:
    using Record = std::shared_ptr<const MoreGamesApp::GameInfo>;
    using Order = std::vector<std::string>;

    /// What the page asks of the list that owns it.
    struct Hooks {
        std::function<Record(const std::string& key)> record;
        MoreGamesApp::ClickCallback onClick;
        /// The close button: the owner closes the page and says so.
        std::function<void()> onClose;
    };

    static constexpr int BTN_H = 128;
    static constexpr int BTN_BORDER_OFFSET = 75;
    static constexpr int BTN_SCROLL_SPD = 36;
    static constexpr int VISIBLE_BUTTONS_ON_SCREEN = 8;
    static constexpr int ROW_CLIPS = 11;
    static constexpr double DESIGN_WIDTH = 1280;
    static constexpr double DESIGN_HEIGHT = 960;
    /// Two rows and a gap above the skin's top, so that a recycled row is ready before it scrolls in.
    static constexpr int HOLDER_Y = -2 * BTN_H - 12;
    static constexpr int TOP_OFFSET = 384;
    static constexpr int START_SHIFT = 512;
    static constexpr int LOADING_CIRCLE_FRAMES = 20;

    explicit MoreGamesView(Hooks hooks);
    ~MoreGamesView() override;

    /// From now on the page follows every key that the owner appends to `order`.
    void redraw(std::shared_ptr<const Order> order);
    void show(Stage& stage);
    /// The skin is on a stage.
    bool visible() const;
    void setVisible(bool open);

    /// The content clip's y: 384 shows the first row at the top.
    int contentOffset() const;

private:
    struct Row {
        std::shared_ptr<MovieClip> clip;
        int inx = 0;
        Record gl;
    };

    void makeRow(int index);
    void hookHeader();
    void redrawGameBtn(Row& row);
    void showIcon(Row& row);
    int gameCount() const;

    void upd();
    void updBtnUpDown();
    void turnSpinners();
    void followPointer();
    void scroll();
    void moveStep(int step);
    void shiftTop2Bot();
    void shiftBot2Top();
    void recycle(Row& row, int inx, int move);

    void onStagePress();
    void onStageRelease();
    void onRowRelease(MovieClip& clip);
    void stopScrolling();
    void listenOn(Stage* stage);

    Hooks m_hooks;
    std::shared_ptr<MovieClip> m_skin;
    std::shared_ptr<Sprite> m_content;
    std::deque<Row> _arrBtn;
    std::shared_ptr<const Order> _arrGames;
    int _shiftY = START_SHIFT;
    int _glbTop = 0;
    double _speedY = 0;
    double _speedYMax = 0;
    bool _press = false;
    bool _pressLast = false;
    bool _scrolling = false;
    int _mYLast = 0;
    int _scrollSpeedEnterFrame = 0;
    const MovieClip* _objHit = nullptr;
    int _loadingCircleFrm = 1;
    std::weak_ptr<Stage> m_stage;
    bool m_everShown = false;
};

} // namespace brimlo
