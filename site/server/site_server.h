// The local site: an HTTP server on 127.0.0.1 that answers the routes it is given and logs every
// request.
#pragma once

#include "request_log.h"
#include "route.h"
#include "site_content.h"

#include <httplib.h>

#include <span>
#include <string>

namespace brimlo::site {

class SiteServer {
public:
    SiteServer(SiteContent content, RequestLog& log);

    /// Routes may be added until `serve`.
    void add(std::span<const Route> routes);
    /// Binds 127.0.0.1 at `port`, or at a free port for 0; false when the port is taken or not allowed.
    bool bind(int port);
    /// "http://127.0.0.1:PORT/" once bound.
    const std::string& address() const { return m_context.address; }
    /// Answers requests until `stop`; false when serving ended on its own.
    bool serve();
    /// From any thread.
    void stop() { m_server.stop(); }

private:
    void logRequest(const httplib::Request& request, const httplib::Response& response);

    SiteContent m_content;
    SiteContext m_context;
    httplib::Server m_server;
};

} // namespace brimlo::site
