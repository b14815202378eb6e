// The local site as the game's cross-promotion server: its sample catalogue, the answers of every
// route over real HTTP, the reports in its log, and clear errors for requests it cannot answer.
#include "support/running_site.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>
#include <set>

namespace brimlo {
namespace {

using nlohmann::json;

// Climbs from this source file through tests/site and tests to the project folder, so moving the
// file to another depth breaks the path.
const std::filesystem::path SHIPPED_CONTENT =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "site" / "content";

// The server knows this key, but it belongs to none of the twelve sample games. A request with it
// is therefore offered all of them.
constexpr const char* GAME_KEY = "5a17c0e9d2b64f8103e7a9c5d4b2f6e1";
constexpr std::size_t SAMPLE_GAMES = 12;
constexpr std::size_t BANNER_GAMES = 5;
// Picture sets are compared with this as a whole, so a missing shape fails a test as much as an
// extra one.
const std::set<int> SCREEN_SHAPES{100, 112, 125, 133, 166};

// Expected values are read from the shipped catalogue instead of being copied here. The order of
// its games matters, since tests pick them by index.
json catalogueGames() {
    return json::parse(readFile(SHIPPED_CONTENT / "crosspromotion" / "catalogue.json")).at("games");
}

std::string sampleKey(std::size_t index) {
    return catalogueGames().at(index).at("key");
}

// The route name is itself a query parameter, so `parameters` must begin with "&".
std::string route(const std::string& name, const std::string& parameters = "") {
    return "/zentiq/index.php?r=" + name + parameters;
}

// `installed` is a comma-separated list of game keys. "null" and the empty text both stand for
// none.
std::string installedQuery(const std::string& key, const std::string& installed) {
    return "&key=" + key + "&install=false&instantiate=true&installed_games=" + installed + "&age=";
}

// Checks status and content type for each JSON answer. It returns a value, so it cannot use
// ASSERT, which needs a void function. Without an answer it returns null, and a caller's at() then
// throws and fails the test.
json getJson(const RunningSite& site, const std::string& target) {
    const auto answer = site.get(target);
    EXPECT_TRUE(answer) << target;
    if (!answer)
        return nullptr;
    EXPECT_EQ(answer->status, 200) << target << ": " << answer->body;
    EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json; charset=utf-8") << target;
    return json::parse(answer->body);
}

/// An address that the answers give must be the site's own, and must be served with `type`.
void expectServed(const RunningSite& site, const std::string& address, const std::string& type) {
    // Must stop here on a foreign address, because the next step cuts off the site's address by
    // its length.
    ASSERT_TRUE(address.starts_with(site.address())) << address;
    // The site's address ends in a slash, which the cut removes, so it is put back.
    const auto answer = site.get("/" + address.substr(site.address().size()));
    ASSERT_TRUE(answer) << address;
    EXPECT_EQ(answer->status, 200) << address;
    EXPECT_TRUE(answer->get_header_value("Content-Type").starts_with(type)) << address;
}

// A set drops order and duplicates. Comparing its size with the number of games therefore shows
// whether an id occurs twice.
std::set<int> gameIds(const json& games, const char* field) {
    std::set<int> ids;
    for (const auto& game : games)
        ids.insert(game.at(field).get<int>());
    return ids;
}

TEST(CrossPromotionCatalogue, HoldsTheTwelveSampleGamesEachWithItsOwnIdsKeyAndPictures) {
    // The catalogue and the sample pictures list the games in the same order, and the loop
    // compares them index by index.
    const json samples = json::parse(readFile(SHIPPED_CONTENT / "images" / "samples.json")).at("games");
    const json games = catalogueGames();
    ASSERT_EQ(games.size(), SAMPLE_GAMES);
    // Starts with the asking game's key, so a sample game that reused it would count as a
    // duplicate.
    std::set<std::string> keys{GAME_KEY}, packages;
    int featured = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const json& game = games[i];
        EXPECT_EQ(game.at("sample"), true);
        EXPECT_EQ(game.at("slug"), samples[i].at("slug"));
        EXPECT_EQ(game.at("title"), samples[i].at("title"));
        EXPECT_TRUE(std::regex_match(game.at("key").get<std::string>(), std::regex("[0-9a-f]{32}")));
        EXPECT_TRUE(std::regex_match(game.at("icon_last_update").get<std::string>(), std::regex("[0-9]+")));
        EXPECT_TRUE(keys.insert(game.at("key")).second) << "a key twice: " << game.at("key");
        EXPECT_TRUE(packages.insert(game.at("package_id")).second);
        featured += game.at("featured").get<int>() != 0;
        const std::string slug = game.at("slug");
        EXPECT_TRUE(
            std::filesystem::exists(SHIPPED_CONTENT / "images" / "uploads" / ("icon-" + slug + ".png")));
    }
    // Each of these ids must be unique among the twelve games, not merely present.
    for (const char* field : {"game_id", "campaign_id", "interstitial_creative_id"})
        EXPECT_EQ(gameIds(games, field).size(), SAMPLE_GAMES) << field;
    EXPECT_GE(featured, 2);
    EXPECT_LE(featured, 3);
}

TEST(CrossPromotionServer, StartUpOffersEveryGameButTheAskingOneAndThoseInstalled) {
    const RunningSite site;
    // In the third case the list also names the asking game's own key. That is not in the
    // catalogue, so only the other two are taken off: 12 - 2 = 10. In the fourth the asking game
    // is a sample itself and is not offered its own advert.
    const struct {
        std::string key;
        std::string installed;
        std::size_t offered;
    } cases[] = {
        {GAME_KEY, "null", SAMPLE_GAMES},
        {GAME_KEY, "", SAMPLE_GAMES},
        {GAME_KEY, std::string(GAME_KEY) + "," + sampleKey(0) + "," + sampleKey(4), SAMPLE_GAMES - 2},
        {sampleKey(3), "null", SAMPLE_GAMES - 1},
    };
    int lastMasterId = 0;
    for (const auto& c : cases) {
        const json answer = getJson(site, route("getAuth/index", installedQuery(c.key, c.installed)));
        EXPECT_EQ(answer.at("success"), true) << c.installed;
        // All cases ask the same running site, and each start-up must get a higher master id than
        // the one before.
        EXPECT_GT(answer.at("master_id").get<int>(), lastMasterId);
        lastMasterId = answer.at("master_id");

        // The expected games are worked out again from the catalogue. Keys have a fixed length of
        // 32 characters and are split by commas, so a plain text search finds whole keys.
        std::set<int> shown;
        for (const auto& game : catalogueGames())
            if (game.at("key") != c.key &&
                c.installed.find(game.at("key").get<std::string>()) == std::string::npos)
                shown.insert(game.at("game_id").get<int>());
        // Checks the test's own expectation against the table before the server's answer is held
        // against it.
        ASSERT_EQ(shown.size(), c.offered);
        EXPECT_EQ(answer.at("moreapps").at("total"), c.offered);
        EXPECT_EQ(gameIds(answer.at("moreapps").at("games"), "id_game"), shown);
        EXPECT_EQ(gameIds(answer.at("interstitials").at("games"), "game_id"), shown);
        EXPECT_EQ(answer.at("banners").at("total"), BANNER_GAMES);
        // Which five games the banners show is left open, but none may be the asking game or an
        // installed one.
        for (const int id : gameIds(answer.at("banners").at("games"), "game_id"))
            EXPECT_TRUE(shown.contains(id)) << id;
    }
}

TEST(CrossPromotionServer, StartUpNamesOnlyPicturesAndPagesThatTheSiteServes) {
    const RunningSite site;
    const json answer = getJson(site, route("getAuth/index", installedQuery(GAME_KEY, "null")));
    // Backgrounds and banner icons come as bare file names to be joined to this folder. The other
    // lists give complete addresses.
    const std::string uploads = site.address() + "zentiq/images/uploads/";
    for (const char* background : {"image_h", "image_v"})
        expectServed(site, uploads + answer.at(background).get<std::string>(), "image/png");
    for (const auto& game : answer.at("banners").at("games"))
        expectServed(site, uploads + game.at("icon").get<std::string>(), "image/png");

    for (const auto& game : answer.at("moreapps").at("games")) {
        expectServed(site, game.at("icon_url"), "image/png");
        expectServed(site, game.at("market_url"), "text/html");
        EXPECT_TRUE(game.at("icon_last_update").is_string());
    }
    const json& interstitials = answer.at("interstitials");
    for (const auto& game : interstitials.at("games")) {
        // Collects the shapes of one game's pictures, since each game needs its own full set.
        std::set<int> shapes;
        for (const auto& creative : game.at("creative_set")) {
            shapes.insert(creative.at("ratio").get<int>());
            expectServed(site, creative.at("creative_url"), "image/jpeg");
        }
        EXPECT_EQ(shapes, SCREEN_SHAPES);
    }
    const json& layout = interstitials.at("frame_template");
    for (const char* pictures : {"pic_frame", "pic_btn_close"}) {
        std::set<int> shapes;
        for (const auto& address : layout.at(pictures)) {
            // The game reads the shape a picture suits from the three digits before its extension.
            const std::string text = address;
            ASSERT_TRUE(std::regex_search(text, std::regex(R"([0-9]{3}\.[a-z]{3}$)"))) << text;
            // The last seven characters of a name ending in 125.png are "125.png", and their first
            // three give 125. The pattern above makes sure that the cut falls on digits.
            shapes.insert(std::stoi(text.substr(text.size() - 7, 3)));
            expectServed(site, text, "image/png");
        }
        EXPECT_EQ(shapes, SCREEN_SHAPES) << pictures;
    }
    const json& title = layout.at("additional_elements").at(0);
    EXPECT_EQ(title.at("type"), "txt");
    EXPECT_EQ(title.at("text"), "Cupcake Corner"); // the title of the game shown first
}

TEST(CrossPromotionServer, RefusesAKeyItDoesNotKnow) {
    const RunningSite site;
    const std::string unknown = "00000000000000000000000000000000";
    // An unknown key is refused in the body and not by the status: getJson() still expects 200.
    const json startUp = getJson(site, route("getAuth/index", installedQuery(unknown, "null")));
    EXPECT_EQ(startUp.at("success"), false);
    EXPECT_FALSE(startUp.contains("moreapps"));
    // The game refuses a set without games.
    for (const char* name : {"campaign/view", "campaign/viewMoreapps"})
        EXPECT_FALSE(getJson(site, route(name, installedQuery(unknown, "null"))).contains("games")) << name;
}

TEST(CrossPromotionServer, StartsEachBannerSetOneGameFurtherOn) {
    const RunningSite site;
    const std::string query = installedQuery(GAME_KEY, "null");
    // Null on the first pass, when there is no earlier set to compare with.
    json last;
    for (int call = 0; call < 3; ++call) {
        const json set = getJson(site, route("campaign/view", query));
        ASSERT_EQ(set.at("total"), BANNER_GAMES);
        ASSERT_EQ(set.at("games").size(), BANNER_GAMES);
        if (!last.is_null()) {
            // The second game of one set leads the next, so three calls show two shifts of one.
            EXPECT_EQ(set.at("games").at(0), last.at("games").at(1));
        }
        last = set;
    }
}

TEST(CrossPromotionServer, ListsTheMoreGamesByPriorityWithTheFeaturedOnesMarked) {
    const RunningSite site;
    const json set = getJson(site, route("campaign/viewMoreapps", installedQuery(GAME_KEY, "null")));
    const json& games = set.at("games");
    ASSERT_EQ(set.at("total"), SAMPLE_GAMES);
    // Highest priority first. Games of equal priority may stand in either order.
    EXPECT_TRUE(std::ranges::is_sorted(games, std::greater{},
                                       [](const json& g) { return g.at("priority").get<int>(); }));
    const auto featured = std::ranges::count_if(games, [](const json& g) { return g.at("featured") != 0; });
    EXPECT_GE(featured, 2);
    // The numbers must arrive as JSON integers and not as text. The first game stands for the
    // rest.
    for (const char* field : {"campaign_id", "id_game", "priority", "featured"})
        EXPECT_TRUE(games.at(0).at(field).is_number_integer()) << field;
}

TEST(CrossPromotionServer, AnswersAnInterstitialImpressionWithTheNextGameFirst) {
    const RunningSite site;
    const json order = getJson(site, route("getAuth/index", installedQuery(GAME_KEY, "null")))
                           .at("interstitials")
                           .at("games");
    ASSERT_EQ(order.size(), SAMPLE_GAMES);
    // The first and the last game of the order. After the last the choice wraps round: (11 + 1) %
    // 12 = 0.
    for (const std::size_t shown : {std::size_t{0}, SAMPLE_GAMES - 1}) {
        const std::string gameId = std::to_string(order[shown].at("game_id").get<int>());
        const json answer =
            getJson(site, route("sendData/interstitialImpression",
                                "&id_campaign=1&master_id=1&interstitial_creative_id=1&game_id=" + gameId +
                                    "&key=" + GAME_KEY + "&age=&installed_games=null"));
        EXPECT_EQ(answer.at("result"), "ok");
        const json& next = order[(shown + 1) % SAMPLE_GAMES];
        EXPECT_EQ(answer.at("interstitials").at("games").at(0).at("game_id"), next.at("game_id"));
        // The title is looked up at the same place in the catalogue, so this also holds the
        // interstitial order to the catalogue's order.
        EXPECT_EQ(answer.at("interstitials").at("frame_template").at("additional_elements").at(0).at("text"),
                  catalogueGames().at((shown + 1) % SAMPLE_GAMES).at("title"));
    }
}

// A report's log line is the route name followed by the decoded fields in the order sent: %2C
// becomes a comma and d%201 becomes "d 1". Query fields and form fields are written alike, and an
// empty value keeps its name and equals sign.
TEST(CrossPromotionServer, LogsEveryReportOnOneLineDecodedAndInOrder) {
    RunningSite site;
    const struct {
        std::string target;
        std::string form; ///< a POST body when not empty
        std::string line;
    } cases[] = {
        {route("sendData/impression", "&id_campaigns=2101_101%2C2102_102&master_id=3&device_id=d1"), "",
         "report sendData/impression id_campaigns=2101_101,2102_102 master_id=3 device_id=d1"},
        {route("sendData/click") + "&", "id_game=101&device_id=d%201&creative_id=2101&master_id=3",
         "report sendData/click id_game=101 device_id=d 1 creative_id=2101 master_id=3"},
        {route("sendData/moreappsImpression", "&id_campaigns=&master_id=0"), "",
         "report sendData/moreappsImpression id_campaigns= master_id=0"},
        {route("sendData/moreappsClick", "&id_campaign=2105&game_id=105&master_id=2"), "",
         "report sendData/moreappsClick id_campaign=2105 game_id=105 master_id=2"},
        {route("sendData/interstitialClick",
               std::string("&id_campaign=2101&master_id=2&interstitial_creative_id=3101&game_id=101&key=") +
                   GAME_KEY),
         "",
         std::string(
             "report sendData/interstitialClick id_campaign=2101 master_id=2 interstitial_creative_id=3101 "
             "game_id=101 key=") +
             GAME_KEY},
    };
    // A client of its own, because one of the reports must be sent as a POST.
    httplib::Client client("127.0.0.1", site.port());
    for (const auto& c : cases) {
        const auto answer = c.form.empty()
                                ? client.Get(c.target)
                                : client.Post(c.target, c.form, "application/x-www-form-urlencoded");
        ASSERT_TRUE(answer) << c.target;
        EXPECT_EQ(answer->status, 200) << c.target;
        EXPECT_EQ(answer->body, "ok") << c.target;
        // The newline belongs to the search, so a field added at the end of the line makes the
        // test fail.
        EXPECT_NE(site.log().find(c.line + "\n"), std::string::npos) << site.log();
    }
}

TEST(CrossPromotionServer, NamesTheKeysThatARemovedPackageHeld) {
    const RunningSite site;
    const json game = catalogueGames().at(2);
    const json known = getJson(
        site, route("sendData/packageRemove", "&package_id=" + game.at("package_id").get<std::string>()));
    // The answer is a list even for one key, and an unknown package gets an empty list instead of
    // an error.
    EXPECT_EQ(known.at("keys"), json::array({game.at("key")}));
    EXPECT_EQ(getJson(site, route("sendData/packageRemove", "&package_id=org.example.none")).at("keys"),
              json::array());
}

TEST(CrossPromotionServer, AnswersRequestsItCannotServeWithAClearStatus) {
    const RunningSite site;
    // A missing parameter or route name gives 400, an unknown route, page or picture 404, and the
    // wrong method 405, whether GET or POST was needed. Two picture requests name files that exist
    // in the content folder or could, by an encoded ".." or a leading dot, and get 404 as well.
    const struct {
        std::string method;
        std::string target;
        int status;
    } cases[] = {
        {"GET", "/zentiq/index.php", 400},
        {"GET", "/zentiq/index.php?key=x", 400},
        {"GET", route("getAuth/index"), 400},
        {"GET", route("campaign/view", "&installed_games=null"), 400},
        {"GET", route("sendData/interstitialImpression", "&game_id=101"), 400},
        {"GET", route("sendData/packageRemove"), 400},
        {"GET", route("campaign/nothing", std::string("&key=") + GAME_KEY), 404},
        {"GET", route("sendData/click", "&id_game=101"), 405},
        {"POST", route("getAuth/index", std::string("&key=") + GAME_KEY), 405},
        {"GET", "/zentiq/images/uploads/icon-nothing.png", 404},
        {"GET", "/zentiq/images/%2e%2e/crosspromotion/catalogue.json", 404},
        {"GET", "/zentiq/images/uploads/.hidden", 404},
        {"GET", "/zentiq/store/nothing.html", 404},
        {"GET", "/zentiq/store/cupcake-bakery", 404},
    };
    httplib::Client client("127.0.0.1", site.port());
    for (const auto& c : cases) {
        const auto answer =
            c.method == "GET" ? client.Get(c.target) : client.Post(c.target, "x=1", "text/plain");
        ASSERT_TRUE(answer) << c.method << ' ' << c.target;
        EXPECT_EQ(answer->status, c.status) << c.method << ' ' << c.target;
        // An error must also carry some text, not just its number.
        EXPECT_FALSE(answer->body.empty()) << c.target;
    }
    const auto wrongMethod = client.Get(route("sendData/click"));
    ASSERT_TRUE(wrongMethod);
    // HTTP asks a 405 answer to name the methods that the address does accept.
    EXPECT_EQ(wrongMethod->get_header_value("Allow"), "POST");
    EXPECT_TRUE(site.get(route("getAuth/index", installedQuery(GAME_KEY, "null")))); // still serving
}

TEST(CrossPromotionServer, ServesAFriendlyStorePageThatSaysItIsASample) {
    const RunningSite site;
    const auto page = site.get("/zentiq/store/dolls-house.html");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    // The apostrophe of the title must arrive as an HTML entity, so the title is escaped when it
    // is put into the page.
    EXPECT_NE(page->body.find("<h1>Dolly&#39;s Little House</h1>"), std::string::npos);
    EXPECT_NE(page->body.find("sample game, made up for the local site"), std::string::npos);
    // These placeholders belong to the page's template. One left in the page would mean that it
    // was not filled in.
    for (const char* mark : {"{title}", "{genre}", "{icon}"})
        EXPECT_EQ(page->body.find(mark), std::string::npos) << mark;
}

TEST(CrossPromotionServer, SaysWhenItsContentFolderHasNoCatalogue) {
    // Declared before the site, so the folder is removed only after the site has been destroyed.
    const TempDir empty;
    const RunningSite site({"--content", empty.path().string()});
    const auto answer = site.get(route("getAuth/index", std::string("&key=") + GAME_KEY));
    ASSERT_TRUE(answer);
    // The site starts without its catalogue and reports the lack when asked, naming the file it
    // needs.
    EXPECT_EQ(answer->status, 500);
    EXPECT_NE(answer->body.find("catalogue.json"), std::string::npos);
}

} // namespace
} // namespace brimlo
