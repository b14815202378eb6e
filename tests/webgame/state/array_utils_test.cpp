/*
 * Checks searching, deleting and random drawing on lists. Search and delete treat a number and the
 * text that spells it as equal, while a random draw moves items out of the caller's vector.
 */
#include "webgame/state/array_utils.h"

#include "support/test_run.h"

#include <gmock/gmock.h>

#include <set>

namespace brimlo {
namespace {

TEST(ArrayUtils, FindsANumberAndTheTextThatSpellsIt) {
    const Json list = {"3", "12", 7, "x"};
    // Items are compared whole, so 1 does not match "12". The number 7.0 and the text "7" both
    // find the 7 at index 2.
    const std::pair<Json, int> cases[]{{3, 0}, {"3", 0}, {12, 1}, {1, -1}, {"7", 2}, {7.0, 2}, {"", -1}};
    for (const auto& [item, index] : cases)
        EXPECT_EQ(ArrayUtils::container(list, item), index) << item;
}

TEST(ArrayUtils, DeletesTheFirstEqualItem) {
    Json list = {1, "2", 2};
    // The text "2" at index 1 matches first and is returned as stored; the number 2 behind it
    // stays.
    EXPECT_EQ(ArrayUtils::deleteItem(list, 2), Json::array({"2"}));
    EXPECT_EQ(list, Json({1, 2}));
    EXPECT_EQ(ArrayUtils::deleteItem(list, 5), std::nullopt);
}

TEST(ArrayUtils, ARandomListTakesItsItemsOutOfTheArray) {
    TestRun run;
    std::vector<int> four{1, 2, 3, 4};
    // Asking for the full count gives the items in their order and leaves the vector full, as the
    // later draw of two relies on.
    EXPECT_EQ(ArrayUtils::getRandomList(four, 4), four);
    EXPECT_THAT([&] { ArrayUtils::getRandomList(four, 5); },
                testing::ThrowsMessage<std::out_of_range>("不能超出范围"));

    const std::vector<int> two = ArrayUtils::getRandomList(four, 2);
    EXPECT_EQ(four.size(), 2u);
    std::vector<int> all = two;
    all.insert(all.end(), four.begin(), four.end());
    EXPECT_THAT(all, testing::UnorderedElementsAre(1, 2, 3, 4));
}

TEST(ArrayUtils, EveryElementCanBeDrawn) {
    TestRun run;
    std::set<int> drawn;
    // If both items are equally likely, 40 draws miss one of them with a chance of 2 in 2^40.
    for (int draw = 0; draw < 40; ++draw) {
        std::vector<int> pair{1, 2};
        drawn.insert(ArrayUtils::getRandomList(pair, 1).at(0));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(1, 2));
}

} // namespace
} // namespace brimlo
