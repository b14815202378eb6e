// libFuzzer target: consent scripts and what a player does with their popups.
#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    brimlo::fuzz::runConsentScript(data, size);
    return 0;
}
