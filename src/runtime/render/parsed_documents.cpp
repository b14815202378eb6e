/*
 * Entries sit in a list ordered by last use, and an index holds each image's place in it, so using
 * or removing one needs no walk through the list. `m_bytes` is the sum over the entries and drives
 * what is let go.
 */
#include "runtime/render/parsed_documents.h"

#include "runtime/render/svg_image.h"

namespace brimlo {

void ParsedDocuments::use(const SvgImage& image) {
    if (const auto found = m_index.find(&image); found != m_index.end()) {
        m_entries.splice(m_entries.begin(), m_entries, found->second);
        return;
    }
    m_entries.push_front({&image, image.documentBytes()});
    m_index[&image] = m_entries.begin();
    m_bytes += m_entries.front().bytes;
    makeRoom();
}

void ParsedDocuments::remove(const SvgImage& image) {
    const auto found = m_index.find(&image);
    if (found == m_index.end())
        return;
    m_bytes -= found->second->bytes;
    m_entries.erase(found->second);
    m_index.erase(found);
}

void ParsedDocuments::makeRoom() {
    // The one in use stays, however large it is.
    while (m_bytes > m_byteBudget && m_entries.size() > 1) {
        // Taken from the entry first, since `remove` erases it.
        const SvgImage& oldest = *m_entries.back().image;
        remove(oldest);
        oldest.forgetDocument();
    }
}

} // namespace brimlo
