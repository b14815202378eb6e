// A cross-promotion server on loopback whose answers each test chooses, and which keeps every request
// with its parameters in the order sent.
#pragma once

#include "runtime/render/bitmap_data.h"
#include "runtime/render/image_codec.h"
#include "support/loopback_server.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace brimlo {

// Answers the game's web requests with text set in advance and keeps a record of them. Requests to
// the index page go through answer(), which takes the route from the r parameter, looks up its
// answer and stores the request. Picture downloads go through servePicture(), which counts how
// many overlap. The handlers can run on httplib's threads while a test calls the setters and
// readers, so the mutex guards the answers, the requests and the picture, and the counters are
// atomic. An answer has to be set before the request that needs it, as a response already made
// does not change.
class PromotionServer {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        std::string route;
        Parameters parameters; ///< of the query after the route, then of a form
        bool post = false;

        // Gives the first match when a name was sent twice. Nothing means the name was not sent;
        // an empty string means it came without a value, as "a=" or plain "a".
        std::optional<std::string> value(const std::string& name) const {
            for (const auto& [key, value] : parameters) {
                if (key == name)
                    return value;
            }
            return std::nullopt;
        }
        std::vector<std::string> names() const {
            std::vector<std::string> names;
            for (const auto& parameter : parameters)
                names.push_back(parameter.first);
            return names;
        }
    };

    PromotionServer()
        : m_server([this](httplib::Server& http) {
              http.Get("/zentiq/index.php",
                       [this](const httplib::Request& request, httplib::Response& response) {
                           answer(request, response, false);
                       });
              http.Post("/zentiq/index.php",
                        [this](const httplib::Request& request, httplib::Response& response) {
                            answer(request, response, true);
                        });
              http.Get(
                  R"(/zentiq/images/uploads/(.+))",
                  [this](const httplib::Request&, httplib::Response& response) { servePicture(response); });
          }) {}

    /// The site's base address.
    std::string site() const { return m_server.url("/"); }

    /// What a route answers from now on; "{}" until it is set.
    void setAnswer(const std::string& route, std::string body) {
        const std::scoped_lock lock(m_mutex);
        m_answers[route] = std::move(body);
    }

    /// What every picture address answers from now on: a small opaque picture until it is set.
    void setPicture(std::string bytes) {
        const std::scoped_lock lock(m_mutex);
        m_picture = std::move(bytes);
    }

    /// The most picture requests that were being answered at one time.
    int mostPicturesAtOnce() const { return m_mostPicturesAtOnce; }
    int picturesServed() const { return m_picturesServed; }

    // Returns a copy made under the lock, so a test can go through it while the server adds more.
    std::vector<Request> requests() const {
        const std::scoped_lock lock(m_mutex);
        return m_requests;
    }
    // Takes no lock here: requests() locks the mutex, which is not recursive, so holding it around
    // that call would deadlock.
    std::vector<Request> requestsTo(const std::string& route) const {
        std::vector<Request> found;
        for (const Request& request : requests()) {
            if (request.route == route)
                found.push_back(request);
        }
        return found;
    }

private:
    static std::string decoded(const std::string& text) { return httplib::detail::decode_url(text, true); }

    // Splits at & and = before decoding, so an escaped sign stays inside its value: "a=1%262"
    // gives a with the value "1&2".
    static Parameters parametersOf(const std::string& query) {
        Parameters parameters;
        std::size_t start = 0;
        while (start <= query.size()) {
            // With no & left, find gives npos and the clamp makes the rest the last pair. Without
            // it, end + 1 would wrap to 0 and the loop would start over. For "r=x&b" the ends are
            // 3 and 5, and start = 6 stops the loop.
            const std::size_t end = std::min(query.find('&', start), query.size());
            const std::string pair = query.substr(start, end - start);
            if (!pair.empty()) {
                const std::size_t equals = pair.find('=');
                parameters.emplace_back(decoded(pair.substr(0, equals)),
                                        equals == std::string::npos ? "" : decoded(pair.substr(equals + 1)));
            }
            start = end + 1;
        }
        return parameters;
    }

    void answer(const httplib::Request& request, httplib::Response& response, bool post) {
        // Parsed from the raw target because httplib's own params are a multimap, which does not
        // keep the order sent across names.
        const std::string& target = request.target;
        const std::size_t query = target.find('?');
        Parameters all = parametersOf(query == std::string::npos ? "" : target.substr(query + 1));
        Request kept{.route = {}, .parameters = {}, .post = post};
        for (auto& [name, value] : all) {
            // The r that names the route is left out of the parameters; another r after it is kept
            // like any other name.
            if (name == "r" && kept.route.empty())
                kept.route = value;
            else
                kept.parameters.emplace_back(name, value);
        }
        // Form fields follow those of the query, and an r among them does not set the route.
        if (post) {
            for (auto& field : parametersOf(request.body))
                kept.parameters.push_back(std::move(field));
        }
        // The request is stored before the handler returns, and so before the response goes out: a
        // client that has its answer will find its request in requests().
        const std::scoped_lock lock(m_mutex);
        const auto found = m_answers.find(kept.route);
        response.set_content(found == m_answers.end() ? "{}" : found->second, "application/json");
        m_requests.push_back(std::move(kept));
    }

    void servePicture(httplib::Response& response) {
        // Long enough for downloads asked for together to overlap here.
        constexpr std::chrono::milliseconds WHILE_ANSWERING{5};
        const int now = ++m_picturesNow;
        // A failed exchange reloads `most`, so the loop ends once this thread has written `now` or
        // another has put in a number at least as high.
        for (int most = m_mostPicturesAtOnce;
             now > most && !m_mostPicturesAtOnce.compare_exchange_weak(most, now);)
            ;
        // Slept through without the mutex, so that a picture being answered does not hold up the
        // setters, the readers or answer().
        std::this_thread::sleep_for(WHILE_ANSWERING);
        {
            const std::scoped_lock lock(m_mutex);
            response.set_content(m_picture, "image/png");
        }
        // Both counters change before httplib sends the bytes, so they measure the handler and not
        // the transfer.
        --m_picturesNow;
        ++m_picturesServed;
    }

    mutable std::mutex m_mutex;
    std::atomic<int> m_picturesNow = 0;
    std::atomic<int> m_mostPicturesAtOnce = 0;
    std::atomic<int> m_picturesServed = 0;
    std::map<std::string, std::string> m_answers;
    std::vector<Request> m_requests;
    std::string m_picture = encodePng(BitmapData(8, 8, false, 0xFF3366CC));
    // Declared last, so it is built after the members its handlers use and destroyed before them.
    LoopbackServer m_server;
};

} // namespace brimlo
