/*
 * Checks how a saved design is put on a bicycle, read back and loaded from a store. A record is a
 * JSON list whose first item is a count and whose other items are frames, one for each part entry.
 * The RecordTest cases place a bicycle, apply records with displayPerson and look at the part
 * clips, which keep their frames from one record to the next, so the order of steps within a test
 * matters. The last test fills a store by hand and checks what DesignSlots makes of it.
 */
#include "timeline/design_slots.h"

#include "runtime/display/bitmap.h"
#include "runtime/render/bitmap_data.h"
#include "runtime/services/stores.h"
#include "runtime/timeline/library.h"
#include "support/game_run.h"
#include "timeline/part_map.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

/// A bicycle of a saved design on the stage, showing the given model.
struct RecordTest : testing::Test, GameRun {
    // The model is set before placing, since a new bicycle takes it from DataVo as it is made.
    MovieClip& bicycle(int model) {
        DataVo::instance().petNo = model;
        return runtime.library().place<MovieClip>(runtime.stage(), "bike1", "thumbnail");
    }
    // Finds the clip by way of the model shown, because the same entry can lie at another path on
    // another model.
    static int frameOf(const Sprite& bike, int entry) {
        const int model = modelShown(bike);
        return bike.child<MovieClip>(partPath(model, SlotRecord::partOfEntry(entry))).currentFrame();
    }
    // The frame expected for an entry that is 0, missing or out of range.
    static int lastFrameOf(const Sprite& bike, int entry) {
        const int model = modelShown(bike);
        return bike.child<MovieClip>(partPath(model, SlotRecord::partOfEntry(entry))).totalFrames();
    }
};

TEST_F(RecordTest, ARecordPutsItsEntriesOnThePartClips) {
    auto& bike = bicycle(4);
    // The leading 6 is the count, so entry 1 is 5 and entry 6 is 10: each entry's value is its
    // number plus 4.
    displayPerson(SlotRecord::fromJson(Json::array({6, 5, 6, 7, 8, 9, 10})), bike);
    for (int entry = 1; entry <= SlotRecord::PART_ENTRIES; ++entry)
        EXPECT_EQ(frameOf(bike, entry), entry + 4) << entry;
    EXPECT_EQ(bike.child<MovieClip>("p3").currentFrame(), 5) << "entry 1 is the saddle";
    EXPECT_EQ(bike.child<MovieClip>("p1").currentFrame(), 7) << "entry 3 is the basket";

    // A count of 3 covers entries 1 to 3. Entry 4 keeps the 8 that the first record gave it.
    displayPerson(SlotRecord::fromJson(Json::array({3, 2, 2, 2})), bike);
    EXPECT_EQ(frameOf(bike, 3), 2);
    EXPECT_EQ(frameOf(bike, 4), 8) << "a shorter record leaves the other parts";

    displayPerson(SlotRecord::fromJson(Json::array({6, 0, 0, 0, 0, 0, 0})), bike);
    for (int entry = 1; entry <= SlotRecord::PART_ENTRIES; ++entry)
        EXPECT_EQ(frameOf(bike, entry), lastFrameOf(bike, entry)) << "0 is the last frame, entry " << entry;
}

TEST_F(RecordTest, TheMouldedBodiesCarryTheirOwnPart) {
    auto& car = bicycle(13);
    // The 9 is entry 4. On this model it lands inside the body at m3, while p4.mc shows the 1 of
    // another entry.
    displayPerson(SlotRecord::fromJson(Json::array({6, 1, 1, 1, 9, 1, 1})), car);
    EXPECT_EQ(car.child<MovieClip>("m3.bodyMC.mc").currentFrame(), 9);
    EXPECT_EQ(car.child<MovieClip>("p4.mc").currentFrame(), 1);
    EXPECT_EQ(recordOf(car)->entry(4), 9);

    // Both bicycles get the same name on the stage, so the first one leaves before the second is
    // placed.
    car.removeFromParent();
    auto& ladybird = bicycle(14);
    // Here entry 5, the 11, is the one carried by the body.
    displayPerson(SlotRecord::fromJson(Json::array({6, 1, 1, 1, 1, 11, 1})), ladybird);
    EXPECT_EQ(ladybird.child<MovieClip>("m3.bodyMC.mc").currentFrame(), 11);
    EXPECT_EQ(ladybird.child<MovieClip>("m2.fender.mc").currentFrame(), 1);
}

TEST_F(RecordTest, ARecordOfAnotherShapeAppliesWhatMakesSense) {
    auto& bike = bicycle(2);
    // Without a usable count the two entries held are applied, and entry 3 stays on the frame 1 it
    // started with.
    displayPerson(SlotRecord::fromJson(Json::array({"six", 4, 4})), bike);
    EXPECT_EQ(frameOf(bike, 2), 4) << "a count that is not a number applies the entries there are";
    EXPECT_EQ(frameOf(bike, 3), 1);
    // The count 1e12 is out of range, so the three entries held are applied. None of them is a
    // frame the clips have, so each goes to its last frame, and entry 4 is not touched.
    displayPerson(SlotRecord::fromJson(Json::array({1e12, 1e300, -5, 1e6})), bike);
    EXPECT_EQ(frameOf(bike, 1), lastFrameOf(bike, 1));
    EXPECT_EQ(frameOf(bike, 2), lastFrameOf(bike, 2)) << "a frame out of range counts as missing";
    EXPECT_EQ(frameOf(bike, 3), lastFrameOf(bike, 3));
    EXPECT_EQ(frameOf(bike, 4), 1) << "with its count out of range, the record applies the entries it holds";
    // The count is valid here, so entries 2 to 6 are expected although the list lacks them. That
    // is what sets this case apart from the unusable counts above.
    displayPerson(SlotRecord::fromJson(Json::array({6, 2})), bike);
    EXPECT_EQ(frameOf(bike, 1), 2);
    EXPECT_EQ(frameOf(bike, 2), lastFrameOf(bike, 2)) << "a missing entry is the last frame";
    // Read back from the clips, so the comparison covers the whole bicycle and not a single entry.
    const Json before = recordOf(bike).value().toJson();
    displayPerson(SlotRecord::fromJson("nonsense"), bike);
    EXPECT_EQ(recordOf(bike).value().toJson(), before) << "a record that is not a list applies nothing";
}

TEST_F(RecordTest, TheSamePictureAttachedTwiceLiesThereTwice) {
    auto& bike = bicycle(1);
    auto& holder = bike.child<Sprite>("m3.bodyMC.changeMC.cont");
    const auto picture = std::make_shared<BitmapData>(4, 4);
    justSave(holder, picture);
    justSave(holder, picture);
    // Stops the test here on a wrong count, as the next line indexes the second child.
    ASSERT_EQ(holder.numChildren(), 2);
    EXPECT_EQ(dynamic_cast<const Bitmap&>(*holder.children()[1]).data(), picture) << "pixels are shared";
}

TEST(SlotLoadTest, StoredFlagsAndRecordsLoadApartAndTheRestKeepTheirDefaults) {
    // Declared before the host and the runtime, so the folder is removed after both are gone.
    TempDir folder;
    HeadlessHost host(folder.path());
    Runtime run(host.platform(), assetsFolder());
    Store& store = run.stores().open("slots");
    DesignSlots slots;
    slots.load(store);
    for (int model = 1; model <= DesignSlots::MODEL_COUNT; ++model)
        for (int slot = 1; slot <= DesignSlots::SLOT_COUNT; ++slot) {
            // With nothing stored, a slot counts as holding a design and is not armed.
            EXPECT_TRUE(slots.at(model, slot).holdsDesign());
            EXPECT_FALSE(slots.at(model, slot).armed);
        }
    EXPECT_TRUE(store.data().empty()) << "loading writes nothing";

    // The key ending in 1013 is the record of model 1, slot 3; its flag's key ends in plain 13.
    // Below, 52 is the flag of model 5, slot 2, and 7015 the record of model 7, slot 5.
    store.data()["personArray1013"] = {6, 3, 4, 5, 6, 7, 8};
    store.data()["slottvisiblity13"] = 1;
    store.data()["slottvisiblity52"] = 0;
    store.data()["personArray7015"] = {6, 2, 2, 2, 2, 2, 2};
    slots.load(store);
    EXPECT_EQ(slots.at(1, 3).record.entry(1), 3);
    // The neighbouring slot has nothing stored and keeps the default record, so a stored one does
    // not spill over.
    EXPECT_EQ(slots.at(1, 4).record, SlotRecord());
    EXPECT_FALSE(slots.at(5, 2).holdsDesign());
    EXPECT_TRUE(slots.at(7, 5).holdsDesign()) << "a record stored without its flag counts";
    EXPECT_EQ(slots.at(7, 5).record.entry(6), 2);
}

} // namespace
} // namespace brimlo
