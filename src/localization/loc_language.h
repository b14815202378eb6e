// One row of a language table: a language's texts, its flag and its names.
#pragma once

#include <string>

namespace brimlo {

struct LocLanguage {
    std::string strFile;   ///< the whole decoded text file of the language
    std::string iconLabel; ///< the frame label of its flag in the picker's flag clips
    std::string shortCode; ///< two upper-case letters, matched against the device and stored as the choice
    std::string longName;  ///< the language's name in its own language
};

} // namespace brimlo
