/*
 * Keeps a made-up device id and two sections of text values, "app" and "shared", in one JSON file.
 * useSharedDefaults switches which section defaultsText and setDefaultsText work on, without
 * moving values already stored; setSharedText goes to "shared" whatever the switch says.
 */
#include "host/stand_in_application.h"

#include <random>
#include <utility>

namespace brimlo {

namespace {

constexpr std::string_view UNIQUE_ID = "uniqueId";

/// Made up once per phone, in the form of a device id.
std::string madeUpId() {
    std::random_device entropy;
    std::uniform_int_distribution<int> hex(0, 15);
    std::string id = "standin-";
    // Sixteen random hex digits after the prefix, 24 characters in all.
    for (int i = 0; i < 16; ++i)
        id += "0123456789abcdef"[hex(entropy)];
    return id;
}

} // namespace

StandInApplication::StandInApplication(Files& files, bool supported, std::string externalFilesDirectory)
    : m_supported(supported),
      m_externalFilesDirectory(std::move(externalFilesDirectory)),
      m_state(files, "phone/application.json") {}

// The first call makes the id and saves it, and later calls return the same one. An entry that is
// not a string is replaced. The const method can write because m_state is mutable.
std::string StandInApplication::deviceUniqueId() const {
    if (!m_supported)
        return {};
    Json& data = m_state.data();
    if (!data.contains(UNIQUE_ID) || !data[UNIQUE_ID].is_string()) {
        data[UNIQUE_ID] = madeUpId();
        m_state.save();
    }
    return data[UNIQUE_ID].get<std::string>();
}

// Gives an empty string for a missing section, a missing key or a value that is not text, so a
// caller cannot tell these from a stored empty string.
std::string StandInApplication::defaultsText(std::string_view key) const {
    const Json& data = m_state.data();
    const auto section = data.find(sectionName());
    if (!m_supported || section == data.end() || !section->is_object())
        return {};
    const auto value = section->find(key);
    return value != section->end() && value->is_string() ? value->get<std::string>() : std::string();
}

void StandInApplication::setDefaultsText(std::string_view key, std::string_view value) {
    write(sectionName(), key, value);
}

void StandInApplication::setSharedText(std::string_view key, std::string_view value) {
    write("shared", key, value);
}

// The parameter hides the method sectionName(), so the caller decides on the section.
void StandInApplication::write(const char* sectionName, std::string_view key, std::string_view value) {
    if (!m_supported)
        return;
    Json& section = m_state.data()[sectionName];
    // A section not written before starts as null and has to become an object before it can take
    // keys.
    if (!section.is_object())
        section = Json::object();
    section[std::string(key)] = value;
    m_state.save();
}

} // namespace brimlo
