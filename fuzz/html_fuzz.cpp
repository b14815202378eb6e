// libFuzzer target: policy pages, prepared for the viewer and read as its HTML.
#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    brimlo::fuzz::runPolicyPage(data, size);
    return 0;
}
