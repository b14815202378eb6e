// A real web server on a free loopback port, for as long as a test needs it.
#pragma once

#include <httplib.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace brimlo {

class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes,
                            std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : m_server(std::move(server)) {
        addRoutes(*m_server);
        m_server->set_keep_alive_max_count(1); // stopping would wait for idle connections
        m_port = m_server->bind_to_any_port("127.0.0.1");
        m_thread = std::jthread([this] { m_server->listen_after_bind(); });
        while (m_port > 0 && !m_server->is_running())
            std::this_thread::yield();
    }
    ~LoopbackServer() { m_server->stop(); }

    std::string url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::jthread m_thread;
};

} // namespace brimlo
