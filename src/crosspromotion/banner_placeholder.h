// The authored clip that marks where a screen wants a house banner; it places one when it arrives on the
// stage and takes it down when it leaves.
#pragma once

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

class BannerPlaceholder : public MovieClip {
public:
    static constexpr std::string_view LIBRARY_NAME = "Zentiq";

    struct Design {
        double boxWidth, boxHeight;
        double containerX, containerY, containerWidth, containerHeight;
        double thumbSize;
    };
    static constexpr Design v{300, 780, 18, 28, 264, 742, 242};
    static constexpr Design h{780, 300, 20, 20, 742, 264, 242};

    void onCreate() override;
    /// Places its banner again.
    void show();
    void setVisible(bool visible);

    static void hide();
    /// The placeholder registered under the instance name of `clip`, or null.
    static BannerPlaceholder* getInstance(const DisplayObject& clip);

private:
    void onAdded();
};

} // namespace brimlo
