// The house interstitial's pictures: kept in memory for the run and on disk across runs, with five
// built-in pictures, and downloaded with a few retries when neither has them.
#pragma once

#include "crosspromotion/cache_folder.h"
#include "runtime/display/sprite.h"

#include <map>
#include <memory>
#include <string>

namespace brimlo {

class Bitmap;
class BitmapData;

class PicLoader {
public:
    static constexpr int LOADER_DELAY = 60; ///< frames
    static constexpr int LOADER_MAX_TRY = 5;
    static constexpr std::string_view FOLDER = "zentiq/interstitialAds/images";
    /// The built-in house advert, which stands in for a creative that has not come yet.
    static constexpr std::string_view ADS_DEFAULT = "ads_default";

    /// `externalWrite` is the interstitial's folder choice.
    explicit PicLoader(bool externalWrite);
    ~PicLoader();

    /// Shows the picture of `reference` in `bitmap` at the size (-1 keeps the picture's own), now or
    /// when it arrives. An empty reference changes nothing.
    void replaceBmd(Bitmap& bitmap, int width, int height, const std::string& reference);

    /// The disk file's name: ":" becomes "@", "/" "#" and "." "$".
    static std::string fileName(std::string_view reference);
    static void debugLog(std::string_view) {}

    /// For tests: the picture in memory, or null.
    std::shared_ptr<BitmapData> inMemory(const std::string& reference) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace brimlo
