/*
 * Keeps string values by key in one JSON file and saves after each change. Where the store does
 * not exist, reads find nothing, writes report false, removals do nothing and the set-up callback
 * is never called.
 */
#include "host/stand_in_app_group.h"

#include "runtime/runtime.h"
#include "runtime/time/scheduler.h"

namespace brimlo {

StandInAppGroup::StandInAppGroup(Files& files, bool exists)
    : m_exists(exists), m_state(files, "phone/app-group.json") {}

void StandInAppGroup::setUp(std::string_view /*code*/, std::string_view /*group*/,
                            std::string_view /*storageType*/, std::function<void()> initialised) {
    if (!m_exists || setUpReply != StandInReply::Answer)
        return;
    runtime().scheduler().after(this, delay, std::move(initialised));
}

std::optional<std::string> StandInAppGroup::get(std::string_view key) const {
    const Json& data = m_state.data();
    const auto found = data.find(key);
    // A value that is not a string counts as missing.
    if (!m_exists || found == data.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

bool StandInAppGroup::set(std::string_view key, std::string_view value) {
    if (!m_exists)
        return false;
    m_state.data()[std::string(key)] = value;
    m_state.save();
    return true;
}

void StandInAppGroup::remove(std::string_view key) {
    // Saves only when a key was really erased, so removing an unknown key does not write the file.
    if (m_exists && m_state.data().erase(std::string(key)) > 0)
        m_state.save();
}

void StandInAppGroup::removeAll() {
    if (!m_exists)
        return;
    // An empty object rather than null, so the data stays a map of keys.
    m_state.data() = Json::object();
    m_state.save();
}

} // namespace brimlo
