// What this process holds now: resident pages, and the bytes that the allocator has handed out.
#pragma once

#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

namespace brimlo {

struct MemoryUse {
    std::size_t residentBytes = 0;
    std::size_t allocatedBytes = 0;

    static MemoryUse now() {
        std::size_t totalPages = 0;
        std::size_t residentPages = 0;
        std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
        return {residentPages * std::size_t(::sysconf(_SC_PAGESIZE)), ::mallinfo2().uordblks};
    }

    /// How much more this is than `earlier`, in percent of it.
    double growthOver(const MemoryUse& earlier, std::size_t MemoryUse::*measure) const {
        const auto before = double(earlier.*measure);
        return before == 0 ? 0 : 100 * (double(this->*measure) - before) / before;
    }
};

} // namespace brimlo
