// A small playable scene that shows the runtime at work: a sponge that lathers a bicycle.
#pragma once

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

class SampleScene : public MovieClip {
private:
    void onCreate() override;

    void pickUpSponge();
    void scrub(PointerEvent& event);
    void dropSponge();
    void addBubble(Point position);
    MovieClip& sponge() const { return child<MovieClip>("sponge"); }
    bool holdingSponge() const;

    Point m_spongeHome;
    Point m_lastLather;
};

} // namespace brimlo
