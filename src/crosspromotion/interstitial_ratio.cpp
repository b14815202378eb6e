// Which of the server's pictures suits this screen: the house interstitial's ratio rules, apart from its
// display, so that they can be checked against any answer.
#include "crosspromotion/interstitial_ads.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace brimlo {

namespace {

/// Every ratio is measured against this, the shape of the 4:3 design.
constexpr double DESIGN_RATIO =
    double(InterstitialAds::DEFAULT_MC_WIDTH) / InterstitialAds::DEFAULT_MC_HEIGHT;
constexpr int RATIO_SCALE = 100;
/// Nothing farther than this counts as near.
constexpr long long FARTHEST = 1000;
/// An address ends in three digits of ratio and a four-character extension such as ".jpg".
constexpr std::size_t EXTENSION_LENGTH = 4;
constexpr std::size_t RATIO_DIGITS = 3;
/// Keeps 4:3 at 100 and 16:10 at 120 where the division falls a hair short.
constexpr double ROUNDING_SLACK = 1e-9;

} // namespace

int InterstitialAds::screenRatioOf(double stageWidth, double stageHeight, double fullWidth,
                                   double fullHeight) {
    if (!(stageWidth > 0 && stageHeight > 0 && fullWidth > 0 && fullHeight > 0))
        return RATIO_SCALE;
    const double stageRatio = stageWidth / stageHeight;
    const double fullRatio = fullWidth / fullHeight;
    const double ratio = 1 / (DESIGN_RATIO / stageRatio * (stageRatio / fullRatio));
    return int(ratio * RATIO_SCALE + ROUNDING_SLACK);
}

int InterstitialAds::findNearestRatio(const std::vector<int>& ratios, int screenRatio) {
    int chosen = 0;
    long long nearest = FARTHEST;
    for (int index = int(ratios.size()) - 1; index >= 0; --index) {
        const long long distance =
            std::llabs(static_cast<long long>(screenRatio) - ratios[std::size_t(index)]);
        if (distance < nearest) {
            nearest = distance;
            chosen = index;
        }
    }
    return chosen;
}

std::optional<int> InterstitialAds::ratioOfAddress(std::string_view url) {
    if (url.size() < EXTENSION_LENGTH + RATIO_DIGITS)
        return std::nullopt;
    const std::string_view digits = url.substr(url.size() - EXTENSION_LENGTH - RATIO_DIGITS, RATIO_DIGITS);
    if (!std::ranges::all_of(digits, [](char letter) { return letter >= '0' && letter <= '9'; }))
        return std::nullopt;
    return std::stoi(std::string(digits));
}

} // namespace brimlo
