/*
 * Places the rate button on a bare stage and checks when it shows and what a tap does. The button
 * decides on arrival whether there is anything to rate, then listens to the prompt and hides when
 * the user rates or the reviews run out. Taps go through the real pointer input, so a button that
 * is hidden or covered fails the test.
 */
#include "ads/rate_us_btn.h"
#include "ads/rating_fixture.h"
#include "app/drive/inspection.h"
#include "runtime/display/stage.h"
#include "runtime/timeline/library.h"

namespace brimlo {

namespace {

class RateUsBtnTest : public RatingTest {
protected:
    /// The button's clip alone, drawn as a square.
    void SetUp() override {
        noAssets.write(
            "art/button.clips.json",
            R"({"RateUsBtn": {"button": {"up": {"rect": [0, 0, 110, 110], "color": "#ffcc00"}}}})");
    }

    /// The button as the home screen's timeline puts it on the stage.
    RateUsBtn& placeButton() {
        Library& library = run->runtime.library();
        // The class has to be bound to the clip's name before the clip is placed, or the placed
        // object would not be a RateUsBtn.
        library.bind<RateUsBtn>(std::string(RateUsBtn::LIBRARY_NAME));
        return library.place<RateUsBtn>(run->runtime.stage(), RateUsBtn::LIBRARY_NAME, "rateus_btn");
    }
    void tapOn(const RateUsBtn& button) {
        const std::optional<Point> point = pressPoint(run->runtime.stage(), button);
        ASSERT_TRUE(point) << "the button cannot be reached";
        // A tap is a press and a release at the same point; the tick then lets its effects happen.
        run->runtime.pointerInput(PointerAction::Down, *point);
        run->runtime.pointerInput(PointerAction::Up, *point);
        run->tick();
    }
};

} // namespace

TEST_F(RateUsBtnTest, OnArrivalItShowsOnlyWhereThereIsSomethingToRate) {
    struct Case {
        std::string_view name;
        bool adverts;
        bool prompt;
        bool rated;
        bool limitReached;
        bool shown;
    };
    const Case cases[] = {
        {"no adverts, no prompt", false, false, false, false, false},
        {"a fresh version", true, true, false, false, true},
        {"a rated version", true, true, true, false, false},
        {"the limit reached", true, true, false, true, false},
        {"adverts without a prompt", true, false, false, false, false},
    };
    int row = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        start("1." + std::to_string(row++));
        // Everything from here to the placing must be in order beforehand, since visibility is
        // decided as the button arrives.
        root->adverts.supported = test.adverts;
        if (test.rated) {
            rater.userAnswers(FakeRater::Answer::Rate);
            run->tick();
        }
        if (test.limitReached)
            open(); // on Google Play, the first review
        // Taken away last, because the steps above still work through the prompt.
        if (!test.prompt)
            root->prompt = nullptr;
        EXPECT_EQ(placeButton().visible(), test.shown);
        stop();
    }
}

TEST_F(RateUsBtnTest, ItHidesAtOnceWhenTheUserRatesOrTheReviewsAreUsedUp) {
    rater.store = InstallerStore::AppStore;
    // The answer belongs to the dialog; the in-app reviews below do not use it, so the button
    // stays up after the first three.
    rater.answer = FakeRater::Answer::Rate;
    start();
    RateUsBtn& button = placeButton();
    // Stops one short of the limit: three taps leave the button visible and the fourth hides it.
    for (int review = 1; review < RateBoxExample::LIMIT_INAPP_REVIEW_IOS; ++review)
        tapOn(button);
    EXPECT_TRUE(button.visible());
    tapOn(button);
    EXPECT_EQ(rater.reviewRequests, 4);
    EXPECT_FALSE(button.visible()) << "the fourth review";

    button.setVisible(true); // as the next home-screen visit does
    tapOn(button);
    EXPECT_EQ(rater.dialogs, 1) << "after the limit, the legacy dialog";
    EXPECT_FALSE(button.visible()) << "the user chose to rate";
    EXPECT_TRUE(run->traced("did rate triggered"));
}

TEST_F(RateUsBtnTest, ATapWithoutAPromptDoesNothing) {
    start();
    root->prompt = nullptr;
    RateUsBtn& button = placeButton();
    // Without a prompt the button hides itself on arrival, so it is shown by hand to be reachable
    // for the tap.
    button.setVisible(true);
    tapOn(button);
    EXPECT_EQ(rater.dialogs + rater.reviewRequests, 0);
}

} // namespace brimlo
