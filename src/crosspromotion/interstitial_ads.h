// The house interstitial: a full-screen advert for one of the maker's games, laid out by the server's
// frame template over a still picture of the game.
#pragma once

#include "runtime/core/json.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace brimlo {

class PicLoader;
class Sprite;

class InterstitialAds {
public:
    using ClickCallback = std::function<void(const Json& game)>;

    static constexpr int DEFAULT_MC_WIDTH = 1280;
    static constexpr int DEFAULT_MC_HEIGHT = 960;
    static constexpr std::string_view FOLDER = "torvane/interstitialAds";
    static constexpr std::string_view DATA_FILE = "data.jst";

    /// Reads "data.jst" at once and lays it out.
    InterstitialAds(std::string gameKey, ClickCallback onClick);
    ~InterstitialAds();

    /// Data without games are ignored; others replace `DATA`, are cached, and are laid out now when
    /// `redraw`, else when the interstitial next closes.
    void newGamesListFromServer(const Json& data, bool redraw = true);
    /// Comes up on the stage of `clip` after the delay; nothing without a layout or while it is up. True
    /// when it will come up.
    bool show(Sprite& clip, int delayMilSec);
    /// Closes at once; true when it was on the stage.
    bool hide();
    bool onStage() const;
    /// A frame template and a game are laid out, so that a show will bring it up.
    bool laidOut() const;

    const std::optional<Json>& DATA() const;
    PicLoader& PIC();
    int screenRatio() const;

    /// 100 for 4:3, 133 for 16:9, 166 for 20:9: the device's shape against the 4:3 design.
    static int screenRatioOf(double stageWidth, double stageHeight, double fullWidth, double fullHeight);
    /// The index whose ratio is nearest to `screenRatio`, the later one of two as near; 0 when none is
    /// nearer than 1000.
    static int findNearestRatio(const std::vector<int>& ratios, int screenRatio);
    /// The three digits before an address's last four characters, or nothing.
    static std::optional<int> ratioOfAddress(std::string_view url);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace brimlo
