// What the phone stand-ins keep from run to run, as a phone would: one small JSON file each.
#pragma once

#include "platform/files.h"
#include "runtime/core/json.h"

#include <string>

namespace brimlo {

class StandInState {
public:
    StandInState(Files& files, std::string path);

    Json& data() { return m_data; }
    const Json& data() const { return m_data; }
    /// A failed write is not the game's concern: the stand-in then forgets, as a wiped phone would.
    void save();

private:
    Files& m_files;
    std::string m_path;
    Json m_data = Json::object();
};

/// How a stand-in answers; tests choose.
enum class StandInReply { Answer, Fail, Silent };

} // namespace brimlo
