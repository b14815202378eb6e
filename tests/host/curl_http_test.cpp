/*
 * Sends real requests through CurlHttp to a server on the loopback address and checks which
 * answers come back as bodies and which as error texts. A request goes in by start and its outcome
 * is collected by poll, a pair that fetch wraps for tests wanting one answer. The stall test makes
 * those calls itself, because it has to look in between them.
 */
#include "host/curl_http.h"

#include "support/loopback_server.h"
#include "support/wait_until.h"

#include <gmock/gmock.h>

#include <atomic>

namespace brimlo {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;

// Each call builds its own client, so the fixed id 1 can't meet another request. The condition
// keeps the batch that ended the wait, and at(0) throws if the wait gave up with none.
HttpResponse fetch(const std::string& url, HttpLimits limits = {}) {
    CurlHttp http(limits);
    http.start(RequestId{1}, {.url = url});
    std::vector<Http::Finished> finished;
    EXPECT_TRUE(waitUntil([&] { return !(finished = http.poll()).empty(); }));
    return finished.at(0).response;
}

void addRoutes(httplib::Server& server) {
    server.Get("/page", [](const auto&, auto& response) { response.set_content("hello", "text/plain"); });
    server.Get("/large", [](const auto&, auto& response) { // sent compressed, in far fewer bytes
        response.set_content(std::string(100'000, 'x'), "text/plain");
    });
    server.Get("/broken", [](const auto&, auto& response) {
        response.status = 500;
        response.set_content("sorry", "text/plain");
    });
    server.Get("/loop", [](const auto&, auto& response) { response.set_redirect("/loop"); });
    server.Get("/go", [](const auto& request, auto& response) {
        response.set_redirect(request.get_param_value("to"));
    });
}

std::unique_ptr<httplib::Server> selfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    const unsigned char host[] = "127.0.0.1";
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
    // Issuer and subject are the same name and the key signs its own certificate, so no authority
    // vouches for it.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead, so the dates give no ground for the refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the names, dates and key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

TEST(CurlHttp, FollowsARedirectAndUnpacksTheAnswer) {
    const LoopbackServer server(addRoutes);
    const HttpResponse response = fetch(server.url("/go?to=/large"));
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, std::string(100'000, 'x'));
}

TEST(CurlHttp, BadAnswersAndForeignProtocolsAreLoadErrors) {
    const LoopbackServer server(addRoutes);
    const std::vector<std::pair<std::string, std::string>> cases{
        {server.url("/absent"), "404"},
        {server.url("/broken"), "500"},
        {server.url("/large"), "too large"},
        {server.url("/loop"), "redirects"},
        {"file:///etc/passwd", "Unsupported protocol"},
        {server.url("/go?to=file:///etc/passwd"), "Unsupported protocol"},
        {server.url("/go?to=ftp://127.0.0.1:1/"), "Unsupported protocol"},
        {"http://127.0.0.1:1/", "connect"},
        {"no address", "URL"},
    };
    for (const auto& [url, error] : cases) {
        // The limit counts unpacked bytes: /large has 100'000 of them against 10'000 here, though
        // far fewer travel. The "sorry" sent with the 500 must not reach the body either.
        const HttpResponse response = fetch(url, {.maxBodyBytes = 10'000});
        EXPECT_THAT(response.error, HasSubstr(error)) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST(CurlHttp, RefusesASelfSignedCertificate) {
    const LoopbackServer server(addRoutes, selfSignedServer());
    EXPECT_THAT(fetch(server.url("/page", "https")).error, HasSubstr("peer certificate"));
}

TEST(CurlHttp, AStalledServerBlocksNothingAndTimesOut) {
    std::atomic<bool> reached = false;
    std::atomic<bool> released = false;
    const LoopbackServer server([&](httplib::Server& routes) {
        routes.Get("/stall", [&](const auto&, auto&) {
            reached = true;
            waitUntil([&] { return released.load(); });
        });
    });

    CurlHttp http;
    http.start(RequestId{1}, {.url = server.url("/stall")});
    // An empty poll with reached set shows that poll returned while the handler still held the
    // request.
    EXPECT_TRUE(waitUntil([&] { return http.poll().empty() && reached; }));
    http.cancel(RequestId{1});

    EXPECT_THAT(fetch(server.url("/stall"), {.totalTimeout = 100ms}).error, HasSubstr("Timeout"));
    released = true;
    // The cancelled request must not turn up even after its handler is let go.
    EXPECT_THAT(http.poll(), IsEmpty());
}

} // namespace
} // namespace brimlo
