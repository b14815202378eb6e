// HTTP and HTTPS through libcurl's multi interface.
#pragma once

#include "platform/http.h"

#include <chrono>
#include <map>
#include <memory>

namespace brimlo {

struct HttpLimits {
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
    std::chrono::milliseconds totalTimeout = std::chrono::seconds(30);
    std::size_t maxBodyBytes = std::size_t{16} << 20;
    long maxRedirects = 5;
};

/// Certificates are verified, and no redirect leads from https to http or to any other protocol.
class CurlHttp : public Http {
public:
    explicit CurlHttp(HttpLimits limits = {});
    ~CurlHttp() override;

    void start(RequestId id, const HttpRequest& request) override;
    void cancel(RequestId id) override;
    std::vector<Finished> poll() override;

private:
    class Multi;
    class Transfer;

    HttpLimits m_limits;
    std::unique_ptr<Multi> m_multi;
    std::map<RequestId, std::unique_ptr<Transfer>> m_transfers;
};

} // namespace brimlo
