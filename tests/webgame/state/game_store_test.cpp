/*
 * Checks the saved game: the key and value store, the gold, and the lists of items kept for each
 * model. The fixture can end a run and start another on the same data folder, which shows what was
 * really stored. Gold changes go through SOData, which writes the store and sends FRESH_GOLD; the
 * test's listener counts that news and the gold counter on the stage redraws from it. The item
 * lists are filed under the current model number in DataVo, so tests set it before they lock
 * anything.
 */
#include "webgame/state/so_data.h"

#include "host/assets_folder.h"
#include "host/headless_host.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/library.h"
#include "support/temp_dir.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/state/data_vo.h"
#include "webgame/state/save_type.h"
#include "webgame/state/share_object_manager.h"
#include "webgame/widgets/gold_txt_mc.h"
#include "webgame/widgets/state_widgets.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

namespace brimlo {
namespace {

using testing::ElementsAre;

/// A run on a data folder that outlives it, so that the next run finds what this one stored.
struct StoreRun {
    explicit StoreRun(const std::filesystem::path& data) : host(data, {.language = "en"}) {}

    // Declared before the runtime, which takes its platform from the host while being built.
    HeadlessHost host;
    Runtime runtime{host.platform(), assetsFolder()};
};

struct GameStoreTest : testing::Test {
    GameStoreTest() { startRun(); }

    void startRun() {
        // The old run is gone before a new one opens the same folder. SOData is made only once
        // there is a run, and the listener is added anew for it. goldNews is not reset and counts
        // on across restarts.
        run.reset();
        run.emplace(data.path());
        soData.emplace();
        API::eventListener().add(GameType::FRESH_GOLD, {&owner, [this] { ++goldNews; }});
    }

    static ShareObjectManager& store() { return ShareObjectManager::getInstance(); }

    // Members are destroyed from the last to the first, so the folder and the listener's owner
    // outlive the run, and the run outlives soData.
    TempDir data;
    Owner owner;
    int goldNews = 0;
    std::optional<StoreRun> run;
    std::optional<SOData> soData;
};

TEST_F(GameStoreTest, AFreshStoreGetsItsDefaultsAndTheColourTable) {
    EXPECT_EQ(store().GAME_NAME, "kids-brimlo");
    EXPECT_EQ(store().getShareData(SaveType::SCROE), 0);
    EXPECT_EQ(store().getShareData(SaveType::LOCK_PET), "");
    for (const std::string_view key :
         {SaveType::RACE, SaveType::LOCK_WHEEL_COLOR, SaveType::LOCK_WHEEL, SaveType::lockDress(1),
          SaveType::lockDress(2), SaveType::lockDress(3)})
        EXPECT_EQ(store().getShareData(key), Json::object()) << key;
    // This key gets no default, unlike those above.
    EXPECT_FALSE(store().hasShareData(SaveType::LOCK));

    const ColorTable& colors = DataVo::instance().colorIndex;
    // Swatches are looked up from index 1.
    EXPECT_EQ(colors.swatches[1], 0xEDEAEFu);
    EXPECT_EQ(colors.swatches[12], 0x711CF7u);
    EXPECT_EQ(colors.swatches[21], 0xFF8040u);
}

TEST_F(GameStoreTest, AUsedStoreKeepsItsValuesAndANullGetsItsDefault) {
    store().setShareData(SaveType::SCROE, 120);
    store().setShareData(SaveType::LOCK_WHEEL, {{"6", "3"}});
    // The key exists with a null value, which the next start treats like a missing one and fills
    // with an empty object.
    store().setShareData(SaveType::RACE, nullptr);
    startRun();

    EXPECT_EQ(SOData::myGoldNum(), 120);
    EXPECT_EQ(store().getShareData(SaveType::LOCK_WHEEL), Json({{"6", "3"}}));
    EXPECT_EQ(store().getShareData(SaveType::RACE), Json::object());

    // The widget classes have to be bound before the library can place a GoldTxtMC.
    bindStateWidgets();
    auto& counter = run->runtime.library().place<GoldTxtMC>(run->runtime.stage(), "GoldTxtMC");
    // The counter reads the stored gold when it is placed; no gold news was needed.
    EXPECT_EQ(counter.child<TextField>("txtGold").text(), "120");
}

TEST_F(GameStoreTest, GoldChangesOnlyWhereItStaysAtOrAboveNone) {
    store().setShareData(SaveType::SCROE, 30);
    SOData::goldChange(20);
    EXPECT_EQ(store().getShareData(SaveType::SCROE), 50);
    EXPECT_EQ(goldNews, 1);

    // 50 - 51 would be -1, so the change throws, the store keeps 50 and no news goes out. Going
    // down to exactly 0 is allowed, as the next change shows.
    EXPECT_THAT([] { SOData::goldChange(-51); },
                testing::ThrowsMessage<std::runtime_error>("gold has error"));
    EXPECT_EQ(SOData::myGoldNum(), 50);
    EXPECT_EQ(goldNews, 1);

    SOData::goldChange(-50);
    EXPECT_EQ(SOData::myGoldNum(), 0);
    EXPECT_EQ(goldNews, 2);
}

// Gold out of its range counts as none, so that it can change again; a number in a text still counts.
TEST_F(GameStoreTest, AHandEditedGoldOutOfRangeCountsAsNone) {
    // The bounds are those of a non-negative int: 2147483647 still counts, 2147483648 is one too
    // many. The last text is over ten million nines long.
    for (const auto& [stored, read] :
         {std::pair{Json(1e300), 0}, std::pair{Json(-1e300), 0}, std::pair{Json(-1), 0},
          std::pair{Json(2147483648.0), 0}, std::pair{Json(2147483647), std::numeric_limits<int>::max()},
          std::pair{Json("75"), 75}, std::pair{Json("NaN"), 0}, std::pair{Json("lots"), 0},
          std::pair{Json::array(), 0}, std::pair{Json(std::string(10 << 20, '9')), 0}}) {
        store().setShareData(SaveType::SCROE, stored);
        EXPECT_EQ(SOData::myGoldNum(), read) << stored.dump().substr(0, 20);
        if (read == 0) {
            // Adding 5 has to give exactly 5, which shows that the change starts from the 0 that
            // was read and replaces the bad value.
            SOData::goldChange(5);
            EXPECT_EQ(SOData::myGoldNum(), 5) << stored.dump().substr(0, 20);
        }
    }
}

TEST_F(GameStoreTest, TheGoldCounterFollowsTheGoldUntilItLeavesTheStage) {
    bindStateWidgets();
    Stage& stage = run->runtime.stage();
    auto& counter = run->runtime.library().place<GoldTxtMC>(stage, "GoldTxtMC");
    const auto shown = [&] { return counter.child<TextField>("txtGold").text(); };
    EXPECT_EQ(shown(), "0");
    SOData::goldChange(35);
    EXPECT_EQ(shown(), "35");

    // Removing the counter from the stage could destroy it; this share keeps it alive so that its
    // text can still be read.
    const auto kept = share(counter);
    stage.removeChild(counter);
    SOData::goldChange(5);
    // The gold is now 40, but a counter off the stage no longer follows it.
    EXPECT_EQ(shown(), "35");
}

TEST_F(GameStoreTest, EachModelKeepsItsOwnListOfWholeItems) {
    DataVo::instance().petNo = 6;
    SOData::lockWheel(3);
    // Locking the same wheel twice must not give "3,3".
    SOData::lockWheel(3);
    EXPECT_EQ(store().getShareData(SaveType::LOCK_WHEEL)["6"], "3");
    SOData::lockWheel(12);
    EXPECT_EQ(store().getShareData(SaveType::LOCK_WHEEL)["6"], "3,12");
    EXPECT_FALSE(SOData::hasLockType(SaveType::LOCK_WHEEL, 1)) << "12 does not hold 1";
    EXPECT_TRUE(SOData::hasLockType(SaveType::LOCK_WHEEL, 12));

    DataVo::instance().petNo = 7;
    // The same wheel was locked for model 6, but model 7 has a list of its own.
    EXPECT_FALSE(SOData::hasLockType(SaveType::LOCK_WHEEL, 3));
    SOData::lockDress(2, 5);
    // Each dress part has its own key in the store; within it the item 5 is filed under model "7".
    EXPECT_EQ(store().getShareData(SaveType::lockDress(2)), Json({{"7", "5"}}));
}

TEST_F(GameStoreTest, EveryItemIsOpen) {
    // Even numbers such as -3 and 0 are answered with true.
    for (const int item : {-3, 0, 1, 27})
        EXPECT_TRUE(SOData::hasPet(item) && SOData::hasRaceLevel(item) && SOData::hasLockWheelColor(item) &&
                    SOData::hasDress(1, item) && SOData::hasDress(3, item) && SOData::hasWheel(item));
}

TEST_F(GameStoreTest, DressPricesAreKnownByKey) {
    EXPECT_EQ(SOData::getDressCostNum("p1_14"), 150);
    EXPECT_EQ(SOData::getDressCostNum("p3_19"), 900);
    // An unknown key gives NaN, which equals nothing, itself included, so it has to be tested with
    // isnan.
    EXPECT_TRUE(std::isnan(SOData::getDressCostNum("p4_1")));
    EXPECT_THAT(run->host.log.traces, ElementsAre("[SOData] has not key:p4_1"));
}

TEST_F(GameStoreTest, DeletingAKeyAnswersWhetherItWasThere) {
    EXPECT_TRUE(store().deleteSharedData(SaveType::SCROE));
    // The first call removed the key, so the second finds none and answers false.
    EXPECT_FALSE(store().deleteSharedData(SaveType::SCROE));
    EXPECT_FALSE(store().hasShareData(SaveType::SCROE));
}

} // namespace
} // namespace brimlo
