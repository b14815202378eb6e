#include "fuzz_entries.h"

#include "crosspromotion/answer_fields.h"
#include "crosspromotion/frame_template.h"
#include "crosspromotion/game_info_fields.h"
#include "crosspromotion/interstitial_ads.h"
#include "crosspromotion/more_games_app.h"
#include "webgame/services/length_prefixed_text.h"

#include <array>
#include <string_view>
#include <vector>

namespace brimlo::fuzz {
namespace {

/// A screen shape of every kind the game meets.
constexpr std::array SCREEN_RATIOS{100, 133, 166};

void readGame(const Json& game) {
    const MoreGamesApp::GameInfo info = MoreGamesApp::GameInfo::fromJson(game);
    (void)toJsonText(info.toJson());
    (void)info.key();
    (void)GameKey::of(game);
    (void)isNewVersion(textOf(game, "icon_last_update"), info.icon_last_update);
    (void)countsAsTrue(game, "featured");
    std::vector<int> ratios;
    const Json& creatives = fieldOf(game, "creative_set");
    if (creatives.is_array()) {
        for (const Json& creative : creatives) {
            ratios.push_back(integerOf(creative, "ratio"));
            (void)InterstitialAds::ratioOfAddress(textOf(creative, "creative_url"));
        }
    }
    for (const int screen : SCREEN_RATIOS)
        (void)InterstitialAds::findNearestRatio(ratios, screen);
}

void readTemplate(const Json& frameTemplate) {
    (void)FrameLayout::of(frameTemplate);
    for (const char* pictures : {"pic_frame", "pic_btn_close"}) {
        const Json& addresses = fieldOf(frameTemplate, pictures);
        if (addresses.is_array()) {
            for (const Json& address : addresses)
                (void)InterstitialAds::ratioOfAddress(address.is_string() ? address.get<std::string>() : "");
        }
    }
}

/// Everything the service reads of an answer, or of a cached text that holds one.
void readAnswer(std::string_view text) {
    const auto answer = parseJson(text);
    if (!answer)
        return;
    for (const std::string_view set : {"", "banners", "moreapps", "interstitials"}) {
        const Json& games = set.empty() ? *answer : fieldOf(*answer, set);
        if (const auto checked = checkedGameSet(games)) {
            for (const Json& game : (*checked)["games"])
                readGame(game);
        }
        readTemplate(fieldOf(games, "frame_template"));
    }
    (void)integerOf(*answer, "master_id");
    (void)countsAsTrue(*answer, "banner_version");
    (void)textOf(*answer, "result");
}

/// The list file: keys joined by commas.
void readList(std::string_view text) {
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        (void)GameKey::parse(text.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

void runPromotionInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readAnswer(bytes);
    if (const auto cached = decodeLengthPrefixed(bytes)) {
        readAnswer(*cached);
        readList(*cached);
    }
}

} // namespace brimlo::fuzz
