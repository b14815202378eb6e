// A card of the phone stand-ins on top of the whole game, as the phone's own windows lie over the app: while
// it is up it stays above whatever the game adds to the stage.
#pragma once

#include "runtime/core/geometry.h"
#include "runtime/core/owner.h"

#include <memory>
#include <string>
#include <string_view>

namespace brimlo {

class MovieClip;

class StandInCard : public Owner {
public:
    /// Puts the library clip `clipName` on top of the stage at `at`, under `instanceName`.
    StandInCard(std::string_view clipName, std::string instanceName, Point at = {});
    StandInCard(const StandInCard&) = delete;
    StandInCard& operator=(const StandInCard&) = delete;
    /// Takes the card away, so that none is left on the stage that nobody answers for.
    ~StandInCard() override;

    /// Null once the card is gone.
    MovieClip* clip() const { return m_clip.lock().get(); }
    /// Writes into the text field at `path` of the card, where there is one.
    void write(std::string_view path, const std::string& text) const;

private:
    void keepOnTop();

    std::weak_ptr<MovieClip> m_clip;
};

} // namespace brimlo
