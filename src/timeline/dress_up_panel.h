// The dress-up screen's six category buttons and the panel that slides in from the left with the items of the
// chosen category: a tap on an item puts it on the bicycle at once.
#pragma once

#include "platform/clock.h"
#include "runtime/core/owner.h"

#include <string_view>

namespace brimlo {

class MovieClip;
class Sprite;

class DressUpPanel : public Owner {
public:
    static constexpr int CATEGORY_COUNT = 6;
    /// The item panel's page that stands for the closed panel.
    static constexpr int CLOSED_PAGE = 8;
    static constexpr double HIDDEN_X = -700;
    static constexpr double OPEN_X = -270;
    static constexpr Milliseconds SLIDE{500};
    static constexpr Milliseconds CLOSING{1000};

    /// The items of a category, numbered as the frames of its part clip.
    struct Category {
        int first;
        int last;
        /// The item shows its picture through an inner clip `mc` set to the item's number.
        bool innerFrames;
    };
    static Category category(int number);

    explicit DressUpPanel(MovieClip& main) : m_main(main) {}

    /// Wires the category buttons and the close button; the dress-up screen calls it on every entry.
    void strfun22();
    void njk22();
    void clickFunc122(int number);
    void closefun();
    void dragFunc22(std::string_view itemName);

    /// Without a caller on the screen: a call with no delay, and the wiring of the open page alone.
    void againFun22();
    void addeventfun();
    void removeeventfun();

    /// The category of the last pressed button, and the number of the last picked item.
    int str2 = 0;
    int str4 = 0;

private:
    Sprite* panel() const;
    MovieClip* page() const;
    /// Sets the page's items to their pictures and gives them the hand and the pick.
    void wireItems(int number, bool wired);
    void slideIn(int number);

    MovieClip& m_main;
};

} // namespace brimlo
