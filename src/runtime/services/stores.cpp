/*
 * Keeps named JSON objects in storage, one file each. A store loads its file when it is built and
 * afterwards works in memory until `flush` or `clear` writes it back. File errors are traced, not
 * thrown.
 */
#include "runtime/services/stores.h"

#include "platform/files.h"
#include "runtime/core/event_loop.h"
#include "runtime/services/url.h"

namespace brimlo {

// Percent-encoding turns any name into one plain file name, and different names into different ones.
Store::Store(Files& files, std::string_view name)
    : m_files(files), m_path("stores/" + percentEncode(name) + ".json") {
    load();
}

// On failure the data stays in memory, so a later call can try again.
bool Store::flush() {
    try {
        m_files.write(Folder::Storage, m_path, toJsonText(m_data) + '\n');
        return true;
    } catch (const FileError& error) {
        trace("store " + m_path + " was not saved: " + error.what());
        return false;
    }
}

bool Store::clear() {
    m_data = Json::object();
    return flush();
}

// The data is replaced only by a parsed object; after a missing or unreadable file it stays as it
// was initialised.
void Store::load() {
    try {
        const auto text = m_files.read(Folder::Storage, m_path);
        if (!text)
            return;
        if (auto value = parseJson(*text); value && value->is_object())
            m_data = std::move(*value);
        else
            keepAside("not a JSON object");
    } catch (const FileError& error) {
        keepAside(error.what());
    }
}

// Moves the file out of the way, so that the next `flush` does not overwrite it. Earlier copies
// stay too: the names tried end in ".unreadable", then ".unreadable-2", then ".unreadable-3".
void Store::keepAside(const std::string& problem) {
    const std::string report = "store " + m_path + " is unreadable (" + problem + ")";
    try {
        std::string aside = m_path + ".unreadable";
        for (int copy = 2; m_files.exists(Folder::Storage, aside); ++copy)
            aside = m_path + ".unreadable-" + std::to_string(copy);
        m_files.rename(Folder::Storage, m_path, aside);
        trace(report + "; kept as " + aside);
    } catch (const FileError& error) {
        trace(report + " and could not be kept aside: " + error.what());
    }
}

Store& Stores::open(const std::string& name) {
    // Builds, and so loads, a store only for a new name; opening it again gives the same one,
    // unsaved changes included.
    return m_stores.try_emplace(name, m_files, name).first->second;
}

} // namespace brimlo
