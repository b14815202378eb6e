/*
 * Runs transfers without blocking the caller. Starting a request builds a Transfer that joins the
 * shared multi handle, and data moves only while poll drives that handle. Poll then notes each
 * finished result on its Transfer, turns it into a response and drops the Transfer. A Transfer
 * that fails during set-up never joins the handle but keeps its error for the next poll, so both
 * kinds of failure reach the caller the same way.
 */
#include "host/curl_http.h"

#include "runtime/services/url.h"

#include <curl/curl.h>

#include <optional>
#include <stdexcept>

namespace brimlo {

namespace {

// Transfers advance only when polled, so one poll has to take in a good deal, yet not hold up the frame.
constexpr long RECEIVE_BUFFER_BYTES = 256L * 1024;
constexpr int MAX_ROUNDS_PER_POLL = 8;

// Integer division keeps the hundreds: 204 gives 2 and passes, 302 gives 3 and does not.
bool isSuccess(long status) {
    constexpr long SUCCESS_CLASS = 2;
    return status / 100 == SUCCESS_CLASS;
}

} // namespace

class CurlHttp::Multi {
public:
    Multi() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
            m_handle = curl_multi_init();
        if (!m_handle)
            throw std::runtime_error("the HTTP library could not be started");
    }
    Multi(const Multi&) = delete;
    Multi& operator=(const Multi&) = delete;
    ~Multi() {
        curl_multi_cleanup(m_handle);
        curl_global_cleanup();
    }

    CURLM* handle() const { return m_handle; }

    /// Does the work that needs no waiting.
    void advance() const {
        // A wait of zero milliseconds only asks whether sockets are ready, so the loop stops at
        // once when idle and after eight rounds when data keeps coming.
        for (int round = 0; round < MAX_ROUNDS_PER_POLL; ++round) {
            int running = 0;
            int ready = 0;
            curl_multi_perform(m_handle, &running);
            curl_multi_wait(m_handle, nullptr, 0, /*timeout_ms=*/0, &ready);
            if (ready == 0)
                return;
        }
    }

private:
    CURLM* m_handle = nullptr;
};

// Curl holds the address of this object for its callbacks, so it must neither be copied nor move
// while the transfer lives.
class CurlHttp::Transfer {
public:
    Transfer(const Multi& multi, const HttpRequest& request, const HttpLimits& limits)
        : m_multi(multi), m_maxBodyBytes(limits.maxBodyBytes) {
        setAddress(request.url);
        setLimits(limits);
        if (request.method == HttpMethod::Post)
            setBody(request);
        set(CURLOPT_USERAGENT, "Brimlo");
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
        if (!ended() && curl_multi_add_handle(m_multi.handle(), m_easy.get()) != CURLM_OK)
            end(CURLE_FAILED_INIT);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // Leaves the multi handle before the members, and with them the easy handle, are freed.
    ~Transfer() { curl_multi_remove_handle(m_multi.handle(), m_easy.get()); }

    static Transfer& of(CURL* easy) {
        void* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *static_cast<Transfer*>(transfer);
    }

    // Set-up calls this too. Later options that succeed do not clear the result, so one failed
    // option is enough to keep the transfer from joining the multi handle.
    void end(CURLcode result) { m_result = result; }
    bool ended() const { return m_result.has_value(); }

    // The size check comes first because a refused chunk also makes curl report a write error,
    // whose text would hide the real reason. A status such as 404 is an error too, and its body is
    // dropped. The result stays set, since poll still needs it to find the ended transfers.
    HttpResponse takeResponse() {
        long status = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status)};
        if (m_tooLarge)
            response.error = "the answer is too large";
        else if (m_result != CURLE_OK)
            response.error = curl_easy_strerror(m_result.value_or(CURLE_FAILED_INIT));
        else if (!isSuccess(status))
            response.error = "HTTP status " + std::to_string(status);
        else
            response.body = std::move(m_body);
        return response;
    }

private:
    /// A transfer never starts without one of its safeguards.
    template <class Value>
    void set(CURLoption option, Value value) {
        if (const CURLcode result = curl_easy_setopt(m_easy.get(), option, value); result != CURLE_OK)
            end(result);
    }

    void setAddress(const std::string& url) {
        const std::string scheme = urlScheme(url);
        if (scheme.empty() || url.find('\0') != std::string::npos) // curl would guess, or cut it short
            end(CURLE_URL_MALFORMAT);
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, scheme == "https" ? "https" : "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        // A proxy set in the environment would look for the loopback address on its own machine;
        // "*" turns proxies off for this transfer.
        if (isLoopbackUrl(url))
            set(CURLOPT_NOPROXY, "*");
    }

    void setLimits(const HttpLimits& limits) {
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
        set(CURLOPT_MAXREDIRS, limits.maxRedirects);
        // Without this, cancelling a transfer waits for its name look-up to end.
        set(CURLOPT_QUICK_EXIT, 1L);
    }

    // The size is set before the body because curl copies that many bytes, zero bytes included.
    // After the copy the request may go away, but curl does not copy the header list, so the
    // transfer keeps it.
    void setBody(const HttpRequest& request) {
        m_headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
        set(CURLOPT_HTTPHEADER, m_headers.get());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    }

    /// The limit counts unpacked bytes, whatever length the server announced.
    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // The subtraction cannot wrap, because the body never grows past the limit. With a limit
        // of 16777216 and 16777000 bytes held, a chunk of 216 still fits and one of 217 ends the
        // transfer.
        if (count > self.m_maxBodyBytes - self.m_body.size()) {
            self.m_tooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        self.m_body.append(data, count);
        return count;
    }

    const Multi& m_multi;
    std::size_t m_maxBodyBytes;
    std::string m_body;
    bool m_tooLarge = false;
    std::optional<CURLcode> m_result;
    // Declared before the easy handle so that it is destroyed after it; curl may use the list as
    // long as that handle exists.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{curl_easy_init(), curl_easy_cleanup};
};

CurlHttp::CurlHttp(HttpLimits limits) : m_limits(limits), m_multi(std::make_unique<Multi>()) {}

// Multi and Transfer are complete types only here. Members are destroyed in reverse order, so the
// transfers leave the multi handle before it is closed.
CurlHttp::~CurlHttp() = default;

// If the id is still in use, its old transfer is dropped and will never be reported.
void CurlHttp::start(RequestId id, const HttpRequest& request) {
    m_transfers[id] = std::make_unique<Transfer>(*m_multi, request, m_limits);
}

// An unknown id changes nothing; a cancelled one no longer appears in poll.
void CurlHttp::cancel(RequestId id) {
    m_transfers.erase(id);
}

std::vector<Http::Finished> CurlHttp::poll() {
    m_multi->advance();
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi->handle(), &queued)) {
        if (message->msg == CURLMSG_DONE)
            Transfer::of(message->easy_handle).end(message->data.result);
    }

    std::vector<Finished> finished;
    // Goes through all transfers, not just those curl reported, to catch the ones that failed
    // during set-up. Results come in the order of their ids.
    for (const auto& [id, transfer] : m_transfers) {
        if (transfer->ended())
            finished.push_back({id, transfer->takeResponse()});
    }
    std::erase_if(m_transfers, [](const auto& entry) { return entry.second->ended(); });
    return finished;
}

} // namespace brimlo
