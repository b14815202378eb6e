// The local site as the game and ./run meet it: a real process on a free port, asked over real HTTP.
#include "support/process.h"
#include "support/running_site.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>

namespace brimlo {
namespace {

// Taking the parent three times strips the file name, then site, then tests, and leaves the
// project root. The path comes from __FILE__, so the tests need the source tree where it was
// compiled.
const std::filesystem::path SHIPPED_CONTENT =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "site" / "content";

constexpr std::size_t SHORTEST_POLICY = 3000; // characters; the viewer takes nothing shorter
constexpr std::size_t LONGEST_POLICY = 65535; // bytes of UTF-8; the viewer's cache holds no more
constexpr const char* SCRIPT_QUERY = "?&application_id=none&os=Lin";

std::size_t utf8Characters(const std::string& text) {
    // In UTF-8 every byte after the first of a character has the form 10xxxxxx, so masking with
    // 0xC0 gives 0x80 for those and they are skipped. "é" is the bytes C3 A9: C3 counts, A9 does
    // not, which makes one character.
    return std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

TEST(SiteServer, PrintsItsAddressAndAnswersTheGamesScriptRequestWithTheShippedScript) {
    const RunningSite site;
    ASSERT_GT(site.port(), 0);
    const auto answer = site.get(std::string("/consent.php") + SCRIPT_QUERY);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, readFile(SHIPPED_CONTENT / "consent.txt"));
}

TEST(SiteServer, TellsTheScriptRequestFromAReportByItsQuery) {
    const RunningSite site;
    const std::string script = readFile(SHIPPED_CONTENT / "consent.txt");
    const struct {
        std::string query;
        bool script;
    } cases[] = {
        {"?&application_id=none&os=Lin", true},
        {"?application_id=com.brimlo&os=IOS", true},
        {"", false}, // a report with no variables left
        {"?int_agree=1", false},
        {"?&application_id=none&os=Lin&int_iba=0", false},
        {"?&application_id=none", false},
    };
    for (const auto& c : cases) {
        const auto answer = site.get("/consent.php" + c.query);
        ASSERT_TRUE(answer) << c.query;
        EXPECT_EQ(answer->body, c.script ? script : "ok\n") << c.query;
    }
}

TEST(SiteServer, LogsAReportOnOneLineWithItsDecodedPairsInOrder) {
    RunningSite site;
    // %0A decodes to a newline, which the log has to write as a backslash and an n, or one report
    // would spread over two lines. int_iba stands before int_agree, so sorting the pairs would
    // show too.
    const auto answer = site.get("/consent.php?int_iba=0&int_agree=1&str_country=null&str_note=two%0Alines");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "ok\n");

    const std::string report = "report int_iba=0 int_agree=1 str_country=null str_note=two\\nlines";
    EXPECT_NE(site.log().find(report + "\n"), std::string::npos) << site.log();
    bool printed = false;
    // Other lines may come before the report, and the line itself may carry a prefix, hence
    // ends_with. If the output ends first, readLine gives no value and the assertion leaves the
    // loop.
    while (!printed) {
        const auto line = site.process().readLine();
        ASSERT_TRUE(line);
        printed = line->ends_with(report);
    }
}

TEST(SiteServer, ServesAPolicyPageThatTheViewerTakesAsItStands) {
    const RunningSite site;
    const auto answer = site.get("/privacy.mobile.html?application_id=none&os=Lin");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    const std::string& page = answer->body;
    // The two limits use different units: a two-byte letter counts once towards the shortest
    // length but twice towards the longest.
    EXPECT_GE(utf8Characters(page), SHORTEST_POLICY);
    EXPECT_LE(page.size(), LONGEST_POLICY);
    // The viewer cuts the page to its body and drops double blanks, tabs and "<br />" before showing it.
    EXPECT_NE(page.find("<body>"), std::string::npos);
    EXPECT_NE(page.find("</body>"), std::string::npos);
    EXPECT_EQ(page.find("  "), std::string::npos);
    EXPECT_EQ(page.find('\t'), std::string::npos);
    EXPECT_EQ(page.find("<br />"), std::string::npos);
}

TEST(SiteServer, AnswersTheNoticeWithJsonWhoseLinkIsAPageOfThisSite) {
    const RunningSite site;
    const auto answer = site.get("/cookie.privacy.php");
    ASSERT_TRUE(answer);
    const auto notice = nlohmann::json::parse(answer->body);
    EXPECT_EQ(notice.at("ans"), true);
    for (const char* field : {"text_msg", "learn_more_msg", "okay_button_msg"})
        EXPECT_FALSE(notice.at(field).get<std::string>().empty()) << field;

    const std::string link = notice.at("learn_more_link");
    ASSERT_TRUE(link.starts_with(site.address())) << link;
    // The address is cut off the link and a single slash put in front of the rest, which relies on
    // address() ending in a slash.
    const auto page = site.get("/" + link.substr(site.address().size()));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
}

TEST(SiteServer, AnswersUnknownPathsWith404AndLogsEveryRequest) {
    const RunningSite site;
    // The second path would match if the dot of consent.php were taken as "any character", the
    // third if a route matched by its beginning alone.
    for (const char* path : {"/nothing", "/consentXphp", "/consent.php/more"}) {
        const auto answer = site.get(path);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, 404) << path;
    }
    ASSERT_TRUE(site.get("/cookie.privacy.php"));
    // The client can have its answer before the server has written the log line, so the last
    // request is waited for. The earlier 404 is then looked up without a wait.
    EXPECT_TRUE(
        waitUntil([&] { return site.log().find("GET /cookie.privacy.php 200") != std::string::npos; }));
    EXPECT_NE(site.log().find("GET /consentXphp 404"), std::string::npos);
}

TEST(SiteServer, SaysWhichPageIsMissingFromItsContentFolder) {
    const TempDir empty;
    const RunningSite site({"--content", empty.path().string()});
    const auto answer = site.get("/privacy.mobile.html");
    ASSERT_TRUE(answer);
    // The path is a known one whose file cannot be read, so the answer is 500 and not the 404 of
    // an unknown path.
    EXPECT_EQ(answer->status, 500);
    EXPECT_NE(answer->body.find("privacy.mobile.html"), std::string::npos);
}

TEST(SiteServer, FailsWithOneClearLineOnAPortThatIsTaken) {
    const RunningSite first;
    const std::string port = std::to_string(first.port());
    Process second("brimlo-site", {"--port", port, "--log", "/dev/null"});
    // No first line at all means that the output ended before any address was printed.
    ASSERT_EQ(second.readLine(), std::nullopt) << "a second site listens on a taken port";
    const auto ending = second.finish();
    EXPECT_EQ(ending.status, 1);
    EXPECT_EQ(ending.output, "");
    EXPECT_EQ(std::ranges::count(ending.errors, '\n'), 1) << ending.errors;
    EXPECT_NE(ending.errors.find("port " + port), std::string::npos) << ending.errors;
    EXPECT_TRUE(first.get("/cookie.privacy.php")); // the first one goes on serving
}

TEST(SiteServer, StopsCleanlyOnSigintAndSigterm) {
    for (const int signal : {SIGINT, SIGTERM}) {
        RunningSite site;
        // An answered request proves that the server is up before the signal reaches it. Status 0
        // then means that it ended by itself and was not killed by the signal.
        ASSERT_TRUE(site.get("/cookie.privacy.php"));
        site.process().signal(signal);
        EXPECT_EQ(site.process().finish().status, 0) << signal;
    }
}

} // namespace
} // namespace brimlo
