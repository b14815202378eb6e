/*
 * Plays the cross-promotion server for the game, along with its pictures and store pages. A
 * request to "index.php" names its route in the parameter "r"; `promotionServer()` checks route,
 * method, catalogue and required parameter in that order, then passes a `PromotionRequest` to the
 * handler from the table. The handlers choose the games to offer, and `PromotionAnswers` builds
 * most of the JSON. The catalogue is parsed anew for each request that needs it, so only the two
 * atomic counters carry over from one request to the next.
 */
#include "crosspromotion_routes.h"

#include "consent_routes.h"
#include "promotion_answers.h"
#include "sample_catalogue.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <ranges>
#include <set>

namespace brimlo::site {

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

constexpr const char* CATALOGUE = "crosspromotion/catalogue.json";
constexpr const char* STORE_PAGE = "crosspromotion/store.html";

constexpr const char* TEXT = "text/plain; charset=utf-8";
constexpr const char* HTML = "text/html; charset=utf-8";
constexpr const char* JSON = "application/json; charset=utf-8";
constexpr std::string_view FORM = "application/x-www-form-urlencoded";

constexpr int BAD_REQUEST = 400;
constexpr int NOT_FOUND = 404;
constexpr int WRONG_METHOD = 405;
constexpr int SERVER_FAULT = 500;

/// The request carries no installed games when the player's consent does not allow them to be read.
constexpr std::string_view NO_INSTALLED_GAMES = "null";

/// Each start-up answer gets the next id, so that the log ties every report to the start it came from.
std::atomic<int> lastMasterId = 0;
/// Every banner set starts one game further on, so that each placement shows other games first.
std::atomic<std::size_t> bannerTurns = 0;

void fail(httplib::Response& response, int status, const std::string& why) {
    response.status = status;
    response.set_content(why + '\n', TEXT);
}

/// One request to "index.php": its route and its parameters, decoded, in the order sent.
struct PromotionRequest {
    // The site and the catalogue are borrowed, so a request must not outlive the
    // `promotionServer()` call that builds it.
    const SiteContext& site;
    const SampleCatalogue& catalogue;
    std::string_view route;
    Pairs parameters;

    // The first parameter of that name wins. An absent parameter gives nullopt, while one sent as
    // "name=" gives an empty view. The view points into `parameters`.
    std::optional<std::string_view> value(std::string_view name) const {
        const auto found = std::ranges::find(parameters, name, &Pairs::value_type::first);
        if (found == parameters.end())
            return std::nullopt;
        return found->second;
    }

    /// The requesting game and the games it says are installed are never offered to it.
    OfferedGames offered() const {
        std::set<std::string, std::less<>> excluded{std::string(value("key").value_or(""))};
        // A request without the parameter is treated like one that says "null": only the
        // requesting game itself is excluded. "a,b" excludes the keys "a" and "b" as well.
        const std::string_view installed = value("installed_games").value_or(NO_INSTALLED_GAMES);
        if (installed != NO_INSTALLED_GAMES)
            for (const auto key : std::views::split(installed, ','))
                excluded.emplace(key.begin(), key.end());
        return catalogue.offered(excluded);
    }

    bool knownGame() const { return catalogue.accepts(value("key").value_or("")); }
    PromotionAnswers answers() const { return {catalogue, site.address}; }
};

void answerJson(httplib::Response& response, const nlohmann::json& answer) {
    response.set_content(answer.dump(), JSON);
}

/// A report is written to the log as one line, as the consent reports are, and answered "ok".
void logReport(const PromotionRequest& request, httplib::Response& response) {
    std::string line = "report " + std::string(request.route);
    for (const auto& [name, value] : request.parameters)
        line += ' ' + name + '=' + value;
    request.site.log.write(line);
    response.set_content("ok", TEXT);
}

void startUp(const PromotionRequest& request, httplib::Response& response) {
    // Refused before the counters are touched, so an unknown game uses up neither an id nor a
    // banner turn.
    if (!request.knownGame()) {
        answerJson(response, PromotionAnswers::refusal(0));
        return;
    }
    // The id is incremented before use and the turn after it, so the first start gets id 1 and
    // turn 0. Both are atomic because the HTTP library answers requests on several threads, and
    // two starts must not share an id.
    answerJson(response, request.answers().startUp(++lastMasterId, request.offered(), bannerTurns++));
}

// Draws on the same turn counter as `startUp()`: if a start took turn 4, the next banner set takes
// turn 5, whichever game asks.
void bannerSet(const PromotionRequest& request, httplib::Response& response) {
    if (!request.knownGame())
        answerJson(response, PromotionAnswers::refusal(0));
    else
        answerJson(response, request.answers().bannerSet(request.offered(), bannerTurns++));
}

void moreGamesSet(const PromotionRequest& request, httplib::Response& response) {
    if (!request.knownGame())
        answerJson(response, PromotionAnswers::refusal(0));
    else
        answerJson(response, request.answers().moreGamesSet(request.offered()));
}

/// After an impression the game is given the list again, with the game after the one it showed first.
void interstitialImpression(const PromotionRequest& request, httplib::Response& response) {
    // Logged before the key is checked, so impressions from unknown games are in the log too. The
    // "ok" body set there is replaced by the JSON below.
    logReport(request, response);
    if (!request.knownGame()) {
        answerJson(response, {{"result", "the game key is not known"}});
        return;
    }
    const OfferedGames games = request.offered();
    const std::string_view shown = request.value("game_id").value_or("");
    // Ids are compared as text, so a missing or non-numeric "game_id" simply matches no game and
    // needs no parsing.
    const auto found =
        std::ranges::find_if(games, [&](const auto* game) { return std::to_string(game->gameId) == shown; });
    // The index counts within the games offered to this requester, not within the catalogue. If
    // the third game was shown, `found` is at 2 and `next` is 3; an unknown id starts at 0. After
    // the last game `next` equals the size of the list, so `interstitials()` has to accept that
    // value.
    const std::size_t next = found == games.end() ? 0 : static_cast<std::size_t>(found - games.begin()) + 1;
    answerJson(response, {{"result", "ok"}, {"interstitials", request.answers().interstitials(games, next)}});
}

/// The keys of the catalogue's games that a removed package held, to be dropped from the installed list.
void packageRemove(const PromotionRequest& request, httplib::Response& response) {
    logReport(request, response);
    // Made an array from the start, so that a package without games is answered with an empty list
    // and not with null.
    auto keys = nlohmann::json::array();
    const std::string_view package = request.value("package_id").value_or("");
    // Runs through the whole catalogue without stopping at a match, as several games may carry the
    // same package id.
    for (const CatalogueGame& game : request.catalogue.games())
        if (game.packageId == package)
            keys.push_back(game.key);
    answerJson(response, {{"keys", std::move(keys)}});
}

struct PromotionRoute {
    std::string_view name;
    std::string_view method;
    /// The parameter without which the request means nothing; empty for none.
    std::string_view needs;
    // `logReport()` has this signature too, so a route that only records something can name it
    // directly.
    void (*answer)(const PromotionRequest&, httplib::Response&);
};

// Names and methods are matched exactly, including case. A handler that relies on a parameter
// should name it in `needs`; with an empty `needs` the request reaches the handler whatever it
// carries.
constexpr std::array PROMOTION_ROUTES{
    PromotionRoute{"getAuth/index", "GET", "key", startUp},
    PromotionRoute{"campaign/view", "GET", "key", bannerSet},
    PromotionRoute{"campaign/viewMoreapps", "GET", "key", moreGamesSet},
    PromotionRoute{"sendData/impression", "GET", "", logReport},
    PromotionRoute{"sendData/click", "POST", "", logReport},
    PromotionRoute{"sendData/moreappsImpression", "GET", "", logReport},
    PromotionRoute{"sendData/moreappsClick", "GET", "", logReport},
    PromotionRoute{"sendData/interstitialImpression", "GET", "key", interstitialImpression},
    PromotionRoute{"sendData/interstitialClick", "GET", "key", logReport},
    PromotionRoute{"sendData/packageRemove", "GET", "package_id", packageRemove},
};

std::string_view queryOf(const httplib::Request& request) {
    const std::string_view target = request.target;
    const std::size_t mark = target.find('?');
    return mark == std::string_view::npos ? std::string_view{} : target.substr(mark + 1);
}

/// The query's parameters after the route, then those of a form in the body (the banner click's).
Pairs parametersOf(const httplib::Request& request, Pairs query) {
    // Every "r" pair of the query is dropped, so the route does not show up among the logged
    // parameters. The pairs are moved out of `query`, which is this function's own copy.
    Pairs parameters;
    for (auto& pair : query)
        if (pair.first != "r")
            parameters.push_back(std::move(pair));
    // Matched as a prefix because the header may go on with a charset. The form's pairs come last,
    // so where query and body share a name, `value()` finds the query's.
    if (request.get_header_value("Content-Type").starts_with(FORM))
        std::ranges::move(queryPairs(request.body), std::back_inserter(parameters));
    return parameters;
}

// On nullopt the response already holds the 500 and its reason, so callers just return.
std::optional<SampleCatalogue> readCatalogue(const SiteContext& site, httplib::Response& response) {
    const auto text = site.content.read(CATALOGUE);
    if (!text) {
        site.log.write(std::string("missing page ") + CATALOGUE + " in " + site.content.folder().string());
        fail(response, SERVER_FAULT, std::string("the site has no ") + CATALOGUE);
        return std::nullopt;
    }
    // Covers text that is not JSON as well as fields that are missing or of the wrong type, if
    // `parse()` reads them with the JSON library's throwing calls. Other exceptions pass through.
    try {
        return SampleCatalogue::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        site.log.write(std::string("broken ") + CATALOGUE + ": " + error.what());
        fail(response, SERVER_FAULT, std::string("the site's ") + CATALOGUE + " is broken: " + error.what());
        return std::nullopt;
    }
}

void promotionServer(const SiteContext& site, const httplib::Request& request, httplib::Response& response) {
    // Kept in a variable because `asked` points into it. The pairs are moved away when the
    // `PromotionRequest` is built, so `asked` must not be used after that; the later failure
    // message takes the name from `route`.
    auto query = queryPairs(queryOf(request));
    const auto asked = std::ranges::find(query, "r", &Pairs::value_type::first);
    if (asked == query.end()) {
        fail(response, BAD_REQUEST, "no route: ask for index.php?r=ROUTE");
        return;
    }
    const auto route =
        std::ranges::find(PROMOTION_ROUTES, std::string_view(asked->second), &PromotionRoute::name);
    if (route == PROMOTION_ROUTES.end()) {
        fail(response, NOT_FOUND, "no route " + asked->second);
        return;
    }
    if (request.method != route->method) {
        // HTTP requires a 405 answer to list the allowed methods. A GET of "sendData/click", for
        // example, is told "POST".
        response.set_header("Allow", std::string(route->method));
        fail(response, WRONG_METHOD, asked->second + " takes " + std::string(route->method));
        return;
    }
    const auto catalogue = readCatalogue(site, response);
    if (!catalogue)
        return;
    const PromotionRequest promotion{site, *catalogue, route->name, parametersOf(request, std::move(query))};
    // Only presence is checked here: "key=" passes, and whether the key is known is left to the
    // handler.
    if (!route->needs.empty() && !promotion.value(route->needs)) {
        fail(response, BAD_REQUEST, std::string(route->name) + " needs " + std::string(route->needs));
        return;
    }
    route->answer(promotion, response);
}

/// Only plain names below the folder: no empty, hidden or parent parts, nothing outside the letters,
/// digits, '-', '_' and '.'.
bool isPlainPath(std::string_view path) {
    for (const auto part : std::views::split(path, '/')) {
        const std::string_view name(part.begin(), part.end());
        // The leading dot rules out "." and ".." as well as hidden names. "uploads/a.png" passes;
        // "uploads//a.png" fails on its empty middle part.
        if (name.empty() || name.front() == '.')
            return false;
        // The cast matters: `isalnum()` is undefined for negative values, which a plain char can
        // have for bytes above 127.
        if (!std::ranges::all_of(name, [](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
            }))
            return false;
    }
    return true;
}

// Endings are compared with case, so "A.PNG" gets the general binary type.
const char* typeOf(std::string_view name) {
    if (name.ends_with(".png"))
        return "image/png";
    if (name.ends_with(".jpg"))
        return "image/jpeg";
    if (name.ends_with(".json"))
        return JSON;
    return "application/octet-stream";
}

/// The part of the request's path below `folder`.
std::string_view below(const httplib::Request& request, std::string_view folder) {
    // The path must begin with `folder`; only its length is used, nothing is compared.
    // "/zentiq/images/uploads/a.png" gives "uploads/a.png", a view that is valid as long as the
    // request.
    return std::string_view(request.path).substr(folder.size());
}

// These two prefixes are repeated in `ROUTES` below and must stay equal to the paths there, or
// `below()` cuts names in the wrong place.
constexpr std::string_view IMAGES = "/zentiq/images/";
constexpr std::string_view STORE = "/zentiq/store/";
constexpr std::string_view PAGE_EXTENSION = ".html";

void picture(const SiteContext& site, const httplib::Request& request, httplib::Response& response) {
    const std::string_view name = below(request, IMAGES);
    // The name is checked before it becomes part of a content path. A refused name and a missing
    // picture get the same 404.
    const auto bytes = isPlainPath(name) ? site.content.read("images/" + std::string(name)) : std::nullopt;
    if (!bytes) {
        fail(response, NOT_FOUND, "no picture " + std::string(name));
        return;
    }
    response.set_content(*bytes, typeOf(name));
}

// Builds a new string in one pass, so the '&' of an entity just written is not escaped again. Both
// kinds of quote are covered, which lets the result stand inside a quoted attribute too.
std::string escapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

void replaceAll(std::string& text, std::string_view mark, std::string_view value) {
    // Goes on behind the inserted value, so a value containing the mark is not expanded again.
    // With a mark at 10 and a value of 4 characters, the search resumes at 14. The mark must not
    // be empty, since an empty one is found at every position.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

/// One page for every game: the store page's marks become the game's title, genre and icon.
void storePage(const SiteContext& site, const httplib::Request& request, httplib::Response& response) {
    std::string_view name = below(request, STORE);
    const auto catalogue = readCatalogue(site, response);
    if (!catalogue)
        return;
    // "chess.html" is looked up as the slug "chess"; a name without the extension matches no game.
    // The pointer comes from the local `catalogue`, which has to stay alive until the page is
    // filled in.
    const CatalogueGame* game = name.ends_with(PAGE_EXTENSION)
                                    ? catalogue->bySlug(name.substr(0, name.size() - PAGE_EXTENSION.size()))
                                    : nullptr;
    if (!game) {
        fail(response, NOT_FOUND, "no store page " + std::string(name));
        return;
    }
    auto page = site.content.read(STORE_PAGE);
    if (!page) {
        fail(response, SERVER_FAULT, std::string("the site has no ") + STORE_PAGE);
        return;
    }
    replaceAll(*page, "{title}", escapeHtml(game->title));
    replaceAll(*page, "{genre}", escapeHtml(game->genre));
    // Relative to the store page's own address, this leads to "/zentiq/images/uploads/", which
    // `picture()` serves from "images/uploads/" in the content.
    replaceAll(*page, "{icon}", "../images/uploads/" + iconPicture(*game));
    response.set_content(*page, HTML);
}

constexpr std::array ROUTES{
    Route{"/zentiq/index.php", promotionServer, false, true},
    Route{"/zentiq/images/", picture, true},
    Route{"/zentiq/store/", storePage, true},
};

} // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Route> crossPromotionRoutes() {
    return ROUTES;
}

} // namespace brimlo::site
