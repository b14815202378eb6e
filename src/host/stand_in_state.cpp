/*
 * Loads a JSON object once, on construction, and writes it back whole on `save`. A file that is
 * missing, malformed or not an object leaves the empty object in place.
 */
#include "host/stand_in_state.h"

namespace brimlo {

StandInState::StandInState(Files& files, std::string path) : m_files(files), m_path(std::move(path)) {
    try {
        if (auto text = m_files.read(Folder::Storage, m_path))
            if (auto parsed = parseJson(*text); parsed && parsed->is_object())
                m_data = std::move(*parsed);
    } catch (const FileError&) {
        // An unreadable file is a fresh phone.
    }
}

// Changes made through `data()` stay in memory until this runs.
void StandInState::save() {
    try {
        m_files.write(Folder::Storage, m_path, toJsonText(m_data));
    } catch (const FileError&) {
    }
}

} // namespace brimlo
