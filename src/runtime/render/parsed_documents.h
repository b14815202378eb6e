// Keeps the parsed documents of SVG pictures within a byte budget, letting go of those used longest ago:
// parsing a file again takes a few milliseconds, while most pictures are wanted on one screen only.
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>

namespace brimlo {

class SvgImage;

class ParsedDocuments {
public:
    explicit ParsedDocuments(std::size_t byteBudget) : m_byteBudget(byteBudget) {}
    ParsedDocuments(const ParsedDocuments&) = delete;
    ParsedDocuments& operator=(const ParsedDocuments&) = delete;

    /// `image` is using its document, which it has just parsed or still holds. Others may be let go of.
    void use(const SvgImage& image);
    /// `image` is going, or let go of its document itself.
    void remove(const SvgImage& image);

    std::size_t bytes() const { return m_bytes; }
    std::size_t byteBudget() const { return m_byteBudget; }

private:
    struct Entry {
        const SvgImage* image;
        std::size_t bytes;
    };
    using Entries = std::list<Entry>;

    void makeRoom();

    std::size_t m_byteBudget;
    std::size_t m_bytes = 0;
    Entries m_entries; ///< the most recently used first
    std::unordered_map<const SvgImage*, Entries::iterator> m_index;
};

} // namespace brimlo
