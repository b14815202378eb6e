// HTTP transfers that run beside the frames and never block one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brimlo {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url{};
    std::string body{}; ///< of a POST
    std::string contentType = "application/x-www-form-urlencoded";
};

struct HttpResponse {
    int status = 0;      ///< 0 when no server answered
    std::string body{};  ///< empty after an error
    std::string error{}; ///< why the load failed; an error status counts as a failure

    bool ok() const { return error.empty(); }
};

/// Chosen by whoever starts a transfer, and never used twice.
enum class RequestId : std::uint64_t {};

class Http {
public:
    struct Finished {
        RequestId id{};
        HttpResponse response;
    };

    virtual ~Http() = default;

    /// Every outcome, a malformed address included, comes back through `poll`.
    virtual void start(RequestId id, const HttpRequest& request) = 0;
    virtual void cancel(RequestId id) = 0;
    /// Moves the transfers on and hands over those that have ended.
    virtual std::vector<Finished> poll() = 0;
};

} // namespace brimlo
