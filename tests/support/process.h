// One of the built programs, run as a child process and talked to line by line.
#pragma once

#include "support/temp_dir.h"

#include <optional>
#include <vector>

#include <sys/types.h>

namespace brimlo {

class Process {
public:
    struct Ending {
        int status; ///< -1 when a signal ended it
        std::string output;
        std::string errors;
    };

    /// `program` lies beside the test program. It sees no display, and a home folder of its own;
    /// `environment` adds "NAME=value" entries.
    Process(const std::string& program, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment = {});
    ~Process();

    void writeLine(const std::string& line) const;
    /// As a user or a script would send it, such as SIGTERM.
    void signal(int number) const;
    /// Nothing at the end of the output.
    std::optional<std::string> readLine() const;
    /// Whether it has not ended yet.
    bool running();
    /// Closes the input and waits for the end.
    Ending finish();

private:
    TempDir m_home;
    int m_socket = -1;
    pid_t m_id = 0;
    /// As waitpid gave it, once the process has been seen to end.
    std::optional<int> m_status;
};

} // namespace brimlo
