// brimlo-site: the game's consent site on loopback. It prints its address on one line, serves until
// SIGINT or SIGTERM, and then stops cleanly.
#include "consent_routes.h"
#include "crosspromotion_routes.h"
#include "request_log.h"
#include "site_options.h"
#include "site_server.h"

#include <atomic>
#include <csignal>
#include <exception>
#include <iostream>
#include <thread>

#include <pthread.h>
#include <unistd.h>

namespace {

using namespace brimlo::site;

constexpr int FAILED = 1;

/// The signals that stop the site, blocked in every thread so that only `waitForStop` takes them.
sigset_t stopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

void waitForStop(const sigset_t& signals) {
    int signal = 0;
    sigwait(&signals, &signal);
}

int serveUntilStopped(SiteServer& server, const sigset_t& signals) {
    std::atomic<bool> failed = false;
    std::thread serving([&] {
        if (!server.serve()) {
            failed = true;
            kill(getpid(), SIGTERM); // wakes the waiting main thread
        }
    });
    waitForStop(signals);
    server.stop();
    serving.join();
    return failed ? FAILED : 0;
}

int run(const SiteOptions& options) {
    RequestLog log(options.log);
    SiteServer server(SiteContent(options.content), log);
    server.add(consentRoutes());
    server.add(crossPromotionRoutes());
    if (!server.bind(options.port)) {
        std::cerr << "brimlo-site: cannot listen on 127.0.0.1 port " << options.port
                  << ": it is taken or not allowed\n";
        return FAILED;
    }
    std::cout << "listening on " << server.address() << std::endl;
    const sigset_t signals = stopSignals();
    return serveUntilStopped(server, signals);
}

} // namespace

int main(int argc, char** argv) {
    // Before any thread exists, so that every thread inherits the mask.
    const sigset_t signals = stopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // A reader of our standard output that goes away must not end the site.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const auto options = parseSiteOptions(argc, argv);
        return options ? run(*options) : 0;
    } catch (const std::exception& error) {
        std::cerr << "brimlo-site: " << error.what() << '\n';
        return FAILED;
    }
}
