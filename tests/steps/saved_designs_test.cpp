/*
 * Drives whole runs of the game through the paint, dress-up and show screens to check how bicycle
 * designs are kept in slots. A test opens the slot panel for a model, taps a slot, answers the
 * dialog, which arms the slot, and presses Show, which writes the slot's record and its occupied
 * flag to the store. Tests then look at the live slots, the open store, the file, or a second run
 * on the same folder. DataVo is one instance shared by the game and the tests, which set the model
 * in it and plant or read part frames and paint. The data folder has to exist before a run and
 * outlast it, and stores made by hand are written before the run starts.
 */
#include "app/drive/inspection.h"
#include "runtime/display/bitmap.h"
#include "runtime/render/bitmap_data.h"
#include "runtime/services/stores.h"
#include "runtime/text/text_field.h"
#include "shell/step_driver.h"
#include "support/game_run.h"
#include "support/temp_dir.h"
#include "timeline/design_slots.h"
#include "timeline/main_timeline.h"
#include "timeline/part_map.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/state/data_vo.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>

namespace brimlo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int PAINT_STEP = 15;
constexpr int DRESS_UP_STEP = 16;
// Unlike the two steps above, which are sent with SKIP, this number is compared with screen().
constexpr int SHOW_FRAME = 18;

/// A run of the game on a data folder that outlives it.
struct SlotRun : GameRun {
    explicit SlotRun(const std::filesystem::path& folder) : GameRun(folder) { reachTitle(); }
    // Each run demands an empty error log when it ends, so the tests with malformed stores also
    // check that the bad values raised no error.
    ~SlotRun() { EXPECT_THAT(log.errors, IsEmpty()); }

    MainTimeline& timeline() { return dynamic_cast<MainTimeline&>(main()); }
    Sprite& pet() { return main().child<Sprite>("pet"); }
    MovieClip& part(std::string_view path) { return pet().child<MovieClip>(path); }
    bool shown(const std::string& path) { return main().child(path).shown(); }

    /// Straight to a screen with the given model, as the level panel would go.
    void jumpTo(int step, int model) {
        // The model is set before the step is sent, so that the screen finds it when it opens.
        DataVo::instance().petNo = model;
        API::eventListener().send(GameType::SKIP, step);
        tick();
    }
    void openSlots(int model) {
        jumpTo(PAINT_STEP, model);
        // A fatal assertion returns only from this helper. The calling test goes on after a panel
        // that never opened, and its later checks fail as well.
        ASSERT_TRUE(tickUntil([&] { return shown("slotMc"); }));
    }
    void tapSlot(int slot) {
        tapOn("root.main.slotMc.a" + std::to_string(slot));
        tick();
    }
    // yesBtn is CONTINUE, which puts the slot's design on the bicycle. noBtn is NEW, which starts
    // afresh in the slot. closeBtn goes back to the panel with nothing chosen.
    void tapDialog(std::string_view button) {
        tapOn("root.main.slotMc.overwriteMc.bsMc." + std::string(button));
        tick();
    }
    /// Opens a category with its button, waits for the panel to slide in, flings the list up until the item
    /// shows, and taps it.
    void dress(int category, int item) {
        tapOn("root.main.btn" + std::to_string(category));
        tick(2 * Stage::FRAME_RATE);
        const std::string path =
            "root.main.panel1.pann.p" + std::to_string(category) + "_" + std::to_string(item);
        // A reference to the item itself, so its bounds are measured anew after each fling.
        const auto& shown = runtime.stage().child(path);
        // Stops once the item's lower edge is at 700 or above. After 30 flings the loop gives up
        // and the tap is made all the same, so a list that does not move shows up as a failed
        // check in the test.
        for (int fling = 0; fling < MOST_FLINGS && shown.stageBounds().bottom() > LIST_BOTTOM; ++fling) {
            constexpr Point from{110, 600};
            down(from);
            for (int step = 1; step <= FLING_STEPS; ++step) {
                // The finger moves 240 / 6 = 40 pixels a frame, from y 600 up to 360, and lifts
                // there.
                move(from - Point{0, FLING_LENGTH * step / FLING_STEPS});
                tick();
            }
            up(from - Point{0, FLING_LENGTH});
            // A second of frames lets the list come to rest before it is measured again or tapped.
            tick(Stage::FRAME_RATE);
        }
        tapOn(path);
        tick();
    }
    static constexpr double LIST_BOTTOM = 700;
    static constexpr int MOST_FLINGS = 30;
    static constexpr int FLING_STEPS = 6;
    static constexpr double FLING_LENGTH = 240;
    Json stored(const std::string& key) {
        const Json& data = runtime.stores().open(std::string(MainTimeline::MAIN_STORE)).data();
        // An absent key gives a null value, which is how tests see that a slot was not written.
        // The value comes from the run's open store, not from the file.
        return data.contains(key) ? data.at(key) : Json();
    }
};

struct SlotTest : testing::TestWithParam<int> {
    TempDir folder;
};

/// Part frames by record entry: saddle, bar toy, basket, chain guard, mudguard decoration, tyre.
Json recordOf(SlotRun& run, int model) {
    // The record starts with the count 6, so entry n sits at index n. partOfEntry turns that place
    // into the part number which partPath takes.
    Json record = Json::array({6});
    for (int entry = 1; entry <= SlotRecord::PART_ENTRIES; ++entry)
        record.push_back(run.part(partPath(model, SlotRecord::partOfEntry(entry))).currentFrame());
    return record;
}

TEST_P(SlotTest, ADesignDressedAndShownComesBackInItsSlotAfterARestart) {
    const int model = GetParam();
    Json saved;
    {
        // The braces end this run before the next one opens the same folder, so the second run can
        // know the design only from what was stored.
        SlotRun run(folder.path());
        run.openSlots(model);
        EXPECT_FALSE(run.shown("hands")) << "the can gives way to the open panel";
        run.tapSlot(3);
        EXPECT_TRUE(run.shown("slotMc.overwriteMc"));
        run.tapDialog("yesBtn");
        EXPECT_FALSE(run.shown("slotMc"));
        EXPECT_TRUE(run.shown("hands"));

        run.tapOn("root.main.btnNext");
        ASSERT_TRUE(run.tickUntil([&] { return run.screen() == MainTimeline::DRESS_UP; }));
        run.dress(4, 12);
        run.dress(1, 3);
        run.dress(5, 7);
        // The item number becomes the frame of the part: item 12 of category 4 puts part 4 on
        // frame 12.
        EXPECT_EQ(run.part(partPath(model, 4)).currentFrame(), 12);
        EXPECT_EQ(run.part(partPath(model, 5)).currentFrame(), 7);
        EXPECT_EQ(DataVo::instance().curFrameArr[model][1], 3);
        // Taken from the bicycle before Show is pressed, so the store is compared with what the
        // child saw and not with itself.
        saved = recordOf(run, model);

        run.tapOn("root.main.btnShow");
        run.tick();
        EXPECT_EQ(run.screen(), SHOW_FRAME);
        EXPECT_EQ(run.stored(DesignSlots::recordKey(model, 3)), saved);
        EXPECT_EQ(run.stored(DesignSlots::occupiedKey(model, 3)), 1);
        for (int other : {1, 2, 4, 5, 6})
            EXPECT_TRUE(run.stored(DesignSlots::recordKey(model, other)).is_null()) << "slot " << other;
        // Writing the design disarms its slot.
        EXPECT_FALSE(run.timeline().slots().at(model, 3).armed);
    }
    SlotRun again(folder.path());
    // The stored records are already in the slots at the title, before the paint screen is opened.
    // Slot 2, which has no record in the store, equals a default record.
    EXPECT_EQ(again.timeline().slots().at(model, 3).record.toJson(), saved);
    EXPECT_EQ(again.timeline().slots().at(model, 2).record, SlotRecord());
    again.openSlots(model);
    again.tapSlot(3);
    again.tapDialog("yesBtn");
    EXPECT_EQ(recordOf(again, model), saved) << "CONTINUE puts the design back on the bicycle";
}

INSTANTIATE_TEST_SUITE_P(Models, SlotTest, testing::Values(2, 13, 14));

struct SlotChoiceTest : testing::Test {
    // Must stay above run: members are built in this order and destroyed in reverse, so the folder
    // is there before the run opens it and until the run has ended.
    TempDir folder;
    SlotRun run{folder.path()};
};

TEST_F(SlotChoiceTest, OnlyTheSlotTappedLastIsWrittenAtShow) {
    constexpr int MODEL = 5;
    run.openSlots(MODEL);
    run.tapSlot(2);
    run.tapDialog("closeBtn");
    EXPECT_TRUE(run.shown("slotMc")) << "closing the dialog leaves a slot to choose";
    run.tapSlot(5);
    run.tapDialog("noBtn");
    EXPECT_EQ(DataVo::instance().selectSlot, 5);
    // Slot 1 can be armed by a delay of about half a second on the paint screen. A full second
    // shows that this does not happen once a slot has been chosen.
    run.tick(Stage::FRAME_RATE);
    const auto& slots = run.timeline().slots();
    EXPECT_FALSE(slots.at(MODEL, 2).armed);
    EXPECT_TRUE(slots.at(MODEL, 5).armed);
    EXPECT_FALSE(slots.at(MODEL, 1).armed) << "slot 1 is not armed behind the child's back";

    run.jumpTo(DRESS_UP_STEP, MODEL);
    run.dress(6, 9);
    run.tapOn("root.main.btnShow");
    run.tick();
    EXPECT_TRUE(run.stored(DesignSlots::recordKey(MODEL, 2)).is_null());
    // Index 0 holds the count, so index 6 is the sixth entry, the tyre, set to item 9 by the dress
    // above.
    EXPECT_EQ(run.stored(DesignSlots::recordKey(MODEL, 5)).at(6), 9);
}

TEST_F(SlotChoiceTest, ThePreviewShowsTheTappedSlotsPaintAlone) {
    constexpr int MODEL = 8;
    DataVo& game = DataVo::instance();
    // Both slots get paint, so paint left over from the first tap would show as a second child of
    // the holder.
    for (int slot : {2, 4})
        game.bmpArr_1[MODEL][slot].body = std::make_shared<BitmapData>(8, 8);
    run.openSlots(MODEL);
    run.tapSlot(2);
    run.tapDialog("closeBtn");
    run.tapSlot(4);
    const auto& holder =
        run.main().child<Sprite>("slotMc.overwriteMc.bsMc.yesBtn.cont1.#1.m3.bodyMC.changeMC.cont");
    ASSERT_EQ(holder.numChildren(), 1);
    // Compares the bitmap objects and not their pixels; two blank 8 by 8 bitmaps would otherwise
    // look the same.
    EXPECT_EQ(dynamic_cast<const Bitmap&>(*holder.children()[0]).data(), game.bmpArr_1[MODEL][4].body);
}

TEST_F(SlotChoiceTest, ReplayStartsOverFromTheTitle) {
    run.jumpTo(DRESS_UP_STEP, 1);
    EXPECT_EQ(run.main().child<MovieClip>("pet.bikeWheel").currentFrame(), DataVo::UNCHOSEN_WHEEL);
    run.tapOn("root.main.btnShow");
    run.tick(Stage::FRAME_RATE / 2);
    // The show's place for the bicycle is where the wash screens have it, less the show's offset.
    constexpr double SHOW_PLACE = 310 - 213.8;
    // The place is 310 - 213.8 = 96.2. Half a second in, the bicycle must still be left of 95.2,
    // and a second later it must stand at 96.2 exactly.
    EXPECT_LT(run.pet().x(), SHOW_PLACE - 1) << "the bicycle is still sliding in";
    run.tick(Stage::FRAME_RATE);
    EXPECT_DOUBLE_EQ(run.pet().x(), SHOW_PLACE);
    // Empties the list of played sounds, so the "pop" found below was played after the tap on
    // Replay.
    run.audio.takePlayed();
    run.tapOn("root.main.btnReplay");
    run.tick(2 * Stage::FRAME_RATE);
    EXPECT_EQ(run.screen(), MainTimeline::TITLE);
    EXPECT_THAT(run.audio.takePlayed(), Contains("pop"));
}

/// A store in which slot 4 of `model` holds a design.
void storeADesignInSlotFour(const TempDir& folder, int model) {
    Json store = Json::object();
    // The count 6 and then six frames, all different and none of them the first, so a design that
    // was applied can be told from a bicycle reset to frame 1.
    store[DesignSlots::recordKey(model, 4)] = Json::array({6, 3, 4, 5, 6, 7, 8});
    store[DesignSlots::occupiedKey(model, 4)] = 1;
    folder.write("storage/stores/brimlo-game1.json", store.dump());
}

int paintOn(const DisplayObject& bicycle) {
    // Counts the bitmaps at any depth below the bicycle. It notices paint added or removed, not
    // paint changed.
    return int(findAll(bicycle, "Bitmap").size());
}

// NEW starts the bicycle afresh in the tapped slot: every part back to its first frame, on the bicycle and
// in what the later screens put back, and the slot's paint of this run forgotten; the paint already on the
// bicycle stays, for the child painted it.
TEST(SlotNewTest, NewResetsThePartsAndForgetsTheSlotsPaintButLeavesThePaintOnTheBicycle) {
    constexpr int MODEL = 7;
    TempDir folder;
    storeADesignInSlotFour(folder, MODEL);
    SlotRun run(folder.path());
    DataVo& game = DataVo::instance();
    game.bmpArr_1[MODEL][4].body = std::make_shared<BitmapData>(8, 8);
    run.openSlots(MODEL);
    const int paint = paintOn(run.pet());
    for (int part = 1; part <= DataVo::PART_COUNT; ++part) {
        // Both the clip and the remembered frame are moved off 1, since NEW has to reset the two
        // of them and either could be forgotten.
        run.part(partPath(MODEL, part)).gotoAndStop(2);
        game.curFrameArr[MODEL][part] = 2;
    }

    run.tapSlot(4);
    ASSERT_TRUE(run.shown("slotMc.overwriteMc"));
    for (int part = 1; part <= DataVo::PART_COUNT; ++part)
        EXPECT_EQ(run.part(partPath(MODEL, part)).currentFrame(), 1)
            << "a tap on slot 4 resets part " << part;
    // The tap on the slot has already reset the parts. Moving part 3 again makes NEW do its own
    // reset; without this line the checks on the clips would pass on the tap's work.
    run.part(partPath(MODEL, 3)).gotoAndStop(2);
    run.tapDialog("noBtn");

    EXPECT_FALSE(run.shown("slotMc"));
    EXPECT_TRUE(run.shown("hands"));
    for (int part = 1; part <= DataVo::PART_COUNT; ++part) {
        EXPECT_EQ(run.part(partPath(MODEL, part)).currentFrame(), 1) << "part " << part;
        EXPECT_EQ(game.curFrameArr[MODEL][part], 1) << "part " << part;
    }
    EXPECT_FALSE(game.bmpArr_1[MODEL][4].body);
    EXPECT_EQ(paintOn(run.pet()), paint);
    EXPECT_TRUE(run.timeline().slots().at(MODEL, 4).armed) << "SHOW writes the new design into slot 4";
}

TEST(SlotNewTest, ATapOnSlotOneLeavesTheBicyclesPartsAsTheyWere) {
    constexpr int MODEL = 7;
    TempDir folder;
    storeADesignInSlotFour(folder, MODEL);
    SlotRun run(folder.path());
    run.openSlots(MODEL);
    // Frame 3 is not the frame a reset leaves, so a reset by the tap on slot 1 would be noticed.
    // Only slot 4 holds a stored design here.
    run.part(partPath(MODEL, 2)).gotoAndStop(3);
    run.tapSlot(1);
    EXPECT_EQ(run.part(partPath(MODEL, 2)).currentFrame(), 3);
}

TEST(SlotStoreTest, AStoreOfTheWrongShapeStartsAndPlays) {
    TempDir folder;
    // personArray1012 is the record of model 1, slot 2, and slottvisiblity15 is the flag of model
    // 1, slot 5. The values cover a wrong type, an empty list, a count without entries, and
    // numbers such as 1e300 that fit no int and have to be range-checked before they are
    // converted.
    folder.write("storage/stores/brimlo-game1.json",
                 R"({"personArray1011": "nonsense", "personArray1012": [6, 1e300, -5, null, "x"],)"
                 R"( "personArray1013": [1e12], "personArray1014": [], "slottvisiblity15": 0,)"
                 R"( "slottvisiblity16": {"odd": true}, "curFrameArr": 7})");
    SlotRun run(folder.path());
    run.openSlots(1);
    EXPECT_FALSE(run.main().child("slotMc.a5.cont1.#1").visible()) << "slot 5 is stored empty";
    // Slot 5 is left out because its flag of 0 marks it empty.
    for (int slot : {1, 2, 3, 4, 6}) {
        run.tapSlot(slot);
        run.tapDialog("closeBtn");
    }
    // Slot 2 holds the record with the mixed bad entries. CONTINUE puts it on the bicycle, and the
    // run then has to get through dress-up and Show with it.
    run.tapSlot(2);
    run.tapDialog("yesBtn");
    run.tapOn("root.main.btnNext");
    ASSERT_TRUE(run.tickUntil([&] { return run.screen() == MainTimeline::DRESS_UP; }));
    run.tapOn("root.main.btnShow");
    run.tick();
    EXPECT_EQ(run.screen(), SHOW_FRAME);
}

TEST(SlotStoreTest, AModelWithEveryStoredSlotEmptyPaintsIntoSlotOne) {
    TempDir folder;
    Json empty = Json::object();
    for (int slot = 1; slot <= DesignSlots::SLOT_COUNT; ++slot)
        empty[DesignSlots::occupiedKey(6, slot)] = 0;
    folder.write("storage/stores/brimlo-game1.json", empty.dump());
    SlotRun run(folder.path());
    run.jumpTo(PAINT_STEP, 6);
    // A fifth of a second is too early for the delay that arms slot 1, and the half second added
    // below takes the run past it. Checking both sides shows that the slot is armed by the delay
    // and not on entry.
    run.tick(Stage::FRAME_RATE / 5);
    EXPECT_FALSE(run.shown("slotMc"));
    EXPECT_TRUE(run.shown("hands"));
    EXPECT_FALSE(run.timeline().slots().at(6, 1).armed);
    run.tick(Stage::FRAME_RATE / 2);
    EXPECT_TRUE(run.timeline().slots().at(6, 1).armed) << "half a second in, slot 1 is the target";
    run.jumpTo(DRESS_UP_STEP, 6);
    run.tapOn("root.main.btnShow");
    run.tick();
    EXPECT_EQ(run.stored(DesignSlots::occupiedKey(6, 1)), 1);
    EXPECT_EQ(run.stored(DesignSlots::occupiedKey(6, 2)), 0);
}

// Flags and records that the game never writes, in a store of ten megabytes: each counts as absent, so
// every slot shows a design and SHOW writes into any of them.
TEST(SlotStoreTest, ValuesOutOfRangeCountAsAbsentAndShowStillWritesTheSlot) {
    constexpr int MODEL = 6;
    // One bad flag for each slot, picked by slot - 1, so the list needs at least SLOT_COUNT
    // entries.
    const std::vector<Json> flags{-1, 1000, "1", 1e300, 0.5, Json::array({1})};
    TempDir folder;
    Json store = Json::object();
    for (int slot = 1; slot <= DesignSlots::SLOT_COUNT; ++slot) {
        store[DesignSlots::occupiedKey(MODEL, slot)] = flags[std::size_t(slot - 1)];
        // The count is -3. Entry 1 is far above the last frame, entry 2 is below the first,
        // entries 3 and 4 are not whole numbers, and entries 5 and 6 are usable.
        store[DesignSlots::recordKey(MODEL, slot)] = {-3, 1e9, -1, "2", 2.5, 4, 1};
    }
    // 10 << 20 is 10,485,760 characters, under a key that should not hold a string at all.
    store["curFrameArr"] = std::string(10 << 20, '7');
    folder.write("storage/stores/brimlo-game1.json", store.dump());
    SlotRun run(folder.path());
    run.openSlots(MODEL);
    for (int slot = 1; slot <= DesignSlots::SLOT_COUNT; ++slot) {
        EXPECT_TRUE(run.timeline().slots().at(MODEL, slot).holdsDesign()) << "slot " << slot;
        EXPECT_TRUE(run.timeline().slotPanel().charfemale(slot)->shown()) << "slot " << slot;
    }
    const Sprite& thumbnail = *run.timeline().slotPanel().charfemale(2);
    const auto& saddle = thumbnail.child<MovieClip>(partPath(MODEL, SlotRecord::partOfEntry(1)));
    EXPECT_EQ(saddle.currentFrame(), saddle.totalFrames()) << "a frame out of range is the last frame";
    // Entry 5 is the 4 at index 5. It arrives although the count of -3 would allow no entries and
    // the ones before it are bad.
    EXPECT_EQ(thumbnail.child<MovieClip>(partPath(MODEL, SlotRecord::partOfEntry(5))).currentFrame(), 4)
        << "a count out of range applies the entries the record holds";

    run.tapSlot(1);
    run.tapDialog("noBtn");
    run.jumpTo(DRESS_UP_STEP, MODEL);
    run.tapOn("root.main.btnShow");
    run.tick();
    EXPECT_EQ(run.stored(DesignSlots::occupiedKey(MODEL, 1)), 1);
    // NEW put every part on frame 1 and nothing was dressed since, so a well-formed record
    // replaces the bad one.
    EXPECT_EQ(run.stored(DesignSlots::recordKey(MODEL, 1)), Json::array({6, 1, 1, 1, 1, 1, 1}));
}

struct Bar {
    // A path below the main timeline; top and bottom are heights on the stage.
    std::string_view field;
    double top;
    double bottom;
};

// The title on the ribbon of the panel's board, the dialog's captions on the pads under their buttons.
TEST(SlotCaptionsTest, SitInTheMiddleOfTheirBarsInEveryScript) {
    constexpr double LEEWAY = 2;
    const std::vector<Bar> bars{{"slotMc.txt", 50, 116},
                                {"slotMc.overwriteMc.bsMc.txt1", 532, 588},
                                {"slotMc.overwriteMc.bsMc.txt2", 532, 588}};
    for (const auto& [code, flag] : {std::pair{"EN", "en_us"}, std::pair{"RU", "ru"}, std::pair{"HI", "hi"},
                                     std::pair{"JA", "ja"}, std::pair{"AR", "ar"}, std::pair{"TH", "th"}}) {
        TempDir folder;
        // Each language gets a folder and a run of its own, with the choice in the store before
        // the run starts.
        folder.write("storage/stores/localization.json", Json{{"loc", code}, {"locIcon", flag}}.dump());
        SlotRun run(folder.path());
        run.openSlots(3);
        // Opens the dialog, which holds two of the three captions.
        run.tapSlot(2);
        for (const Bar& bar : bars) {
            const auto& field = run.main().child<TextField>(bar.field);
            const Rect box = field.stageBounds();
            // Measures the text and not the field's box, which may be taller. The text begins one
            // gutter below the top of the box, and both gutter and text height are in the field's
            // own units, so they are scaled to the stage.
            const double top = box.y + TextField::GUTTER * field.scaleY();
            const double bottom = top + field.textHeight() * field.scaleY();
            EXPECT_NEAR((top + bottom) / 2, (bar.top + bar.bottom) / 2, LEEWAY) << code << " " << bar.field;
            EXPECT_GE(top, bar.top - LEEWAY) << code << " " << bar.field;
            // Being centred is not enough: on a pad from 532 to 588 the text must stay between 530
            // and 590, so a script with tall letters may fill 60 at most.
            EXPECT_LE(bottom, bar.bottom + LEEWAY) << code << " " << bar.field;
        }
    }
}

TEST(SlotStoreTest, TheDelaysOfAScreenLeftAtOnceDoNothing) {
    TempDir folder;
    folder.write("storage/stores/brimlo-game1.json", R"({"slottvisiblity61": 0})");
    SlotRun run(folder.path());
    run.jumpTo(PAINT_STEP, 6);
    run.jumpTo(DRESS_UP_STEP, 6);
    // The paint screen was left after a single frame. A second is longer than its delay for arming
    // slot 1, so a delay that outlived the screen would have armed the slot by now.
    run.tick(Stage::FRAME_RATE);
    EXPECT_FALSE(run.timeline().slots().at(6, 1).armed);
}

TEST(SlotStoreTest, AFullDiskAtShowLosesNoEarlierDesign) {
    TempDir folder;
    const auto file = folder.path() / "storage" / "stores" / "brimlo-game1.json";
    {
        SlotRun run(folder.path());
        run.openSlots(3);
        run.tapSlot(1);
        run.tapDialog("noBtn");
        run.jumpTo(DRESS_UP_STEP, 3);
        run.dress(3, 4);
        run.tapOn("root.main.btnShow");
        run.tick();
    }
    std::string before;
    // JSON text holds no zero byte, so reading up to one takes in the whole file, line breaks
    // included.
    std::getline(std::ifstream(file), before, '\0');
    // Without the first design in the file, the comparison at the end would prove nothing.
    ASSERT_THAT(before, HasSubstr("personArray3011"));
    {
        SlotRun run(folder.path());
        run.openSlots(3);
        run.tapSlot(2);
        run.tapDialog("noBtn");
        run.jumpTo(DRESS_UP_STEP, 3);
        // Nothing larger than a few bytes can be written now.
        const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops to 16 bytes. The hard limit stays as it was, because an
        // ordinary process cannot raise it again once lowered.
        const rlimit tiny{16, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
        run.tapOn("root.main.btnShow");
        run.tick();
        // The limit covers every file this process writes, so it is lifted before the checks below
        // can print anything. It also goes back before the signal's handling does, so that no
        // write meets the small limit with the signal active.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, ignored);
        EXPECT_EQ(run.screen(), SHOW_FRAME);
        EXPECT_THAT(run.log.traces, Contains(HasSubstr("was not saved")));
    }
    std::string after;
    std::getline(std::ifstream(file), after, '\0');
    // Read after the run has ended, so a write at shutdown would count too. The file must be the
    // same byte for byte, neither cut short nor emptied by the failed save.
    EXPECT_EQ(after, before);
}

} // namespace
} // namespace brimlo
