#include "site_server.h"

#include <string_view>

#include <sys/socket.h>

namespace brimlo::site {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr int NOT_FOUND = 404;
/// Short, so that a stop does not wait long for the game's idle connections.
constexpr int KEEP_ALIVE_SECONDS = 1;

/// The server's paths are regular expressions; ours are plain paths.
std::string exactPattern(std::string_view path) {
    std::string pattern;
    for (const char c : path) {
        if (std::string_view(R"(\^$.|?*+()[]{})").find(c) != std::string_view::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

/// SO_REUSEADDR lets the site start again at once on the port it just left. The library's default adds
/// SO_REUSEPORT, with which a second server would share a port that is taken instead of failing.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

httplib::Server::HandlerResponse explainNotFound(const httplib::Request&, httplib::Response& response) {
    if (response.status != NOT_FOUND || !response.body.empty())
        return httplib::Server::HandlerResponse::Unhandled;
    response.set_content("not found\n", "text/plain; charset=utf-8");
    return httplib::Server::HandlerResponse::Handled;
}

} // namespace

SiteServer::SiteServer(SiteContent content, RequestLog& log)
    : m_content(std::move(content)), m_context{m_content, log, {}} {
    m_server.set_socket_options(reuseAddressOnly);
    m_server.set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
    m_server.set_error_handler(httplib::Server::HandlerWithResponse(explainNotFound));
    m_server.set_logger([this](const auto& request, const auto& response) { logRequest(request, response); });
}

void SiteServer::add(std::span<const Route> routes) {
    for (const Route& route : routes) {
        const std::string pattern = exactPattern(route.path) + (route.folder ? ".+" : "");
        const RouteHandler handler = route.handler;
        const auto answer = [this, handler](const auto& request, auto& response) {
            handler(m_context, request, response);
        };
        m_server.Get(pattern, answer);
        if (route.anyMethod) {
            m_server.Post(pattern, answer);
            m_server.Put(pattern, answer);
            m_server.Patch(pattern, answer);
            m_server.Delete(pattern, answer);
        }
    }
}

bool SiteServer::bind(int port) {
    if (port == 0)
        port = m_server.bind_to_any_port(LOOPBACK);
    else if (!m_server.bind_to_port(LOOPBACK, port))
        port = -1;
    if (port <= 0)
        return false;
    m_context.address = "http://" + std::string(LOOPBACK) + ':' + std::to_string(port) + '/';
    return true;
}

bool SiteServer::serve() {
    return m_server.listen_after_bind();
}

void SiteServer::logRequest(const httplib::Request& request, const httplib::Response& response) {
    m_context.log.write(request.method + ' ' + request.target + ' ' + std::to_string(response.status));
}

} // namespace brimlo::site
