/*
 * Keeps UTF-8 text and its format runs in step. `append` adds to the end and `apply` rebuilds the
 * runs; both go through `addRun`, which drops empty runs and merges equal neighbours.
 */
#include "runtime/text/styled_text.h"

#include "runtime/text/unicode.h"

#include <algorithm>
#include <utility>

namespace brimlo {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx.
bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

} // namespace

std::size_t StyledText::byteOffset(int index) const {
    // In "éa", index 1 passes over bytes 0 and 1 and gives 2. A negative index gives 0.
    for (std::size_t offset = 0; offset < m_text.size(); ++offset)
        if (startsCharacter(m_text[offset]) && index-- <= 0)
            return offset;
    return m_text.size();
}

const StyledText::Run& StyledText::runAt(std::size_t offset) const {
    // Where two runs meet, the offset belongs to the second, as the search wants an end beyond it.
    const auto run = std::ranges::upper_bound(m_runs, offset, {}, &Run::end);
    return run == m_runs.end() ? m_runs.back() : *run;
}

void StyledText::append(std::string_view text, const TextFormat& format) {
    const std::size_t begin = m_text.size();
    m_text += validUtf8(text);
    addRun(begin, m_text.size(), format);
}

void StyledText::apply(const TextFormat& changes, int begin, int end) {
    const std::size_t from = byteOffset(begin);
    const std::size_t to = std::max(from, byteOffset(end));
    // Each old run goes back in as up to three pieces: 0 to 10, changed from 3 to 6, gives 0 to 3,
    // 3 to 6 and 6 to 10. For a run outside the range, the changed piece is empty.
    for (const Run& run : std::exchange(m_runs, {})) {
        const std::size_t first = std::clamp(from, run.begin, run.end);
        const std::size_t last = std::clamp(to, run.begin, run.end);
        addRun(run.begin, first, run.format);
        addRun(first, last, run.format.with(changes));
        addRun(last, run.end, run.format);
    }
}

void StyledText::addRun(std::size_t begin, std::size_t end, const TextFormat& format) {
    if (begin == end)
        return;
    if (!m_runs.empty() && m_runs.back().format == format)
        m_runs.back().end = end;
    else
        m_runs.push_back({begin, end, format});
}

} // namespace brimlo
