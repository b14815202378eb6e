// Discards standard error for a while, for system libraries that write to it unasked.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace brimlo {

class MutedStderr {
public:
    MutedStderr() {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (sink < 0)
            return;
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr() {
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }

private:
    int m_saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

} // namespace brimlo
