// The game's HTTP requests, each tied to the life of the object that waits for its answer.
#pragma once

#include "platform/http.h"
#include "runtime/core/owner.h"
#include "runtime/services/url.h"

#include <functional>
#include <map>
#include <optional>

namespace brimlo {

/// An address without a scheme is relative to the site. A callback is called once, from `poll` and never
/// from the call that made the request. Without a site, or while the network is unreachable, every request
/// fails with the error `OFFLINE`.
class Requests {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr std::string_view OFFLINE = "offline";

    explicit Requests(Http& http) : m_http(http) {}
    Requests(const Requests&) = delete;
    Requests& operator=(const Requests&) = delete;
    ~Requests();

    /// Empty for no site. Throws `std::invalid_argument` for any other address that fails `isValidSite`.
    void setSite(std::string_view baseUrl);
    /// The base address, ending in "/"; empty when there is none.
    const std::string& site() const { return m_site; }

    RequestId get(const Owner* owner, std::string_view url, const UrlParameters& query, Callback onDone = {});
    RequestId post(const Owner* owner, std::string_view url, const UrlParameters& form, Callback onDone = {});
    RequestId send(const Owner* owner, HttpRequest request, Callback onDone = {});
    /// The callback will not be called. Harmless for a request that has ended.
    void cancel(RequestId id);

    /// Calls back for the requests that have ended, in the order in which they were made.
    void poll();
    int openCount() const;

private:
    struct Pending {
        Lifetime owner;
        Callback onDone;
        std::optional<HttpResponse> response;
    };

    bool online() const;
    std::string resolve(std::string_view url) const;
    void stopHopelessTransfers();
    std::vector<RequestId> endedRequests() const;
    void deliver(RequestId id);

    Http& m_http;
    std::string m_site;
    std::map<RequestId, Pending> m_pending;
    std::uint64_t m_requestsMade = 0;
};

} // namespace brimlo
