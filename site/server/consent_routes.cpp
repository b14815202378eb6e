/*
 * Serves the pages of the consent flow out of the site's content, each request asking
 * `site.content` for its page by name. A constant table ties paths to handlers, and
 * `consentRoutes()` hands out a view of it. The script's path has two uses that only the query
 * tells apart: a request for the script is answered with it, and anything else is logged as a
 * report and answered "ok". The notice is the one page changed on its way out. A page that cannot
 * be read goes through one shared failure, which logs it and answers 500.
 */
#include "consent_routes.h"

#include <algorithm>
#include <array>

namespace brimlo::site {

namespace {

constexpr const char* SCRIPT_PAGE = "consent.txt";
constexpr const char* POLICY_PAGE = "privacy.mobile.html";
constexpr const char* NOTICE_PAGE = "notice.json";
constexpr const char* LEARN_MORE_PAGE = "learn-more.html";

constexpr const char* TEXT = "text/plain; charset=utf-8";
constexpr const char* HTML = "text/html; charset=utf-8";
constexpr const char* JSON = "application/json; charset=utf-8";

/// The notice names pages of this site by this mark, since the site's port is only known when it runs.
constexpr std::string_view SITE_MARK = "{site}";

constexpr int SERVER_FAULT = 500;

// A page missing here is a fault of the site's own content and not of the request, hence 500 and
// not 404. The folder is named only in the log; the client is told just the page.
void answerMissing(const SiteContext& site, const char* page, httplib::Response& response) {
    site.log.write(std::string("missing page ") + page + " in " + site.content.folder().string());
    response.status = SERVER_FAULT;
    response.set_content(std::string("the site has no ") + page + '\n', TEXT);
}

void servePage(const SiteContext& site, const char* page, const char* type, httplib::Response& response) {
    if (const auto bytes = site.content.read(page))
        response.set_content(*bytes, type);
    else
        answerMissing(site, page, response);
}

// Cuts the undecoded query from the raw target, so that `queryPairs()` can keep order and repeats.
// The view points into `request` and must not outlive it.
std::string_view queryOf(const httplib::Request& request) {
    const std::string_view target = request.target;
    const std::size_t mark = target.find('?');
    return mark == std::string_view::npos ? std::string_view{} : target.substr(mark + 1);
}

/// The game asks for its script with exactly its application id and its OS code; anything else that
/// comes to the page carries the player's consent variables.
bool asksForScript(const std::vector<std::pair<std::string, std::string>>& pairs) {
    const auto has = [&](std::string_view name) {
        return std::ranges::count(pairs, name, &std::pair<std::string, std::string>::first) == 1;
    };
    // With two pairs and each name found once, nothing else can be present. A repeated "os" also
    // makes two pairs but fails the count. Values are not looked at.
    return pairs.size() == 2 && has("application_id") && has("os");
}

void logReport(const SiteContext& site, const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string line = "report";
    for (const auto& [name, value] : pairs) {
        line += ' ';
        line += name;
        line += '=';
        line += value;
    }
    site.log.write(line);
}

void consentPage(const SiteContext& site, const httplib::Request& request, httplib::Response& response) {
    const auto pairs = queryPairs(queryOf(request));
    if (asksForScript(pairs)) {
        servePage(site, SCRIPT_PAGE, TEXT, response);
        return;
    }
    // A request with no query at all lands here too and logs a bare "report".
    logReport(site, pairs);
    response.set_content("ok\n", TEXT);
}

void policyPage(const SiteContext& site, const httplib::Request&, httplib::Response& response) {
    servePage(site, POLICY_PAGE, HTML, response);
}

void noticePage(const SiteContext& site, const httplib::Request&, httplib::Response& response) {
    auto body = site.content.read(NOTICE_PAGE);
    if (!body) {
        answerMissing(site, NOTICE_PAGE, response);
        return;
    }
    // The search goes on behind the inserted address, so an address that held the mark itself
    // could not loop forever.
    for (std::size_t at = body->find(SITE_MARK); at != std::string::npos;
         at = body->find(SITE_MARK, at + site.address.size()))
        body->replace(at, SITE_MARK.size(), site.address);
    response.set_content(*body, JSON);
}

void learnMorePage(const SiteContext& site, const httplib::Request&, httplib::Response& response) {
    servePage(site, LEARN_MORE_PAGE, HTML, response);
}

constexpr std::array ROUTES{
    Route{"/consent.php", consentPage},
    Route{"/privacy.mobile.html", policyPage},
    Route{"/cookie.privacy.php", noticePage},
    Route{"/learn-more.html", learnMorePage},
};

} // namespace

std::span<const Route> consentRoutes() {
    return ROUTES;
}

std::vector<std::pair<std::string, std::string>> queryPairs(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view piece = query.substr(0, end);
        // The last piece has no '&' after it, so `end + 1` would pass the end; the minimum leaves
        // the query empty and ends the loop.
        query.remove_prefix(std::min(end + 1, query.size()));
        if (piece.empty())
            continue;
        // Only the first '=' splits: "a=b=c" gives "a" and "b=c", and a bare "a" gets an empty
        // value.
        const std::size_t equals = std::min(piece.find('='), piece.size());
        const std::string_view value = equals < piece.size() ? piece.substr(equals + 1) : std::string_view{};
        // Decoding comes after the splitting, so an encoded '&' or '=' stays part of its value.
        // The `true` also turns '+' into a space.
        pairs.emplace_back(httplib::detail::decode_url(std::string(piece.substr(0, equals)), true),
                           httplib::detail::decode_url(std::string(value), true));
    }
    return pairs;
}

} // namespace brimlo::site
