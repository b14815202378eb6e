// Keeps the prices of one gallery panel's items, for items that must be bought before they open. Every item
// of this game is open, so it never reacts to a tap.
#pragma once

#include "runtime/core/event_dispatcher.h"
#include "webgame/bus/game_step.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace brimlo {

class Sprite;

class SelectPetHelp : public EventDispatcher, public IDispose {
public:
    using TestFunction = std::function<bool(int)>;
    using LockFunction = std::function<void(int)>;

    SelectPetHelp();

    void addCostNum(int pNum, int costGold) { m_costs[pNum] = costGold; }
    /// The panel and the number of its items.
    void setData(Sprite& container, int len);
    void setFuns(TestFunction testFun, LockFunction lockFun);
    /// The name prefix of the panel's items, "p" or "s".
    void setFirstWord(std::string word) { m_firstWord = std::move(word); }

    /// Both let go of every listener added in its name.
    void fresh() { releaseCallbacks(); }
    void dispose() override { releaseCallbacks(); }

private:
    std::map<int, int> m_costs;
    std::weak_ptr<Sprite> m_container;
    int m_length = 0;
    TestFunction m_testFun;
    LockFunction m_lockFun;
    std::string m_firstWord = "p";
};

} // namespace brimlo
