#include "fuzz_entries.h"

#include "privacy/policy_text.h"
#include "runtime/text/html.h"
#include "runtime/text/unicode.h"

#include <string_view>

namespace brimlo::fuzz {

void runPolicyPage(const std::uint8_t* data, std::size_t size) {
    const std::string page = preparePolicyText(std::string_view(reinterpret_cast<const char*>(data), size));
    const StyledText text = parseHtml(page, {}, TextFormat{.underline = true});
    // What the viewer relies on: the runs cover the text in order, none is empty, and the text is UTF-8.
    std::size_t covered = 0;
    for (const StyledText::Run& run : text.runs()) {
        if (run.begin != covered || run.end <= run.begin)
            __builtin_trap();
        covered = run.end;
    }
    if (covered != text.text().size() || validUtf8(text.text()) != text.text())
        __builtin_trap();
}

} // namespace brimlo::fuzz
