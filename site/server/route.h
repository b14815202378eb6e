// A route of the site: a path and the function that answers it. Each service of the site brings a
// table of these, and the server registers every table it is given.
#pragma once

#include "request_log.h"
#include "site_content.h"

#include <httplib.h>

#include <string>

namespace brimlo::site {

/// What every route may use.
struct SiteContext {
    const SiteContent& content;
    RequestLog& log;
    std::string address; ///< the base address, "http://127.0.0.1:PORT/"
};

using RouteHandler = void (*)(const SiteContext&, const httplib::Request&, httplib::Response&);

struct Route {
    const char* path = nullptr; ///< matched as it stands, without its query
    RouteHandler handler = nullptr;
    /// The path names a folder, ending in "/", and the route answers every path below it.
    bool folder = false;
    /// The route answers GET, POST, PUT, PATCH and DELETE, and checks the method itself; otherwise it
    /// answers GET only.
    bool anyMethod = false;
};

} // namespace brimlo::site
