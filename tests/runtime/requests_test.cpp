/*
 * Drives Requests against a local HTTP server whose answers repeat what it was sent, so a test can
 * compare the exact target, content type and body as strings. The get and post calls only open
 * requests; their callbacks run later, from pollRequests, which settle repeats until no request is
 * open. The callbacks made by record all append to one list, so it shows which requests were
 * answered and which stayed silent.
 */
#include "runtime/services/requests.h"

#include "support/loopback_server.h"
#include "support/test_run.h"
#include "support/wait_until.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

void addEcho(httplib::Server& server) {
    server.Get(".*", [](const auto& request, auto& response) { response.body = request.target; });
    server.Post(".*", [](const auto& request, auto& response) {
        response.body = request.get_header_value("Content-Type") + " " + request.body;
    });
}

struct RequestsTest : testing::Test {
    RequestsTest() { requests.setSite(server.url("/base")); }

    Requests::Callback record() {
        // Joining body and error lets one string stand for either outcome: a failure without a
        // body shows as its error text, such as "offline".
        return [this](const HttpResponse& answer) { answers.push_back(answer.body + answer.error); };
    }

    void settle() {
        EXPECT_TRUE(waitUntil([this] {
            run.runtime.pollRequests();
            return requests.openCount() == 0;
        }));
    }

    // Declared first, as the constructor body asks it for its address, and destroyed last, after
    // the runtime that talks to it.
    LoopbackServer server{addEcho};
    TestRun run;
    // Refers into run, which therefore has to stand above it.
    Requests& requests = run.runtime.requests();
    Owner owner;
    std::vector<std::string> answers;
};

TEST_F(RequestsTest, SendsParametersEncodedAndInOrder) {
    // The names stay in the order given, z before a. The two bytes of é become %C3%A9, and an
    // empty value still leaves "a=".
    const UrlParameters parameters{{"z", "a b&c=é+"}, {"a", ""}};
    // The address already has a query, so the parameters follow it with "&", and "#top" is not
    // sent.
    requests.get(&owner, "index.php?r=start#top", parameters, record());
    // A full address is taken as it is, without the site's "/base" in front.
    requests.get(&owner, server.url("/other"), {{"a", "1"}}, record());
    requests.post(&owner, "report", parameters, record());
    settle();
    EXPECT_THAT(answers, testing::UnorderedElementsAre(
                             "/base/index.php?r=start&z=a%20b%26c%3D%C3%A9%2B&a=", "/other?a=1",
                             "application/x-www-form-urlencoded z=a%20b%26c%3D%C3%A9%2B&a="));
}

TEST_F(RequestsTest, FailsAsOfflineButNeverWithinTheCall) {
    requests.get(&owner, "under-way", {}, record());
    // The first request is already open when the network goes. Both fail, but neither callback may
    // run before a poll.
    run.runtime.setNetworkReachable(false);
    requests.get(&owner, "unreachable", {}, record());
    EXPECT_THAT(answers, IsEmpty());
    settle();

    run.runtime.setNetworkReachable(true);
    // Without a site even the full address of a running server ends as "offline".
    requests.setSite("");
    requests.get(&owner, server.url("/no-site"), {}, record());
    settle();
    EXPECT_THAT(answers, ElementsAre("offline", "offline", "offline"));
}

TEST_F(RequestsTest, CancelledAndOrphanedRequestsStaySilent) {
    Owner leaver;
    requests.get(&leaver, "orphaned", {}, record());
    leaver.releaseCallbacks();
    requests.cancel(requests.get(&owner, "cancelled", {}, record()));
    requests.get(&owner, "kept", {}, record());
    settle();
    EXPECT_THAT(answers, ElementsAre("/base/kept"));
}

TEST_F(RequestsTest, ACallbackMayCancelRetryAndThrow) {
    requests.setSite("");
    RequestId second{};
    requests.get(&owner, "first", {}, [&](const HttpResponse&) {
        // The lambda holds second by reference: its id is assigned after this callback is
        // registered, but before the poll that runs it.
        requests.cancel(second);
        requests.get(&owner, "retry", {}, record());
        throw std::runtime_error("oops");
    });
    second = requests.get(&owner, "second", {}, record());

    // One poll runs the first callback, which cancels the second request before its turn. The
    // retry it makes has to wait for the next poll.
    run.runtime.pollRequests();
    EXPECT_THAT(answers, IsEmpty()); // or endless retries would hang the frame
    EXPECT_THAT(run.log.errors, ElementsAre(HasSubstr("oops")));
    settle();
    EXPECT_THAT(answers, ElementsAre("offline"));
}

TEST(Site, IsHttpsOrHttpOnLoopback) {
    for (const char* url : {"https://example.org", "HTTPS://example.org:8443/a/", "http://localhost:8080",
                            "http://127.0.0.1:1/a", "http://[::1]:80"})
        EXPECT_TRUE(isValidSite(url)) << url;
    // A loopback name counts only when it is the whole host, not the start of a longer name, a
    // user name or a path. A port above 65535, a query, a space or a user name rules out an https
    // address too.
    for (const char* url :
         {"", "example.org", "https://", "http://example.org", "ftp://localhost",
          "http://127.0.0.1.example.org", "http://localhost@example.org", "http://example.org/localhost",
          "http://127.0.0.1:99999", "https://a.org/?b", "https://a b", "https://user@example.org"})
        EXPECT_FALSE(isValidSite(url)) << url;
}

} // namespace
} // namespace brimlo
