/*
 * Sends requests and holds each one as pending until its answer is delivered or it is cancelled.
 * `send` either starts a transfer or, when offline, stores a failed answer at once; both wait for
 * `poll`, which collects the answers and calls back. A request counts as ended as soon as its
 * pending entry has a response.
 */
#include "runtime/services/requests.h"

#include "runtime/core/event_loop.h"
#include "runtime/runtime.h"

#include <stdexcept>

namespace brimlo {

namespace {

HttpResponse offlineResponse() {
    return {.error = std::string(Requests::OFFLINE)};
}

} // namespace

Requests::~Requests() {
    for (const auto& [id, pending] : m_pending)
        m_http.cancel(id);
}

void Requests::setSite(std::string_view baseUrl) {
    // Checked before anything is assigned, so a refused address leaves the former site in place.
    if (!baseUrl.empty() && !isValidSite(baseUrl))
        throw std::invalid_argument(std::string(baseUrl) + ": the site must be https, or http on loopback");
    m_site = baseUrl;
    if (!m_site.empty() && !m_site.ends_with('/'))
        m_site += '/';
}

RequestId Requests::get(const Owner* owner, std::string_view url, const UrlParameters& query,
                        Callback onDone) {
    return send(owner, {.url = withQuery(url, query)}, std::move(onDone));
}

RequestId Requests::post(const Owner* owner, std::string_view url, const UrlParameters& form,
                         Callback onDone) {
    return send(owner, {.method = HttpMethod::Post, .url = std::string(url), .body = encodeParameters(form)},
                std::move(onDone));
}

RequestId Requests::send(const Owner* owner, HttpRequest request, Callback onDone) {
    // Ids only grow, and the map is sorted by them, which gives `poll` its order of delivery.
    const RequestId id{++m_requestsMade};
    Pending pending{owner->lifetime(), std::move(onDone), std::nullopt};
    if (online()) {
        request.url = resolve(request.url);
        m_http.start(id, request);
    } else {
        // Only stored here: the callback runs at a later `poll`, so the caller has the id before
        // any answer comes.
        pending.response = offlineResponse();
    }
    m_pending.emplace(id, std::move(pending));
    return id;
}

void Requests::cancel(RequestId id) {
    // Extracted first, because letting go of a callback may destroy something that cancels another request.
    if (const auto cancelled = m_pending.extract(id))
        m_http.cancel(id);
}

void Requests::poll() {
    if (m_pending.empty())
        return;
    stopHopelessTransfers();
    for (auto& [id, response] : m_http.poll()) {
        // An answer whose request was cancelled finds no entry and is dropped.
        if (const auto found = m_pending.find(id); found != m_pending.end())
            found->second.response = std::move(response);
    }
    // The ids are a snapshot, so callbacks may send and cancel freely. A request made offline by a
    // callback has its response already but waits for the next `poll`.
    for (const RequestId id : endedRequests())
        deliver(id);
}

int Requests::openCount() const {
    return static_cast<int>(m_pending.size());
}

bool Requests::online() const {
    return !m_site.empty() && runtime().networkReachable();
}

std::string Requests::resolve(std::string_view url) const {
    // An address with a scheme is used as it is. Otherwise one leading slash is dropped, because
    // the site ends in one: "/scores" and "scores" give the same address.
    if (!urlScheme(url).empty())
        return std::string(url);
    if (url.starts_with('/'))
        url.remove_prefix(1);
    return m_site + std::string(url);
}

// With the owner gone, the response merely marks the request as ended, and `deliver` then drops it
// without a call. With the network or site gone, the callback gets the offline error.
void Requests::stopHopelessTransfers() {
    for (auto& [id, pending] : m_pending) {
        if (!pending.response && (pending.owner.expired() || !online())) {
            m_http.cancel(id);
            pending.response = offlineResponse();
        }
    }
}

std::vector<RequestId> Requests::endedRequests() const {
    std::vector<RequestId> ended;
    for (const auto& [id, pending] : m_pending) {
        if (pending.response)
            ended.push_back(id);
    }
    return ended;
}

// The entry leaves the map before the callback runs, so a callback that cancels its own request
// changes nothing, while the extracted node keeps the callback and response alive until it
// returns.
void Requests::deliver(RequestId id) {
    const auto ended = m_pending.extract(id);
    if (!ended) // an earlier callback cancelled it
        return;
    const Pending& pending = ended.mapped();
    if (pending.onDone && !pending.owner.expired())
        guarded([&pending] { pending.onDone(*pending.response); });
}

} // namespace brimlo
