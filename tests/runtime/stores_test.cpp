/*
 * Checks what Stores keeps from one run to the next. Data is changed in memory through data() and
 * reaches a JSON file in the "stores" directory by flush. A second Stores over the same files
 * plays the next run, as it starts with nothing in memory.
 */
#include "runtime/services/stores.h"

#include "host/disk_files.h"
#include "support/temp_dir.h"
#include "support/test_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct StoresTest : testing::Test {
    // Returns a copy, because the Stores it is read from is gone when the call ends.
    Json inNextRun(const std::string& name) { return Stores(files).open(name).data(); }

    TestRun run;
    TempDir dir;
    DiskFiles files{dir.path()};
    Stores stores{files};
};

TEST_F(StoresTest, OnlyWhatWasFlushedLasts) {
    // The byte \xff is not valid UTF-8. It is saved as U+FFFD instead of making the flush fail.
    stores.open("game").data() = {{"gold", 5}, {"name", "bad \xff byte"}};
    EXPECT_TRUE(stores.open("game").flush());
    stores.open("game").data()["gold"] = 6;
    EXPECT_EQ(inNextRun("game"), (Json{{"gold", 5}, {"name", "bad \uFFFD byte"}}));

    EXPECT_TRUE(stores.open("game").clear());
    EXPECT_EQ(inNextRun("game"), Json::object());
}

TEST_F(StoresTest, EveryNameGetsAFileOfItsOwn) {
    // Names that could leave the directory, and names that a simple escape could merge, such as
    // "a/b" with "a%2Fb" or "a_b".
    const std::vector<std::string> names{"", "..", "../../x", "a/b", "a%2Fb", "a_b", "org.app_1.0", "中"};
    for (const std::string& name : names) {
        stores.open(name).data()["name"] = name;
        EXPECT_TRUE(stores.open(name).flush()) << name;
    }
    for (const std::string& name : names)
        EXPECT_EQ(inNextRun(name)["name"], name);
    // As many files as names: no two share one, and none was written elsewhere.
    EXPECT_EQ(files.list(Folder::Storage, "stores").size(), names.size());
}

TEST_F(StoresTest, EveryUnreadableFileIsKeptAside) {
    // Valid JSON, but nested 100,000 deep, which a parser that recurses could not survive.
    const std::string tooDeep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::vector<std::string> contents{"", "{\"gold\": 5", "[1]", tooDeep};
    for (const std::string& content : contents) {
        files.write(Folder::Storage, "stores/game.json", content);
        // Opening moves the unreadable file aside and starts empty, so the next round can write
        // game.json without losing the earlier content.
        EXPECT_EQ(inNextRun("game"), Json::object());
    }

    std::vector<std::string> kept;
    for (const std::string& name : files.list(Folder::Storage, "stores"))
        kept.push_back(files.read(Folder::Storage, "stores/" + name).value());
    // The order counts too: the list has to give the files in the order in which they were put
    // aside.
    EXPECT_TRUE(kept == contents);
    EXPECT_FALSE(files.exists(Folder::Storage, "stores/game.json"));
    EXPECT_THAT(run.log.traces, Contains(HasSubstr("game.json is unreadable")));
}

TEST_F(StoresTest, AFailedFlushIsTracedAndCanBeRepeated) {
    Store& store = stores.open("game");
    store.data()["gold"] = 1;
    store.flush();
    // Removes a directory only if it is empty and throws otherwise, so the flush above must have
    // left nothing in it.
    std::filesystem::remove(dir.path() / "staging");
    dir.write("staging", "a file in the directory's place");

    store.data()["gold"] = 2;
    EXPECT_FALSE(store.flush());
    EXPECT_THAT(run.log.traces, Contains(HasSubstr("game.json was not saved")));
    // The failed flush left the previous file whole, while the 2 stays in memory for the repeated
    // flush below.
    EXPECT_EQ(inNextRun("game")["gold"], 1);

    std::filesystem::remove(dir.path() / "staging");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(inNextRun("game")["gold"], 2);
}

} // namespace
} // namespace brimlo
