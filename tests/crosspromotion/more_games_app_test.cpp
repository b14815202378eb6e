/*
 * Feeds prepared server answers to the games list and checks three results together: the records
 * held in memory for the page, the cache files under torvane/moreApps, and the icon downloads. The
 * fixture builds a list with make(), and restart() stands for a new start of the program that
 * finds the same files, so a cache test runs a first session, restarts and calls make() again.
 * Frames pass only when a test ticks, which makes icon reads, downloads and retries countable in
 * frames. Tests that need pictures start a loopback server and name it with useSite() before the
 * list is made.
 */
#include "crosspromotion/more_games_app.h"

#include "crosspromotion/answer_fields.h"
#include "crosspromotion/zen_tiq.h"
#include "privacy/advert_consent.h"
#include "runtime/render/bitmap_data.h"
#include "runtime/render/image_codec.h"
#include "runtime/services/requests.h"
#include "support/loopback_server.h"
#include "support/more_games_fixture.h"
#include "support/test_run.h"
#include "support/wait_until.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::ElementsAre;

// Equal dates and an empty new date both give false, so an icon is replaced only on a digit that
// is truly greater. In the case with separators, the dash and the x both count as 0 and tie, and
// the last digit, 2 against 1, decides.
TEST(IconDate, IsComparedDigitByDigitOverTheNewDatesLength) {
    struct Case {
        std::string_view newer, older;
        bool isNew;
    };
    for (const auto& [newer, older, isNew] : {
             Case{"2024010223", "2024010109", true}, // the day decides before the hour
             Case{"2024010109", "2024010223", false},
             Case{"2024", "20240101", false},        // a shorter new date is compared over its own length
             Case{"20240102", "2024", true},         // positions past the old date count as 0
             Case{"2024-01-02", "2024x01x01", true}, // what is no digit counts as 0
             Case{"20240101", "20240101", false},
             Case{"", "1", false},
         }) {
        EXPECT_EQ(isNewVersion(newer, older), isNew) << newer << " over " << older;
    }
}

TEST(GameRecord, TakesTheDataFieldsByNameAndDefaultsWhatHasTheWrongType) {
    using Info = MoreGamesApp::GameInfo;
    const Info read = Info::fromJson(Json::parse(R"({"campaign_id": "12", "id_game": 7.0, "title": "Farm",
        "icon_url": "http://a/i.png", "icon_last_update": 2024, "market_url": ["x"], "featured": true,
        "priority": {}, "icon_loaded": 1, "icon_load_try": 9})"));
    // The text "12" and the number 7.0 both read as integers, so the key has no quotes or decimal
    // part. The same two numbers name the record's cache folder, as in 1/10 for the key 1_10.
    EXPECT_EQ(read.key(), "12_7");
    EXPECT_EQ(read.title, "Farm");
    EXPECT_EQ(read.icon_last_update, "2024");
    EXPECT_EQ(read.market_url, "");
    EXPECT_EQ(read.featured, 1);
    EXPECT_EQ(read.priority, 0);
    EXPECT_FALSE(read.icon_loaded) << "only a true Boolean counts";
    EXPECT_EQ(read.icon_load_try, 0) << "the counters start again";

    // The flag is set on a copy to show that toJson() writes a real Boolean, the one form that
    // fromJson() accepts for it.
    Info kept = read;
    kept.icon_loaded = true;
    const Json written = kept.toJson();
    // The count includes icon_bmp, which is written as null, so adding or dropping a field in
    // toJson() has to be matched here.
    EXPECT_EQ(written.size(), 12u);
    EXPECT_TRUE(written.at("icon_bmp").is_null());
    const Info back = Info::fromJson(written);
    EXPECT_TRUE(back.icon_loaded);
    EXPECT_EQ(back.key(), "12_7");
    EXPECT_EQ(back.icon_url, "http://a/i.png");
    // Input that is no object gives a record of defaults instead of an error, with 0 for both ids.
    EXPECT_EQ(Info::fromJson(Json("not an object")).key(), "0_0");
}

struct MoreGamesListTest : MoreGamesFixture {};

TEST_F(MoreGamesListTest, StartsDisabledWithNeitherCacheNorAnswer) {
    MoreGamesApp& list = make();
    EXPECT_FALSE(ZenTiq::moreGamesEnable());
    EXPECT_EQ(list.getGameInfo(0), nullptr);
    EXPECT_FALSE(list.hide());
}

TEST_F(MoreGamesListTest, KeepsTheServersOrderOnDiskAndAppendsNewKeysToThePage) {
    MoreGamesApp& list = make();
    // Campaign 3 comes before campaign 1 on purpose: a list sorted by key would show up in the
    // file at once.
    list.newGamesListFromServer(answer({game(3, 30), game(1, 10)}));
    EXPECT_EQ(listFile(), "3_30,1_10");
    // The file is replaced by the latest answer, while the page merges it: 1_10 stays second,
    // where it already was, and 2_20 goes to the end although the server sent it first.
    list.newGamesListFromServer(answer({game(2, 20), game(1, 10)}));
    EXPECT_EQ(listFile(), "2_20,1_10");
    EXPECT_THAT(titles(list), ElementsAre("game 3_30", "game 1_10", "game 2_20"))
        << "a key the server dropped keeps its place for the run";
    // Three records hold the indexes 0 to 2, so 3 is the first one past the end. Callers get null
    // for it, as they do for a negative index.
    EXPECT_EQ(list.getGameInfo(3), nullptr);
    EXPECT_EQ(list.getGameInfo(-1), nullptr);
}

TEST_F(MoreGamesListTest, ManyAnswersOfOtherGamesFillThePageOnlyUpToItsCap) {
    MoreGamesApp& list = make();
    for (int answerIndex = 0; answerIndex < 5; ++answerIndex) {
        Json others = Json::array();
        // The campaign number differs in each answer, so no key repeats and every answer brings
        // MOST_GAMES new games. The first answer alone fills the page.
        for (int index = 0; index < int(MOST_GAMES); ++index)
            others.push_back(game(answerIndex + 1, index));
        list.newGamesListFromServer(answer(others));
    }
    const std::vector<std::string> page = titles(list);
    ASSERT_EQ(page.size(), MOST_GAMES);
    EXPECT_EQ(page.front(), "game 1_0") << "the first games keep their places";
    EXPECT_EQ(page.back(), "game 1_" + std::to_string(MOST_GAMES - 1));
    EXPECT_EQ(listFile().substr(0, 4), "5_0,") << "the cache holds the latest list";
}

TEST_F(MoreGamesListTest, AGameSentAgainChangesOnlyWithANewerIconOrAnotherBadge) {
    MoreGamesApp& list = make();
    // The three resends that follow keep the key 1_10 and vary only title and date, so the title
    // shows whether the stored record was replaced as a whole or left alone.
    list.newGamesListFromServer(answer({game(1, 10, "Old", "20240101")}));
    list.newGamesListFromServer(answer({game(1, 10, "Renamed", "20240101")}));
    EXPECT_EQ(list.getGameInfo(0)->title, "Old");
    // Compared over its four digits, 2023 loses to 2024 at the last one.
    list.newGamesListFromServer(answer({game(1, 10, "Renamed", "2023")}));
    EXPECT_EQ(list.getGameInfo(0)->title, "Old") << "an older date is no new icon";
    list.newGamesListFromServer(answer({game(1, 10, "Newer", "20240102")}));
    EXPECT_EQ(list.getGameInfo(0)->title, "Newer");
    EXPECT_FALSE(list.getGameInfo(0)->icon_loaded) << "the new icon is to be downloaded";
    // The date equals the stored one here, so the changed badge is the only thing that can bring
    // the new title in.
    Json badge = game(1, 10, "Badge", "20240102");
    badge["featured"] = 1;
    list.newGamesListFromServer(answer({badge}));
    EXPECT_EQ(list.getGameInfo(0)->title, "Badge");
}

TEST_F(MoreGamesListTest, AnEmptyListEmptiesTheFileButNotThePageOfThisRun) {
    {
        MoreGamesApp& list = make();
        list.newGamesListFromServer(answer({game(1, 10)}));
        list.newGamesListFromServer(answer(Json::array(), 0));
        // The length is given because a string built from the bare literal would end at its first
        // zero byte and compare as empty. An emptied list is thus a file of two zero bytes, not a
        // missing file.
        EXPECT_EQ(*run().files.read(Folder::Documents, "torvane/moreApps/list_key.jsn"),
                  std::string("\0\0", 2));
        EXPECT_NE(list.getGameInfo(0), nullptr);
    }
    // The block above ends the reference to the first list, so nothing can use it across the
    // restart.
    restart();
    EXPECT_EQ(make().getGameInfo(0), nullptr);
    EXPECT_FALSE(ZenTiq::moreGamesEnable());
}

TEST_F(MoreGamesListTest, MalformedAnswersAreCutToWhatIsThere) {
    MoreGamesApp& list = make();
    // None of these carries an array of games. Unlike a real empty list, which rewrites the key
    // file, they must leave no file behind.
    for (const char* text : {R"(null)", R"([])", R"({"total": 2})", R"({"total": 2, "games": {}})",
                             R"({"total": "x", "games": 5})"}) {
        list.newGamesListFromServer(Json::parse(text));
    }
    EXPECT_EQ(list.getGameInfo(0), nullptr);
    EXPECT_FALSE(run().files.exists(Folder::Documents, "torvane/moreApps/list_key.jsn"));

    // The total of 99 passed below is larger than the array, so the entries present set the limit.
    // A number, a text and an empty object are dropped rather than listed as 0_0, and the second
    // 1_10 is dropped as a repeat.
    Json games = Json::array({game(1, 10), 5, "text", Json::object(), game(1, 10)});
    // Ids become folder names in the cache, so an id that is no integer must be refused before a
    // path is built from it.
    games.push_back(Json{{"campaign_id", "../.."}, {"id_game", 3}, {"title", "escapes"}});
    // A whole number, but more than a 32-bit integer can hold, so it cannot become a key either.
    games.push_back(Json{{"campaign_id", 1.5e12}, {"id_game", 3}});
    games.push_back(game(2, 20));
    list.newGamesListFromServer(answer(games, 99));
    EXPECT_EQ(listFile(), "1_10,2_20") << "no repeats, and only keys of two integers";

    list.newGamesListFromServer(answer({game(4, 40), game(5, 50)}, 1));
    EXPECT_EQ(listFile(), "4_40") << "entries past the total are not taken";
    // A negative total counts as zero and gives an empty list, even though the array holds a game.
    list.newGamesListFromServer(answer({game(6, 60)}, -3));
    EXPECT_EQ(listFile(), "");
}

TEST_F(MoreGamesListTest, WithoutTheStorageRightNothingIsReadOrWritten) {
    {
        MoreGamesApp& list = make();
        list.newGamesListFromServer(answer({game(1, 10)}));
    }
    // The argument withdraws the storage right while the file of the first session stays on disk.
    // The list must ignore that file at the start, and the answer for 2_20 must not overwrite it,
    // so it still reads 1_10.
    restart(false);
    MoreGamesApp& list = make();
    EXPECT_EQ(list.getGameInfo(0), nullptr);
    list.newGamesListFromServer(answer({game(2, 20)}));
    EXPECT_EQ(listFile(), "1_10");
    EXPECT_NE(list.getGameInfo(0), nullptr) << "the list fills from the server alone";
}

/// Each icon address answers with a small picture of its own width, counting the requests it gets.
struct IconServer {
    std::string iconUrl(int width) const { return server.url("/icon/" + std::to_string(width)); }

    // Both values are atomic because the handler runs on the server's threads while the test reads
    // or sets them. They are declared before the server so that they exist before it starts and
    // outlive it when the struct is destroyed.
    std::atomic<int> requests = 0;
    std::atomic<bool> answers = true;
    LoopbackServer server{[this](httplib::Server& http) {
        http.Get(R"(/icon/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
            // Counted before the check below, so a request answered with 404 counts too.
            ++requests;
            if (!answers) {
                response.status = 404;
                return;
            }
            const BitmapData picture(std::stoi(request.matches[1]), 4, false, 0xFF336699);
            response.set_content(encodePng(picture), "image/png");
        });
    }};
};

TEST_F(MoreGamesListTest, DownloadedIconsAreKeptAndReadBackOnTheNextStart) {
    IconServer icons;
    useSite(icons.server.url("/"));
    {
        MoreGamesApp& list = make();
        list.newGamesListFromServer(
            answer({game(1, 10, "A", "1", icons.iconUrl(5)), game(2, 20, "B", "1", icons.iconUrl(6))}));
        // Both icons have to arrive before the restart, since the second session is expected to
        // find both on disk.
        ASSERT_TRUE(tickUntil([&] { return list.getGameInfo(1)->icon_bmp != nullptr; }));
        ASSERT_TRUE(tickUntil([&] { return list.getGameInfo(0)->icon_bmp != nullptr; }));
        EXPECT_EQ(list.getGameInfo(0)->icon_bmp->width(), 5);
        const auto info = parseJson(textFile("1/10/info.jsn"));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->at("icon_loaded"), true);
        // A PNG file starts with the byte 0x89 followed by these three letters, so the check skips
        // one byte.
        EXPECT_EQ(run().files.read(Folder::Documents, "torvane/moreApps/2/20/ico.ibm")->substr(1, 3), "PNG");
    }
    restart();
    // From here on a download could only fail, so an icon that appears must come from its file.
    // The unchanged request count shows that none was even tried.
    icons.answers = false;
    const int before = icons.requests;
    MoreGamesApp& list = make();
    EXPECT_TRUE(ZenTiq::moreGamesEnable());
    EXPECT_THAT(titles(list), ElementsAre("A", "B"));
    run().tick(2);
    ASSERT_NE(list.getGameInfo(1)->icon_bmp, nullptr) << "read from its file on a later frame";
    EXPECT_EQ(list.getGameInfo(1)->icon_bmp->width(), 6);
    EXPECT_EQ(icons.requests, before);
}

TEST_F(MoreGamesListTest, AWideIconIsKeptAndCachedNoLargerThanARowCouldShowIt) {
    IconServer icons;
    useSite(icons.server.url("/"));
    MoreGamesApp& list = make();
    list.newGamesListFromServer(answer({game(1, 10, "A", "1", icons.iconUrl(4096))}));
    ASSERT_TRUE(tickUntil([&] { return list.getGameInfo(0)->icon_bmp != nullptr; }));
    EXPECT_EQ(list.getGameInfo(0)->icon_bmp->width(), 256);
    // The cached file is decoded as well, to show that the reduced picture was stored and not the
    // 4096 wide answer.
    const auto cached = run().files.read(Folder::Documents, "torvane/moreApps/1/10/ico.ibm");
    ASSERT_TRUE(cached);
    EXPECT_EQ(decodeImage(*cached)->width(), 256);
}

TEST_F(MoreGamesListTest, BrokenCacheFilesCountAsMissing) {
    IconServer icons;
    useSite(icons.server.url("/"));
    {
        MoreGamesApp& list = make();
        list.newGamesListFromServer(
            answer({game(1, 10, "A", "1", icons.iconUrl(5)), game(2, 20, "B", "1", icons.iconUrl(6)),
                    game(3, 30, "C", "1", icons.iconUrl(7))}));
        ASSERT_TRUE(tickUntil([&] { return list.getGameInfo(0)->icon_bmp != nullptr; }));
    }
    // Three kinds of damage: game 2 has a record that is no JSON, game 3 has valid JSON whose key
    // 9_9 does not match its folder 3/30, and game 1 keeps a good record beside an icon that only
    // begins like a PNG. The first two games vanish from the list, while game 1 stays and loses
    // just its icon.
    writeTextFile("2/20/info.jsn", "{not json");
    writeTextFile("3/30/info.jsn", R"({"campaign_id": 9, "id_game": 9, "icon_loaded": true})");
    run().files.write(Folder::Documents, "torvane/moreApps/1/10/ico.ibm", "\x89PNG broken");
    restart();
    MoreGamesApp& list = make();
    EXPECT_THAT(titles(list), ElementsAre("A"));
    run().tick(2);
    EXPECT_FALSE(list.getGameInfo(0)->icon_loaded) << "an icon that cannot be decoded goes to the queue";
    // With the flag cleared the game is queued like a new one, and the server's picture, 5 wide,
    // takes the place of the broken file.
    ASSERT_TRUE(tickUntil([&] { return list.getGameInfo(0)->icon_bmp != nullptr; }));
    EXPECT_EQ(list.getGameInfo(0)->icon_bmp->width(), 5);
}

TEST_F(MoreGamesListTest, WhatLiesOutOfRangeInTheCacheCountsAsMissing) {
    IconServer icons;
    useSite(icons.server.url("/"));
    std::string keys;
    // 150 records are written, all of them named in the key file, to pass the hundred that a list
    // keeps.
    for (int id = 0; id < 150; ++id) {
        const Json record = game(1, id, "G");
        writeTextFile("1/" + std::to_string(id) + "/info.jsn", toJsonText(record));
        keys += (keys.empty() ? "" : ",") + ("1_" + std::to_string(id));
    }
    writeTextFile("list_key.jsn", keys);
    // The campaign 1e20 fits no integer, so the record in folder 1/1 counts as missing.
    Json outOfRange = game(1, 0);
    outOfRange["campaign_id"] = 1e20;
    writeTextFile("1/1/info.jsn", toJsonText(outOfRange));
    Json withIcon = game(1, 0, "G", "1", icons.iconUrl(5));
    withIcon["icon_loaded"] = true;
    writeTextFile("1/0/info.jsn", toJsonText(withIcon));
    // 17 << 20 is 17,825,792 bytes, or 17 MiB. The record claims a loaded icon, so the size of the
    // file is what sends the game back to the download queue.
    run().files.write(Folder::Documents, "torvane/moreApps/1/0/ico.ibm", std::string(17 << 20, '\x89'));
    restart();
    MoreGamesApp& list = make();
    EXPECT_EQ(titles(list).size(), 100u) << "the games kept from a list";
    EXPECT_NE(list.getGameInfo(1)->id_game, 1);
    ASSERT_TRUE(tickUntil([&] { return list.getGameInfo(0)->icon_bmp != nullptr; }));
    EXPECT_EQ(icons.requests, 1) << "a file larger than any answer is no cached icon";
}

TEST_F(MoreGamesListTest, IconDownloadsAreSpreadOutAndRetriedWithGrowingGaps) {
    MoreGamesApp& list = make();
    // Never fetched: the loader fails at once, so each try shows in the counters alone.
    list.newGamesListFromServer(answer(
        {game(1, 10, "A", "1", "file:///etc/passwd"), game(2, 20, "B", "1", "ftp://example/icon.png")}));
    std::vector<int> firstTries, secondTries;
    for (int frame = 1; frame <= 200; ++frame) {
        run().tick();
        for (int index : {0, 1}) {
            const auto* record = list.getGameInfo(index);
            // Comparing the size with the index records each game once and in order: game 0 while
            // the vector is empty, then game 1 once it holds one entry.
            if (record->icon_load_try == 1 && int(firstTries.size()) == index)
                firstTries.push_back(frame);
        }
        // Follows game 0 alone: the first entry is the frame of its second try, the next that of
        // its third. The size checks keep later frames with the same counter from adding more.
        if (list.getGameInfo(0)->icon_load_try == 2 && secondTries.empty())
            secondTries.push_back(frame);
        if (list.getGameInfo(0)->icon_load_try == 3 && secondTries.size() == 1)
            secondTries.push_back(frame);
    }
    EXPECT_THAT(firstTries, ElementsAre(30, 45)) << "the k-th queued waits (1 + k) x 15 frames";
    // Traced for game 0: the first try at frame 30, the next 30 frames later at 60, the third 60
    // frames later at 120. The 200 frames of the loop cover all three.
    EXPECT_THAT(secondTries, ElementsAre(60, 120)) << "then 30, 60 and so on more";
}

} // namespace
} // namespace brimlo
