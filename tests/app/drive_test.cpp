/*
 * Drives the whole game by text commands and checks the JSON answers, the pictures it writes and
 * how it ends. A test ticks the game to the state it needs, asks for an object or a point to
 * press, sends input there and then reads the events. Reading the events empties them, so what a
 * later read returns happened since the one before.
 */
#include "runtime/render/image_codec.h"
#include "support/drive.h"

#include <gmock/gmock.h>

#include <sstream>

namespace brimlo {
namespace {

using testing::HasSubstr;

std::string shot(Drive& drive) {
    const TempDir folder;
    const auto file = folder.path() / "a shot.png";
    // The space in the name checks that shot takes the rest of the line as its path. The bytes
    // must be read before folder goes out of scope.
    drive.send("shot " + file.string());
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

/// Through the preloader and the title's intro, on the virtual clock.
void reachTitle(Drive& drive) {
    // 300 frames are ten seconds of game time. A failed ASSERT_EQ leaves only this helper, so the
    // calling test still runs on.
    drive.send("tick 300");
    ASSERT_EQ(drive.get("root")["frame"], 2);
}

TEST(Drive, DescribesAndFindsObjects) {
    Drive drive;
    // The start gate opens, showing the bar, once the consent site has failed to answer.
    drive.send("tick 3");
    Json bar = drive.get("root.bar_content");
    for (const char* field : {"path", "name", "class", "frame", "frames", "shown", "alpha", "x", "y",
                              "origin", "bounds", "children", "point"})
        EXPECT_FALSE(bar[field].is_null()) << field;
    EXPECT_EQ(drive.get("#0.bar_content")["path"], "root.bar_content");
    EXPECT_TRUE(drive.get("root.bar_content.Loader_txt")["text"].is_string());
    for (const std::string path : {"root.nothing", "root.#999", "root.#-1", "root.bar_content.Loader_txt.x"})
        EXPECT_EQ(drive.get(path), nullptr) << path;

    // An entry of find has the same fields as get except the press point, so that one goes before
    // the comparison. The bar is found by its name and by its class.
    bar.erase("point");
    EXPECT_EQ(drive.send("find bar_content")["objects"], Json::array({bar}));
    EXPECT_EQ(drive.send("find " + bar["class"].get<std::string>())["objects"], Json::array({bar}));
    EXPECT_EQ(drive.send("find nothing")["objects"], Json::array());
}

TEST(Drive, PlaysFromTheTitleToTheCharactersAndHearsThePlayButton) {
    Drive drive;
    reachTitle(drive);
    // Empties the list, so that the "pop" read below can only come from the press.
    drive.send("events");
    const Point play = drive.pressPoint("root.main.stepMC.btnPlay");
    drive.send("down", play);
    drive.send("up", play);
    EXPECT_EQ(drive.get("root.main")["frame"], 2);
    EXPECT_THAT(drive.send("events")["sounds"].dump(), HasSubstr("\"pop\""));
    EXPECT_EQ(drive.send("events")["sounds"], Json::array());
}

TEST(Drive, ShotsHaveTheScreenSizeAndRepeat) {
    const auto title = [] {
        Drive drive({"--window", "640x480", "--seed", "7"});
        reachTitle(drive);
        return shot(drive);
    };
    const std::string picture = title();
    EXPECT_EQ(decodeImage(picture)->width(), 640);
    EXPECT_EQ(decodeImage(picture)->height(), 480);
    // Two separate games with the same seed must give the same bytes. EXPECT_TRUE on the
    // comparison keeps a failure from printing two binary files.
    EXPECT_TRUE(picture == title());
}

TEST(Drive, OnlyYesInTheLeaveDialogEndsTheGameWhichThenStandsStill) {
    Drive drive;
    // None of these may end the game. The padded tick checks that spaces, tabs and a carriage
    // return are tolerated, and the back key comes last because it brings up the dialog used
    // below.
    for (const char* command : {"key menu", "key search", "key other", "deactivate", "activate",
                                "network off", "network on", "settle", "tick 0", " tick\t3\r", "key back"})
        drive.send(command);
    const Json events = drive.send("events");
    EXPECT_EQ(events["exited"], false);
    EXPECT_EQ(events["errors"], Json::array());
    EXPECT_EQ(events["opened"], Json::array());
    EXPECT_TRUE(events["traces"].is_array());

    const std::string dialog = drive.send("find LeaveUi")["objects"].at(0)["path"];
    const Point yes = drive.pressPoint(dialog + ".leave_ui.leaveui_yes");
    drive.send("down", yes);
    drive.send("up", yes);
    EXPECT_EQ(drive.send("events")["exited"], true);
    const std::string last = shot(drive);
    drive.send("tick 5");
    EXPECT_TRUE(shot(drive) == last);
    EXPECT_EQ(drive.finish().status, 0);
}

TEST(Drive, RefusesBadCommandsAndGoesOn) {
    Drive drive;
    // Besides unknown words and wrong argument counts, these try bytes that are not UTF-8, a count
    // too big for 32 bits, and nan and inf, which common number parsers accept.
    for (const char* command : {"",           "jump",       "\xff\xfe",   "tick",
                                "tick -1",    "tick 1.5",   "tick 1 2",   "tick 99999999999",
                                "down 1",     "move a b",   "move nan 1", "up 1 inf",
                                "up 1 2 3",   "key",        "key home",   "network maybe",
                                "get",        "find",       "shot",       "shot /no/such/folder/a.png",
                                "settle now", "events all", "activate it"}) {
        Json answer = drive.attempt(command);
        EXPECT_EQ(answer["ok"], false) << command;
        EXPECT_TRUE(answer["error"].is_string()) << command;
    }
    EXPECT_THAT(drive.attempt("down 1")["error"].get<std::string>(), HasSubstr("down X Y"));
    drive.send("tick 1");

    const Process::Ending ending = drive.finish();
    EXPECT_EQ(ending.status, 0);
    EXPECT_EQ(ending.output + ending.errors, "");
}

} // namespace
} // namespace brimlo
