// The built-in pictures and scalable backgrounds of the consent popups, the pictures decoded once a run.
#pragma once

#include "runtime/timeline/movie_clip.h"

#include <map>

namespace brimlo {

class BitmapData;

class ZenPicBase {
public:
    static constexpr std::array<std::string_view, 5> PICTURES{"BmpBgDark", "BmpBgHoney", "BmpBtnHoney",
                                                              "BmpFlagUp", "BmpFlagDown"};
    static constexpr std::array<std::string_view, 2> VECTORS{"VecBgHoney", "VecBgBlue"};

    /// Made on first use, for the run.
    static ZenPicBase& INS();

    ZenPicBase();

    /// Shared by every picture element that shows it; null for a name that is not built in.
    std::shared_ptr<BitmapData> getPic(std::string_view name) const;
    /// A new clip each time; null for a name that is not built in.
    std::shared_ptr<MovieClip> getVec(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<BitmapData>, std::less<>> dicPic;
};

} // namespace brimlo
