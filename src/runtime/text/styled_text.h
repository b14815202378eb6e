// Text together with the formats of its characters.
#pragma once

#include "runtime/text/text_format.h"

#include <vector>

namespace brimlo {

/// Indices count characters, and are clamped to the text.
class StyledText {
public:
    /// A stretch of one format, in bytes of `text()`. The runs cover the text, and none is empty.
    struct Run {
        std::size_t begin = 0;
        std::size_t end = 0;
        TextFormat format;

        bool operator==(const Run&) const = default;
    };

    bool operator==(const StyledText&) const = default;

    /// Always valid UTF-8.
    const std::string& text() const { return m_text; }
    const std::vector<Run>& runs() const { return m_runs; }
    std::size_t byteOffset(int index) const;
    /// The last run for an offset past the end. The text must not be empty.
    const Run& runAt(std::size_t offset) const;

    void append(std::string_view text, const TextFormat& format);
    /// Changes the characters from `begin` up to, but without, `end`.
    void apply(const TextFormat& changes, int begin, int end);

private:
    void addRun(std::size_t begin, std::size_t end, const TextFormat& format);

    std::string m_text;
    std::vector<Run> m_runs;
};

} // namespace brimlo
