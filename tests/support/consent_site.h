// A consent site on a loopback port whose answers a test chooses, and which keeps what it was sent.
#pragma once

#include "support/loopback_server.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace brimlo {

// The server's handler and the test work on different threads, so what they share is read and
// written under `m_mutex`.
class ConsentSite {
public:
    using Pairs = std::multimap<std::string, std::string>;

    ConsentSite() = default;

    /// What the consent page answers from now on.
    void answer(std::string script, int status = 200, std::chrono::milliseconds delay = {}) {
        // One lock covers all three values, so a request never gets the script of one answer with
        // the status of another.
        const std::scoped_lock lock(m_mutex);
        m_script = std::move(script);
        m_status = status;
        m_delay = delay;
    }
    int scriptRequests() const {
        const std::scoped_lock lock(m_mutex);
        return m_scriptRequests;
    }
    /// The variables of every report, in order.
    std::vector<Pairs> reports() const {
        // Returns a copy, as a new report may be added while the test reads.
        const std::scoped_lock lock(m_mutex);
        return m_reports;
    }
    std::string url() const { return m_server.url("/"); }

private:
    void serve(const httplib::Request& request, httplib::Response& response) {
        std::chrono::milliseconds delay{};
        {
            const std::scoped_lock lock(m_mutex);
            // A request without this parameter counts as a report: it is stored and answered at
            // once, whatever answer was chosen.
            if (!request.has_param("application_id")) {
                m_reports.emplace_back(request.params.begin(), request.params.end());
                response.set_content("ok", "text/plain");
                return;
            }
            ++m_scriptRequests;
            response.status = m_status;
            response.set_content(m_script, "text/plain");
            delay = m_delay;
        }
        // Sleeps after the lock is released, so the test can go on calling this object during a
        // long delay.
        std::this_thread::sleep_for(delay);
    }

    mutable std::mutex m_mutex;
    std::string m_script;
    int m_status = 200;
    std::chrono::milliseconds m_delay{};
    int m_scriptRequests = 0;
    std::vector<Pairs> m_reports;
    // Declared last, so it is built after the fields its handler uses and destroyed before them.
    LoopbackServer m_server{[this](httplib::Server& server) {
        server.Get("/consent.php", [this](const auto& request, auto& response) { serve(request, response); });
    }};
};

} // namespace brimlo
