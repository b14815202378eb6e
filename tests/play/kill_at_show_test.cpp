// The drive tool killed outright at many moments around SHOW, which writes the armed design slot to the main
// store: whenever it dies, the store file is whole and each slot holds its old design or its new one.
// BRIMLO_SHOW_KILLS sets how many times; the usual test run kills it a few times only.
#include "runtime/core/json.h"
#include "support/drive.h"
#include "support/running_site.h"
#include "support/temp_dir.h"
#include "timeline/design_slots.h"
#include "timeline/main_timeline.h"
#include "timeline/part_map.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

namespace brimlo {
namespace {

using namespace std::chrono_literals;

constexpr int USUAL_KILLS = 8;
/// The model that a game with no choice made yet shows.
constexpr int FIRST_MODEL = 6;
constexpr int PAINT_BUTTON = 15;
/// Dress categories, and the items that every category's list shows without scrolling.
constexpr int CATEGORIES = 6;
constexpr int FIRST_ITEM_IN_VIEW = 2;
constexpr int ITEMS_IN_VIEW = 3;
/// Kills fall this many times the time that SHOW takes, spread from just before its release to well after.
constexpr double KILL_WINDOW_SPAN = 1.2;
constexpr double KILL_BEFORE_SHARE = 0.2;
/// So many kills fall on both sides of the write.
constexpr int ENOUGH_TO_STRADDLE = 50;

const std::filesystem::path STORE_FILE = "storage/stores/" + std::string(MainTimeline::MAIN_STORE) + ".json";

class ShowRound {
public:
    ShowRound(const std::filesystem::path& data, int slot, int category, int item)
        : m_drive({"--data-dir", data.string(), "--seed", "1"}), m_slot(slot) {
        reachDressUp();
        dress(category, item);
        m_record = recordOnScreen();
        m_show = m_drive.pressPoint("root.main.btnShow");
    }

    Json record() const { return m_record; }
    Drive& drive() { return m_drive; }

    /// Presses SHOW and lifts the finger; the answer to the lift comes back once SHOW has written.
    void pressShow() { m_drive.send("down", m_show); }
    void releaseShow() {
        m_drive.writeLine("up " + std::to_string(m_show.x) + " " + std::to_string(m_show.y));
    }

private:
    void tap(const std::string& path) {
        const Point point = m_drive.pressPoint(path);
        m_drive.send("down", point);
        m_drive.send("up", point);
        m_drive.send("tick 1");
    }
    std::string pathOf(const std::string& name) {
        const Json found = m_drive.send("find " + name)["objects"];
        if (found.empty())
            throw std::runtime_error("no " + name + " on the screen");
        return found.at(0).at("path");
    }

    void reachDressUp() {
        m_drive.send("tick 300");
        tap(pathOf("SkipBtn"));
        m_drive.send("tick 30");
        tap(pathOf("p" + std::to_string(PAINT_BUTTON)));
        m_drive.send("tick 30");
        tap("root.main.slotMc.a" + std::to_string(m_slot));
        tap("root.main.slotMc.overwriteMc.bsMc.noBtn");
        m_drive.send("tick 30");
        tap("root.main.btnNext");
        m_drive.send("tick 60");
        if (m_drive.get("root.main")["frame"] != MainTimeline::DRESS_UP)
            throw std::runtime_error("the dress-up screen did not come");
    }

    void dress(int category, int item) {
        tap("root.main.btn" + std::to_string(category));
        m_drive.send("tick 60");
        tap("root.main.panel1.pann.p" + std::to_string(category) + "_" + std::to_string(item));
    }

    Json recordOnScreen() {
        Json record = Json::array({SlotRecord::PART_ENTRIES});
        for (int entry = 1; entry <= SlotRecord::PART_ENTRIES; ++entry) {
            const std::string part(partPath(FIRST_MODEL, SlotRecord::partOfEntry(entry)));
            record.push_back(m_drive.get("root.main.pet." + part).at("frame"));
        }
        return record;
    }

    Drive m_drive;
    int m_slot;
    Json m_record;
    Point m_show;
};

std::optional<std::string> storeBytes(const std::filesystem::path& data) {
    if (!std::filesystem::exists(data / STORE_FILE))
        return std::nullopt;
    return readFile(data / STORE_FILE);
}

Json slotOf(const Json& store, int slot) {
    const std::string key = DesignSlots::recordKey(FIRST_MODEL, slot);
    return store.is_object() && store.contains(key) ? store.at(key) : Json();
}

/// The slot as the game reads it back: its flag, which counts as set while missing, and its record.
Json slotAsRead(const Json& store, int slot) {
    const std::string flag = DesignSlots::occupiedKey(FIRST_MODEL, slot);
    const bool flagged = store.is_object() && store.contains(flag) && !store.at(flag).is_null();
    return Json::array({flagged ? store.at(flag) : Json(1), slotOf(store, slot)});
}

struct Tally {
    int old = 0;
    int written = 0;
};

/// After a kill: the file is whole JSON, `slot` holds its old design or `design`, and the other slots are
/// as they were. SHOW flushes the record and then its flag, so a kill between the two leaves the record
/// without its new flag, which the game reads as set.
void expectOldOrNew(const std::optional<std::string>& before, const std::optional<std::string>& after,
                    int slot, const Json& design, Tally& tally) {
    const Json old = before ? Json::parse(*before) : Json::object();
    if (!after) {
        ASSERT_FALSE(before) << "the store file went away";
        ++tally.old;
        return;
    }
    const Json stored = Json::parse(*after, nullptr, false);
    ASSERT_TRUE(stored.is_object()) << "the store file is not whole:\n" << *after;
    for (int other = 1; other <= DesignSlots::SLOT_COUNT; ++other) {
        if (other != slot) {
            EXPECT_EQ(slotAsRead(stored, other), slotAsRead(old, other)) << "slot " << other;
        }
    }
    if (slotAsRead(stored, slot) == slotAsRead(old, slot)) {
        ++tally.old;
        return;
    }
    EXPECT_EQ(slotAsRead(stored, slot), Json::array({1, design}));
    ++tally.written;
}

/// The game starts on what a kill left, and finds the store readable.
void expectAWholeStart(const std::filesystem::path& data, Drive& drive) {
    EXPECT_TRUE(drive.send("events")["errors"].empty());
    EXPECT_FALSE(std::filesystem::exists(data / (STORE_FILE.string() + ".unreadable")));
}

/// How long a released SHOW takes to answer, writing included.
std::chrono::microseconds timeShow(const std::filesystem::path& data) {
    ShowRound round(data, 1, 1, FIRST_ITEM_IN_VIEW);
    round.pressShow();
    const auto began = std::chrono::steady_clock::now();
    round.releaseShow();
    EXPECT_TRUE(round.drive().readLine());
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_EQ(slotOf(Json::parse(*storeBytes(data)), 1), round.record())
        << "SHOW writes what the bicycle wears";
    return std::chrono::duration_cast<std::chrono::microseconds>(took);
}

TEST(KillAtShow, EverySlotHoldsItsOldDesignOrItsNewOneAndTheStoreIsWhole) {
    const char* asked = std::getenv("BRIMLO_SHOW_KILLS");
    const int kills = asked && *asked ? std::atoi(asked) : USUAL_KILLS;
    const TempDir data;
    const auto show = timeShow(data.path());
    const double window = KILL_WINDOW_SPAN * double(show.count());
    std::mt19937 random(7);
    std::uniform_real_distribution<double> moment(-KILL_BEFORE_SHARE * window, window);
    Tally tally;
    for (int kill = 0; kill < kills && !testing::Test::HasFailure(); ++kill) {
        const int slot = 1 + int(random() % DesignSlots::SLOT_COUNT);
        const int category = 1 + int(random() % CATEGORIES);
        const int item = FIRST_ITEM_IN_VIEW + int(random() % ITEMS_IN_VIEW);
        const auto before = storeBytes(data.path());
        ShowRound round(data.path(), slot, category, item);
        expectAWholeStart(data.path(), round.drive());
        round.pressShow();
        const double at = moment(random);
        if (at < 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(std::int64_t(-at)));
            round.drive().signal(SIGKILL);
        } else {
            round.releaseShow();
            std::this_thread::sleep_for(std::chrono::microseconds(std::int64_t(at)));
            round.drive().signal(SIGKILL);
        }
        round.drive().finish();
        expectOldOrNew(before, storeBytes(data.path()), slot, round.record(), tally);
    }
    Drive last({"--data-dir", data.path().string()});
    last.send("tick 300");
    expectAWholeStart(data.path(), last);
    if (kills >= ENOUGH_TO_STRADDLE) {
        EXPECT_GT(tally.old, 0) << "no kill came before the write";
        EXPECT_GT(tally.written, 0) << "no kill came after the write";
    }
    std::cout << "killed " << kills << " times around a SHOW of " << show.count() << " us: " << tally.old
              << " left the old store, " << tally.written << " the new one" << std::endl;
}

} // namespace
} // namespace brimlo
