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
    drive.send("shot " + file.string());
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

TEST(Drive, DescribesAndFindsObjects) {
    Drive drive;
    Json sponge = drive.get("root.sponge");
    for (const char* field : {"path", "name", "class", "frame", "frames", "shown", "alpha", "x", "y",
                              "origin", "bounds", "children", "point"})
        EXPECT_FALSE(sponge[field].is_null()) << field;
    EXPECT_EQ(drive.get("#0.sponge")["path"], "root.sponge");
    EXPECT_TRUE(drive.get("root.caption")["text"].is_string());
    for (const std::string path : {"root.nothing", "root.#999", "root.#-1", "root.caption.letter"})
        EXPECT_EQ(drive.get(path), nullptr) << path;

    sponge.erase("point");
    EXPECT_EQ(drive.send("find sponge")["objects"], Json::array({sponge}));
    EXPECT_EQ(drive.send("find " + sponge["class"].get<std::string>())["objects"], Json::array({sponge}));
    EXPECT_EQ(drive.send("find nothing")["objects"], Json::array());
}

TEST(Drive, DragsTheSpongeAndHearsItOnce) {
    Drive drive;
    const Json before = drive.get("root.sponge");
    const Point grip = drive.pressPoint("root.sponge");
    drive.send("down", grip);
    drive.send("move", grip + Point{-40, -30});
    EXPECT_NEAR(drive.get("root.sponge")["x"], before["x"].get<double>() - 40, 0.01);
    drive.send("up", grip + Point{-40, -90});
    EXPECT_NEAR(drive.get("root.sponge")["y"], before["y"].get<double>() - 90, 0.01);

    drive.send("tick 30");
    EXPECT_EQ(drive.get("root.sponge")["origin"], before["origin"]);
    EXPECT_EQ(drive.send("events")["sounds"], Json::array({"pop"}));
    EXPECT_EQ(drive.send("events")["sounds"], Json::array());
}

TEST(Drive, ShotsHaveTheScreenSizeAndRepeatWithTheSeed) {
    const auto scrubbed = [](const std::string& seed) {
        Drive drive({"--window", "640x480", "--seed", seed});
        const Point bicycle = drive.pressPoint("root.bicycle");
        drive.send("down", drive.pressPoint("root.sponge"));
        drive.send("move", bicycle);
        drive.send("tick 8");
        return shot(drive);
    };
    const std::string picture = scrubbed("7");
    EXPECT_EQ(decodeImage(picture)->width(), 640);
    EXPECT_EQ(decodeImage(picture)->height(), 480);
    EXPECT_TRUE(picture == scrubbed("7"));
    EXPECT_FALSE(picture == scrubbed("8"));
}

TEST(Drive, OnlyBackEndsTheGameWhichThenStandsStill) {
    Drive drive;
    for (const char* command : {"key menu", "key search", "key other", "deactivate", "activate",
                                "network off", "network on", "settle", "tick 0", " tick\t3\r"})
        drive.send(command);
    const Json events = drive.send("events");
    EXPECT_EQ(events["exited"], false);
    EXPECT_EQ(events["errors"], Json::array());
    EXPECT_EQ(events["opened"], Json::array());
    EXPECT_TRUE(events["traces"].is_array());

    drive.send("key back");
    EXPECT_EQ(drive.send("events")["exited"], true);
    const std::string last = shot(drive);
    drive.send("tick 5");
    EXPECT_TRUE(shot(drive) == last);
    EXPECT_EQ(drive.finish().status, 0);
}

TEST(Drive, RefusesBadCommandsAndGoesOn) {
    Drive drive;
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
