// The dress-up item list: one page of items per part category. The dress-up screen turns its pages and
// wires its items itself; the list also has a path of its own, in which an item is dragged onto the bicycle
// as a swinging copy, and a worn part can be dragged off again.
#pragma once

#include "runtime/core/event_dispatcher.h"
#include "runtime/timeline/movie_clip.h"
#include "webgame/bus/game_step.h"
#include "webgame/pointer/event_map.h"

#include <memory>
#include <vector>

namespace brimlo {

class ElasticBtnHelps;
class HintBox;

/// The swing of a dragged part: it trails the pointer's sideways moves and settles upright.
struct PartSwing {
    static constexpr double PULL = 0.6;
    static constexpr double CARRY = 0.5;
    /// A sideways speed of this many pixels a frame tilts the part by 45 degrees.
    static constexpr double TILT_SPEED = 35;

    /// Moves on one frame towards `x`, and gives the rotation in degrees.
    double step(double x);

    double anchorX = 0;
    double speed = 0;
};

/// A copy of a dress item that swings under the finger until it is let go, over the bicycle or beside it.
/// Every drop dispatches `Event::CHANGE`.
class CarriedItem : public EventDispatcher, public IDispose {
public:
    void dispose() override;

protected:
    /// Places a copy of the library clip at frame `frame` under the finger; false when there is none.
    bool carry(Sprite& container, Sprite& pet, const std::string& className, int frame);
    /// The item went down on the bicycle's drawn shape, or away from it.
    virtual void dropped(bool onBicycle) = 0;
    /// Puts back what the carrying changed on the item's source.
    virtual void restore() = 0;

    int m_index = 0;
    std::string m_partName;

private:
    void onFrame();
    void onRelease();

    std::weak_ptr<Sprite> m_pet;
    std::weak_ptr<MovieClip> m_dragged;
    PartSwing m_swing;
};

/// Carries an item from the list onto the bicycle; a drop on its drawn shape dispatches
/// `ParamEvent::PARAM_EVENT` with the item number and part name.
class DressItemHelp : public CarriedItem {
public:
    void setData(Sprite& container, Sprite& pet, Sprite& partMC, int partIndex, std::string partName = {},
                 const std::string& itemClzName = {});

private:
    void dropped(bool onBicycle) override;
    void restore() override;

    std::weak_ptr<Sprite> m_item;
};

/// Carries a worn part off the bicycle; dropped away from the bicycle, the part is taken off for good.
class DressIngItemHelp : public CarriedItem {
public:
    void setData(Sprite& container, Sprite& pet, MovieClip& partMC);

private:
    void dropped(bool onBicycle) override;
    void restore() override;

    std::weak_ptr<MovieClip> m_part;
};

class DressControllerPanel : public MovieClip, public IDispose {
public:
    static constexpr std::string_view LIBRARY_NAME = "DressControllerPanel";
    static constexpr int LAST_ITEM_PAGE = 6;

    DressControllerPanel();
    ~DressControllerPanel() override;

    void show();
    void realyShowDressIndex(int index);
    void showDressIndex(int index);
    void refreshPanel();
    void hide(std::function<void()> callback = {});
    void setHintBox(HintBox* hb);
    void dispose() override;

    /// The close path, which nothing wires on the dress-up screen.
    void closeFunc();

private:
    void onItemPress(PointerEvent& event);

    bool m_isShow = false;
    EventMap m_eventMap;
    std::vector<std::unique_ptr<ElasticBtnHelps>> m_helpList;
    std::unique_ptr<DressItemHelp> m_dressHelp;
    std::string m_partName;
    std::weak_ptr<HintBox> _hb;
};

/// The part number (1 to 6) of a part name "p1" to "p6", or 0.
int partNumberOf(std::string_view partName);

} // namespace brimlo
