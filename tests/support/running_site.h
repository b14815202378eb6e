// The local site, brimlo-site, as a real process on a free port, serving the shipped content.
#pragma once

#include "support/process.h"
#include "support/temp_dir.h"

#include <httplib.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace brimlo {

inline std::string readFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

/// brimlo-site on a free port, serving the shipped content unless given another folder.
class RunningSite {
public:
    explicit RunningSite(std::vector<std::string> arguments = {})
        : m_process("brimlo-site", withLog(std::move(arguments))) {
        const auto line = m_process.readLine();
        std::smatch match;
        if (line && std::regex_match(*line, match, std::regex(R"(listening on http://127\.0\.0\.1:(\d+)/)")))
            m_port = std::stoi(match[1]);
    }

    int port() const { return m_port; }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }
    std::string log() const { return readFile(m_folder.path() / "site.log"); }
    Process& process() { return m_process; }

    httplib::Result get(const std::string& target) const {
        httplib::Client client("127.0.0.1", m_port);
        return client.Get(target);
    }

private:
    std::vector<std::string> withLog(std::vector<std::string> arguments) const {
        arguments.insert(arguments.end(), {"--port", "0", "--log", (m_folder.path() / "site.log").string()});
        return arguments;
    }

    TempDir m_folder;
    Process m_process;
    int m_port = 0;
};

} // namespace brimlo
