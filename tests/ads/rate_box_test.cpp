/*
 * Checks the rating prompt against a fake rater whose store, abilities and answers are set by each
 * test. Settings made before the start decide how the prompt sets itself up; after that, each
 * opening ends in an in-app review or the legacy dialog, and the fake counts which. The review
 * count and the rating are kept in a store that belongs to one version, so a restart keeps them
 * and a new version begins empty.
 */
#include "ads/rating_fixture.h"
#include "host/assets_folder.h"
#include "localization/localization_gametitle.h"

namespace brimlo {

namespace {

/// Six openings in a row on one store: 'R' an in-app review, 'L' the legacy dialog; and after each, 'T'
/// where the limit is reported and 'F' where it is not.
struct StoreRules { // NOLINT(clang-analyzer-optin.performance.Padding): a few rows, in reading order
    // The store and the review ability are what the fake reports; the remaining fields are what
    // the prompt must make of them.
    InstallerStore store;
    bool inAppReviews;
    InstallerStore implementation;
    std::string_view openings;
    std::string_view limitAfter;
    int limitEvents;
};

// On the App Store the fourth review reaches the limit, so 'T' starts at the fourth letter and one
// event is sent. Google Play reports the limit from the first opening, although the second still
// asks for a review, and sends no event. An unknown store gets two reviews and never reports a
// limit. The rows without any 'R' go straight to the dialog.
constexpr StoreRules STORE_RULES[] = {
    {InstallerStore::AppStore, true, InstallerStore::AppStore, "RRRRLL", "FFFTTT", 1},
    {InstallerStore::GooglePlay, true, InstallerStore::GooglePlay, "RRLLLL", "TTTTTT", 0},
    {InstallerStore::Unknown, true, InstallerStore::AppStore, "RRLLLL", "FFFFFF", 0},
    {InstallerStore::Amazon, true, InstallerStore::GooglePlay, "LLLLLL", "FFFFFF", 0},
    {InstallerStore::Other, true, InstallerStore::GooglePlay, "LLLLLL", "FFFFFF", 0},
    {InstallerStore::GooglePlay, false, InstallerStore::GooglePlay, "LLLLLL", "FFFFFF", 0},
};

} // namespace

TEST_F(RatingTest, EachStoreAsksForInAppReviewsUpToItsLimitAndThenShowsTheLegacyDialog) {
    int row = 0;
    for (const StoreRules& rules : STORE_RULES) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        rater.store = rules.store;
        rater.inAppReviews = rules.inAppReviews;
        // A version of its own, and so an empty rating store.
        start("1." + std::to_string(row++));
        EXPECT_EQ(rater.implementation, rules.implementation);
        EXPECT_FALSE(prompt->isRatingControllerLimitReached());
        PromptEvents events(*prompt);
        std::string openings;
        std::string limitAfter;
        for (std::size_t opening = 0; opening < rules.openings.size(); ++opening) {
            // The fake's count goes up only for a review, so comparing it around the opening tells
            // the two kinds apart.
            const int reviewsBefore = rater.reviewRequests;
            open();
            openings += rater.reviewRequests > reviewsBefore ? 'R' : 'L';
            limitAfter += prompt->isRatingControllerLimitReached() ? 'T' : 'F';
        }
        EXPECT_EQ(openings, rules.openings);
        EXPECT_EQ(limitAfter, rules.limitAfter);
        EXPECT_EQ(events.limitReached, rules.limitEvents);
        stop();
    }
}

TEST_F(RatingTest, TheReviewCountAndTheRatingLastAcrossRunsOfOneVersionAndStartAgainWithTheNext) {
    rater.store = InstallerStore::AppStore;
    start();
    PromptEvents first(*prompt);
    open();
    open();
    rater.userAnswers(FakeRater::Answer::Rate);
    // The tick comes before the checks so that the answer has been handled.
    run->tick();
    EXPECT_EQ(first.didRate, 1);
    EXPECT_TRUE(prompt->didRateCurrentVersion());

    restart();
    EXPECT_TRUE(prompt->didRateCurrentVersion());
    PromptEvents second(*prompt);
    // Two reviews were made in the first run, so this is the third and the next one reaches the
    // App Store's limit of four.
    open();
    EXPECT_EQ(second.limitReached, 0);
    open();
    EXPECT_EQ(second.limitReached, 1) << "the fourth review of this version, over two runs";
    EXPECT_EQ(rater.reviewRequests, 4);

    restart("1.1.0");
    EXPECT_FALSE(prompt->didRateCurrentVersion());
    EXPECT_FALSE(prompt->isRatingControllerLimitReached());
    open();
    // The fake counts over all versions, so a fifth request proves that the new version was
    // allowed a review again.
    EXPECT_EQ(rater.reviewRequests, 5);
}

TEST_F(RatingTest, AStoreEditedByHandCountsAsNoRequestsAndNoRating) {
    start();
    // A text, a negative number, the largest int, a number beyond int, a fraction and a text of
    // ten million digits. Taking the largest int as a count would overflow at the next increment.
    for (const Json& value : {Json("many"), Json(-1), Json(2147483647), Json(1e300), Json(2.5),
                              Json(std::string(10 << 20, '3'))}) {
        ratingStore().data()[RateBoxExample::COUNTER_KEY] = value;
        ratingStore().data()[RateBoxExample::DID_RATE_KEY] = value;
        // Written out before the restart, since the new run reads the values from the store.
        ratingStore().flush();
        restart();
        // Cut to twenty characters to keep the longest value out of a failure message.
        const std::string shown = value.dump().substr(0, 20);
        EXPECT_FALSE(prompt->isRatingControllerLimitReached()) << shown;
        EXPECT_FALSE(prompt->didRateCurrentVersion()) << shown;
        const int before = rater.reviewRequests;
        open();
        EXPECT_EQ(rater.reviewRequests, before + 1) << shown;
        // The bad value counted as zero, and one review made it one.
        EXPECT_EQ(ratingStore().data()[RateBoxExample::COUNTER_KEY], 1) << shown;
    }
}

TEST_F(RatingTest, AnInAppReviewKeepsTheGameBusyForTenSecondsAfterTheLatestRequest) {
    rater.store = InstallerStore::AppStore;
    start();
    open();
    EXPECT_TRUE(root->busy);
    // The second request comes at five seconds. At fourteen the first one's ten seconds are over
    // but the second's are not; at fifteen the flag falls.
    waitFor(Milliseconds(5000));
    open();
    waitFor(Milliseconds(9000));
    EXPECT_TRUE(root->busy) << "the second request holds the flag for a whole period of its own";
    waitFor(Milliseconds(1000));
    EXPECT_FALSE(root->busy);

    rater.inAppReviews = false;
    open();
    EXPECT_FALSE(root->busy) << "the legacy dialog is the rater's own and does not hold the flag";
}

TEST_F(RatingTest, TheRatersConditionsFollowLaunchesAndSignificantEvents) {
    start();
    EXPECT_EQ(rater.settings.launchesUntilPrompt, 2);
    EXPECT_EQ(rater.settings.eventsUntilPrompt, 1);
    EXPECT_EQ(rater.settings.daysUntilPrompt, -1);
    EXPECT_EQ(rater.settings.daysBeforeReminding, 1);
    EXPECT_FALSE(rater.settings.autoPrompt);
    prompt->incrementEventCounter();
    // One event meets the event condition, but two launches are needed. The return to the
    // foreground below counts as the second.
    EXPECT_FALSE(prompt->areRatingConditionsMet()) << "this run is the first launch";
    run->runtime.setActive(false);
    run->runtime.setActive(true);
    EXPECT_TRUE(prompt->areRatingConditionsMet());
}

TEST_F(RatingTest, TheUsersOtherAnswersRateNothing) {
    // This store has no in-app reviews, so each opening shows the dialog that takes the answer.
    rater.store = InstallerStore::Amazon;
    start();
    PromptEvents events(*prompt);
    for (const FakeRater::Answer answer : {FakeRater::Answer::Later, FakeRater::Answer::Never}) {
        rater.answer = answer;
        open();
    }
    EXPECT_TRUE(run->traced("[RateBox] user declined to rate."));
    EXPECT_TRUE(run->traced("[RateBox] user will never rate!"));
    EXPECT_EQ(events.didRate, 0);
    EXPECT_FALSE(prompt->didRateCurrentVersion());
}

TEST_F(RatingTest, AnAnswerAfterThePromptIsGoneIsDropped) {
    start();
    prompt.reset();
    // The root has a pointer of its own to the prompt, which must not be left behind once the
    // prompt is destroyed.
    root->prompt = nullptr;
    rater.userAnswers(FakeRater::Answer::Rate);
    run->tick();
    EXPECT_FALSE(run->traced("[RateBox] User did rate!"));
    EXPECT_FALSE(ratingStore().data().contains(RateBoxExample::DID_RATE_KEY));
}

TEST_F(RatingTest, WithoutARaterNothingIsSetUpAndNothingIsAsked) {
    rater.supported = false;
    start();
    EXPECT_TRUE(run->traced("[RateBox] RateBox is not supported on this platform (not android or ios!)"));
    EXPECT_EQ(RateBoxExample::ins(), nullptr);
    open();
    prompt->incrementEventCounter();
    EXPECT_EQ(rater.dialogs + rater.reviewRequests + rater.events, 0);
    // Without a rater the limit counts as reached, so callers that check it offer no rating.
    EXPECT_TRUE(prompt->isRatingControllerLimitReached());
    EXPECT_FALSE(prompt->didRateCurrentVersion());
}

TEST_F(RatingTest, TheDialogTextsComeFromTheTextTableWithTheArgumentsInTheirPlace) {
    noAssets.write("text/LocalizationGAMETITLE_EN.txt",
                   "IDS_TR_RATE_US=\r\nIDS_TR_RATE_NOW=rate it now\r\nIDS_TR_NOT_NOW=ésta vez no\r\n");
    run.emplace(data.path(), rater, DeviceOptions{.kind = DeviceKind::Android, .language = "en"}, assets);
    // An empty or missing entry falls back to the argument, or to the default text where no
    // argument is given. The first letter is then raised, also outside ASCII: "ésta" becomes
    // "Ésta".
    const RateBoxExample box({.titleLabel = "rate us!", .neverAskAgain = "never"});
    EXPECT_EQ(box.Title, "Rate us!") << "an empty text";
    EXPECT_EQ(box.Message, "Rate and/or Comment this game if you like it!") << "a missing text";
    EXPECT_EQ(box.LabelRate, "Rate it now");
    EXPECT_EQ(box.AskMeLater, "Ésta vez no");
    EXPECT_EQ(box.NeverAskAgain, "Never");
    // The rater must receive the finished texts, not the raw entries.
    EXPECT_EQ(rater.settings.title, box.Title);
    EXPECT_EQ(rater.settings.laterLabel, box.AskMeLater);
}

TEST_F(RatingTest, TheShippedTextsNameTheDialog) {
    // Set before the start, because the prompt takes its texts when it is built.
    assets = assetsFolder();
    start();
    EXPECT_EQ(prompt->Title, "Rate us");
    EXPECT_EQ(prompt->NeverAskAgain, "Don't ask again");
}

} // namespace brimlo
