// The loading overlay that covers the game for the three seconds before an interstitial: a bicycle rides
// along a bar under "LOADING" and "Please wait".
#pragma once

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

/// The authored clip: a background, the text fields `loading` and `wait`, and `progress_bar` whose child
/// `bar` grows from the left.
class Loading : public MovieClip {
public:
    static constexpr std::string_view LIBRARY_NAME = "Loading";

    /// Scaled across as the overlay runs.
    DisplayObject& bar() const { return child("progress_bar.bar"); }

private:
    void onCreate() override;
};

} // namespace brimlo
