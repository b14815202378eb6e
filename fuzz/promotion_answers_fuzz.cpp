// libFuzzer target: the cross-promotion server's answers and the service's cached files.
#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    brimlo::fuzz::runPromotionInput(data, size);
    return 0;
}
