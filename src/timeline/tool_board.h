// A tool board: a panel of tools slides in, a hand points at the next one, the child carries it to its
// target on the bicycle (or rubs with it), the target plays its work and reports back, and after the last
// tool the screen's Next comes. The three boards are one class; their differences are data.
#pragma once

#include "platform/clock.h"
#include "runtime/timeline/movie_clip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brimlo {

class ToolBoard : public MovieClip {
public:
    /// What happens when a carried tool is let go.
    enum class Drop {
        Places,     ///< board 1: onto the first free one of three product places
        Rub,        ///< board 1: not dropped at all, rubbed over the rust spots
        ZoomWrench, ///< board 2: onto the close-up, where the wrench turns with taps
        ZoomPart,   ///< board 2: the new part onto the close-up
        OpenZoom,   ///< board 3: onto the bicycle, which opens the close-up
        ZoomPlay,   ///< board 3: onto the close-up, whose inner animation plays
        ZoomSwap,   ///< board 3: onto the close-up, which shows the new piece
        BikePlace,  ///< board 3: onto the target on the bicycle
    };

    struct Tool {
        Drop drop;
        int hint = 0;      ///< hint frame shown while the tool is carried, 0 for none
        std::string marks; ///< "places1", "places3", "dust", "zoom", "bike", "place51" or empty
        std::string sound; ///< the product's sound on a drop onto a place
    };

    struct Kind {
        int number;                ///< 1 to 3: the board's Next button is `btnNext` and this number
        std::vector<Tool> tools;   ///< tool k is `tools[k - 1]`
        std::map<int, int> pageOf; ///< the page on which a tool step begins a new page
        Milliseconds startDelay;
        std::string takeSound;
        bool hasZoom = false;
        bool tapToOpen = false; ///< board 2: the bicycle is tapped before anything else
    };

    static const Kind& kind(int number);

    explicit ToolBoard(const Kind& kind);
    ~ToolBoard() override;

    // Called back by the target animations.
    void visiblefun();
    void visiblefun1();
    void visiblefun3();
    void removebrfun();
    void dusbinclose();

    /// The tool step in progress, from 1.
    int nxtVar() const { return m_nxtVar; }
    bool ended() const { return m_ended; }

private:
    void level2();
    void onBikeTap();
    void tweenfun();
    void startFun();
    void itemfun1(PointerEvent& event);
    void itemfuns1();
    void itemmovefuns();
    void showMarks(const std::string& marks, bool shown);
    void placeDrop(int tool);
    void placeDone(int tool);
    /// Puts tool `frame` under the finger; false when the board has no tool clip.
    bool pickUp(int frame);
    void carryAgain();
    void letGo();
    void comFun();
    void finalfun();
    void panel1br_mcfun();
    void dusupFun();
    void partIntoBin();
    void closeZoom(std::function<void()> then);
    void hint(int frame);
    void hideHint();
    /// Runs `action` later, unless the board has left the screen by then.
    void later(Milliseconds delay, std::function<void()> action);
    void tween(DisplayObject& target, const std::vector<std::pair<int, double>>& goals,
               std::function<void()> then);

    Sprite* child(std::string_view path) const;
    MovieClip* clip(std::string_view path) const;
    const Tool& tool() const { return m_kind.tools.at(std::size_t(m_str - 1)); }

    const Kind& m_kind;
    int m_nxtVar = 1;
    int m_str = 0;
    Sprite* dummy_mc = nullptr;
    int m_movecnt = 1;
    double m_psx = 1;
    double m_psy = 1;
    bool m_ended = false;
};

/// Binds the three boards and their target animations to their library names.
void bindToolBoards();

} // namespace brimlo
