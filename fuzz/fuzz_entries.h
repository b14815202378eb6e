// The work of each fuzzer on one input, shared by the fuzzers and by the test that replays their corpora.
#pragma once

#include <cstddef>
#include <cstdint>

namespace brimlo::fuzz {

/// The input is a consent script, a NUL byte, and actions: each byte ticks a frame, presses an element
/// on show, opens a popup, runs a goto, changes int_agree or parses the script again.
void runConsentScript(const std::uint8_t* data, std::size_t size);

/// The input is a policy page: it is prepared for the viewer and read as the viewer's HTML.
void runPolicyPage(const std::uint8_t* data, std::size_t size);

/// The input is an answer of the cross-promotion server, and the bytes of a cached file: its text is
/// read as an answer, as a game's record and as the list of keys, and the house interstitial it holds is
/// drawn for several frames. A frame or memory over budget ends the run, as a fault does.
void runPromotionInput(const std::uint8_t* data, std::size_t size);

} // namespace brimlo::fuzz
