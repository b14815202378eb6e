/*
 * Shows a set of promoted games inside a caller's clip, as a strip of icons or as a carousel that
 * turns by itself. A set passes through two stages: loadBannerImages fills the prepared data and
 * icons, and check, run shortly after show, moves both into the current pair, builds the display
 * from them and asks for a further campaign. The root sprite is new for each build, and its
 * presence is what counts as built, while the carousel clip is made once and reused. Frame ticks,
 * arrow presses and arriving icons share the current index and go through showNextBannerIcon.
 */
#include "crosspromotion/house_banner.h"

#include "crosspromotion/answer_fields.h"
#include "crosspromotion/banner_background.h"
#include "crosspromotion/banner_icon.h"
#include "crosspromotion/zen_tiq_requests.h"
#include "crosspromotion/zen_tiq_state.h"
#include "localization/case_rule.h"
#include "localization/loc_zentiq.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "runtime/time/scheduler.h"
#include "runtime/timeline/library.h"
#include "runtime/timeline/movie_clip.h"

#include <algorithm>
#include <stdexcept>

namespace brimlo {

namespace {

constexpr std::string_view CAROUSEL_CLIP = "McZentiqBanner";
constexpr double CAROUSEL_WIDTH = 290;
constexpr double CAROUSEL_HEIGHT = 240;
constexpr double CAROUSEL_STRETCH = 1.15; ///< of the container's height
constexpr int STRIP_ICONS = 3;
// Total for the whole strip, not per gap: three icons have four gaps, so 5 units leave 1.25 for
// each.
constexpr double STRIP_MIN_SPACE = 5;
constexpr double TITLE_SIZE = 15;
constexpr std::string_view HORIZONTAL = "horizontal";
constexpr std::string_view VERTICAL = "vertical";

// The separator keeps pairs apart that would otherwise run together: campaign 1 with game 23 gives
// "1_23", campaign 12 with game 3 gives "12_3".
std::string gameKeyOf(const Json& game) {
    return std::to_string(integerOf(game, "campaign_id")) + "_" + std::to_string(integerOf(game, "game_id"));
}

// Callers test the result for null, so a carousel clip that lacks one of the named parts still
// works without it.
template <class T = MovieClip>
T* part(const MovieClip& clip, std::string_view name) {
    return clip.find<T>(name);
}

} // namespace

HouseBanner::HouseBanner() = default;
HouseBanner::~HouseBanner() = default;

// Takes down a standing banner before the target and placement are replaced, then leaves the
// building to check. The target is held weakly, so a pending show does not keep the screen's clip
// alive.
void HouseBanner::show(Sprite& clip, const BannerPlacement& placement) {
    if (built())
        ZenTiq::hide();
    m_target = share(clip);
    m_params = placement;
    m_placed = true;
    runtime().scheduler().after(this, Milliseconds{SHOW_DELAY}, [this] { check(); });
}

// Uses up the prepared set, so each set is built from once. With nothing prepared, or a set
// without games, nothing is built here, but the campaign request still goes out and can supply a
// later show.
void HouseBanner::check() {
    if (m_dataNextLoaded && !(*m_dataNextLoaded)["games"].empty()) {
        m_dataLoaded = std::move(m_dataNextLoaded);
        m_icons = std::move(m_iconsNext);
        // A moved-from optional still holds a value, so without the reset the next check would
        // take the emptied set for a prepared one.
        m_dataNextLoaded.reset();
        m_iconsNext.clear();
        if (ZenTiq::bannerVersion() == 1)
            constructV1();
        else
            constructV2();
    }
    if (ZenTiq::inited())
        ServerRequests::getCampaign();
}

// Drops the current set and the root but leaves the prepared set for the next show. The carousel
// clip is kept too, so its animations are stopped here. The result is false in every case.
bool HouseBanner::hide() {
    m_dataLoaded.reset();
    takeIconsOff();
    m_icons.clear();
    if (m_bannerMc) {
        for (const auto* name : {"bee", "fx"}) {
            if (auto* animation = part(*m_bannerMc, name))
                animation->stop();
        }
    }
    if (m_back) {
        m_back->removeFromParent();
        m_back.reset();
    }
    return false;
}

// Step 0 stays on the same game and puts its icon in place again; the sparkle is left out because
// the carousel has not moved. A strip needs nothing from this.
void HouseBanner::iconLoadedUpdBanner(BannerIcon& /*icon*/) {
    if (m_bannerMc && m_bannerMc->visible() && m_bannerMc->parent())
        showNextBannerIcon(0, false);
}

void HouseBanner::makeBackgrounds(const Json& answer) {
    m_bgH = std::make_shared<BannerBackground>(std::string(HORIZONTAL), answer);
    m_bgV = std::make_shared<BannerBackground>(std::string(VERTICAL), answer);
}

void HouseBanner::loadBannerImages(const Json& set) {
    // A set that was prepared but never shown is replaced, not added to, so the icons keep
    // matching the data stored below.
    m_iconsNext.clear();
    // For the strip this is the size from the latest placement, as adjusted by setThumbDimentions,
    // or 0 before the first show; constructV1 sets the final size in any case.
    const int size = ZenTiq::bannerVersion() == 1 ? thumbSize() : CAROUSEL_ICON;
    const Json& games = set["games"];
    for (int index = 0; index < set["total"].get<int>(); ++index) {
        const Json& game = games[index];
        m_iconsNext.push_back(std::make_shared<BannerIcon>(
            textOf(game, "game_id"), textOf(game, "icon"), textOf(game, "campaign_id"),
            textOf(game, "market_url"), ZenTiq::master_id(), size));
    }
    m_dataNextLoaded = set;
}

int HouseBanner::thumbSize() const {
    return m_placed ? int(m_params.thumbSize) : 0;
}

void HouseBanner::takeIconsOff() {
    for (const auto& icon : m_icons)
        icon->removeFromParent();
}

std::shared_ptr<Sprite> HouseBanner::iconContainer() const {
    auto container = std::make_shared<Shape>();
    // Drawn at zero opacity, so the red is never seen; the rectangle only gives the holder the
    // container's extent.
    container->fillRect({0, 0, m_params.containerWidth, m_params.containerHeight}, 0xFF0000, 0);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(container);
    holder->setX(m_params.containerX);
    holder->setY(m_params.containerY);
    return holder;
}

// Fits the thumb size to the container and writes it back into m_params, where constructV1 and
// thumbSize read it. In a horizontal container of 290 by 80 with no size given, (290 - 5) / 3
// gives 95, which the height then cuts to 80. A given size is kept if three icons fit along the
// strip and one fits across it.
void HouseBanner::setThumbDimentions() {
    BannerPlacement& p = m_params;
    const bool horizontal = p.type == HORIZONTAL;
    if (horizontal || p.type == VERTICAL) {
        const double along = horizontal ? p.containerWidth : p.containerHeight;
        const double across = horizontal ? p.containerHeight : p.containerWidth;
        if (p.thumbSize == 0 || STRIP_ICONS * p.thumbSize > along)
            p.thumbSize = (along - STRIP_MIN_SPACE) / STRIP_ICONS;
        if (p.thumbSize > across)
            p.thumbSize = across;
    }
    for (const auto& icon : m_icons) {
        if (icon->pictureArrived())
            icon->setSize(int(p.thumbSize));
    }
}

void HouseBanner::constructV1() {
    if (m_back)
        m_back->removeFromParent();
    ServerRequests::stripImpression(*m_dataLoaded);
    setThumbDimentions();
    const BannerPlacement& p = m_params;
    const bool horizontal = p.type == HORIZONTAL;
    auto root = std::make_shared<Sprite>();
    root->setX(p.x);
    root->setY(p.y);
    // Added before the icon container so that it lies beneath the icons. It is null until
    // makeBackgrounds has run.
    if (const auto& background = horizontal ? m_bgH : m_bgV)
        root->addChild(background);
    const auto container = iconContainer();
    root->addChild(container);
    m_back = root;
    if (!horizontal && p.type != VERTICAL)
        throw std::runtime_error(
            "ZenTiq.construct: You need enter a valid type, it can be 'horizontal' or 'vertical'.");
    const double t = p.thumbSize;
    const double along = horizontal ? p.containerWidth : p.containerHeight;
    const double across = horizontal ? p.containerHeight : p.containerWidth;
    // What the icons leave over is shared equally between the gaps, both ends included. With 290
    // along and icons of 80, the gap is 50 / 4 = 12.5 and the icons start at 12.5, 105 and 197.5.
    const double space = (along - STRIP_ICONS * t) / (STRIP_ICONS + 1);
    for (int index = 0; index < STRIP_ICONS && index < int(m_icons.size()); ++index) {
        BannerIcon& icon = *m_icons[index];
        const double step = space + index * (t + space);
        icon.setX(horizontal ? step : (across - t) / 2);
        icon.setY(horizontal ? (across - t) / 2 : step);
        icon.setSize(int(t));
        container->addChild(m_icons[index]);
    }
    if (const auto target = m_target.lock())
        target->addChild(root);
    for (const auto& background : {m_bgH, m_bgV}) {
        if (background) {
            background->setWidth(p.width);
            background->setHeight(p.height);
        }
    }
}

// Starts the carousel afresh at the first game. The clip must exist and be placed before
// showNextBannerIcon, which returns at once without it.
void HouseBanner::constructV2() {
    if (m_back)
        m_back->removeFromParent();
    auto root = std::make_shared<Sprite>();
    root->setX(m_params.x);
    root->setY(m_params.y);
    root->addChild(iconContainer());
    m_back = root;
    if (const auto target = m_target.lock())
        target->addChild(root);
    makeCarousel();
    placeCarousel();
    root->addChild(m_bannerMc);
    // Impressions are counted per build: a game is reported again after a new show, but not when
    // the carousel comes round to it.
    m_bannerAlreadySendedImpressions.clear();
    m_pause = 0;
    m_time = 0;
    m_iconInxNow = 0;
    showNextBannerIcon(0);
}

void HouseBanner::makeCarousel() {
    // Returning early for an existing clip also keeps the listeners from being added twice, which
    // would make one arrow press move two games.
    if (m_bannerMc)
        return;
    m_bannerMc = runtime().library().make<MovieClip>(CAROUSEL_CLIP);
    if (auto* right = part<Sprite>(*m_bannerMc, "btnRight"))
        right->addListener(PointerEvent::PRESS, {this, [this](Event&) { arrowPressed(1); }});
    if (auto* left = part<Sprite>(*m_bannerMc, "btnLeft"))
        left->addListener(PointerEvent::PRESS, {this, [this](Event&) { arrowPressed(-1); }});
    m_bannerMc->addListener(Event::ENTER_FRAME, {this, [this](Event&) { carouselTick(); }});
    if (auto* caption = part<TextField>(*m_bannerMc, "txtMG")) {
        LocZENTIQ& texts = LocZENTIQ::INS();
        texts.lcTxt(*caption, LocZENTIQ::IDS_TR_MORE_GAMES, 1, CaseRule::CASE_UP);
    }
}

// Scales the clip to the container and aligns it along the banner: -1 at the start, 0 in the
// middle, 1 at the end. In a vertical banner 600 high with a container 145 wide, the scale is 0.5,
// the clip is 120 high, and y becomes 0, 240 or 480. Other align values leave that coordinate as
// it was.
void HouseBanner::placeCarousel() {
    const BannerPlacement& p = m_params;
    MovieClip& clip = *m_bannerMc;
    const int align = ZenTiq::bannerAlign();
    const bool known = align >= -1 && align <= 1;
    if (p.type == VERTICAL) {
        const double f = p.containerWidth / CAROUSEL_WIDTH;
        clip.setScale(f);
        clip.setX(p.width / 2);
        if (known)
            clip.setY(align == -1  ? 0
                      : align == 0 ? p.height / 2 - CAROUSEL_HEIGHT / 2 * f
                                   : p.height - CAROUSEL_HEIGHT * f);
    } else {
        const double f = CAROUSEL_STRETCH * p.containerHeight / CAROUSEL_HEIGHT;
        clip.setScale(f);
        clip.setY(0);
        // Half the scaled width is the margin at either end because the clip's x is its horizontal
        // centre, whereas its y is its top edge.
        if (known)
            clip.setX(align == -1  ? CAROUSEL_WIDTH / 2 * f
                      : align == 0 ? p.width / 2
                                   : p.width - CAROUSEL_WIDTH / 2 * f);
    }
}

void HouseBanner::arrowPressed(int step) {
    showNextBannerIcon(step);
    // Set after the move, so the chosen game stays put for a while. The time already gathered in
    // m_time is kept: a press 3 seconds into a step delays the next automatic move by 5 + 2
    // seconds.
    m_pause = CAROUSEL_PAUSE;
}

void HouseBanner::carouselTick() {
    MovieClip& clip = *m_bannerMc;
    if (ZenTiq::appDeactivatedNow() || !clip.visible() || !clip.parent() || !clip.stage())
        return;
    // Time is counted in frames of the nominal rate, not read from a clock, so frames skipped by
    // the return above do not count towards the next move.
    const double dt = 1 / (Stage::FRAME_RATE + 0.001);
    if (m_pause > 0) {
        m_pause -= dt;
        return;
    }
    m_time += dt;
    if (m_time >= CAROUSEL_STEP) {
        m_time = 0;
        showNextBannerIcon(1);
    }
}

// Moves the index by step, wrapping at both ends, and shows that game's title and icon. Step 0
// shows the current game again and restarts the bee and fx animations.
void HouseBanner::showNextBannerIcon(int step, bool sparkle) {
    if (!m_dataLoaded || (*m_dataLoaded)["games"].empty() || !m_bannerMc)
        return;
    MovieClip& clip = *m_bannerMc;
    MovieClip* bee = part(clip, "bee");
    if (step == 0 && bee) {
        bee->gotoAndPlay(1);
        if (auto* fx = part(clip, "fx"))
            fx->gotoAndPlay(1);
    }
    const Json& games = (*m_dataLoaded)["games"];
    // With three games, 2 + 1 wraps to 0 and 0 - 1 wraps to 2. The bound is "total", so the games
    // array must hold at least that many entries.
    const int count = std::max(1, (*m_dataLoaded)["total"].get<int>());
    m_iconInxNow += step;
    if (m_iconInxNow >= count)
        m_iconInxNow = 0;
    if (m_iconInxNow < 0)
        m_iconInxNow = count - 1;
    const Json& game = games[m_iconInxNow];
    takeIconsOff();
    // Icons are matched by both ids rather than by position. If none matches, the title still
    // changes and the icon place stays empty.
    const auto shown = std::ranges::find_if(m_icons, [&game](const auto& icon) {
        return icon->campaign_id() == textOf(game, "campaign_id") &&
               icon->game_id() == textOf(game, "game_id");
    });
    // Kept as an area, so that every title is fitted into the same place.
    if (auto* title = part<TextField>(clip, "txt"))
        LocZENTIQ::INS().writeInArea(*title, applyCaseRule(textOf(game, "name"), CaseRule::CASE_UP), 1,
                                     TITLE_SIZE);
    const std::string reported = gameKeyOf(game);
    if (std::ranges::find(m_bannerAlreadySendedImpressions, reported) ==
        m_bannerAlreadySendedImpressions.end()) {
        ServerRequests::carouselImpression(game);
        m_bannerAlreadySendedImpressions.push_back(reported);
    }
    MovieClip* place = part(clip, "icoCont");
    if (place && shown != m_icons.end()) {
        (*shown)->setX(0);
        (*shown)->setY(0);
        (*shown)->setSize(CAROUSEL_ICON);
        place->addChild(*shown);
    }
    if (sparkle && place) {
        if (auto* osv = part(*place, "osv")) {
            // The icon was just added to the same clip, so osv is moved to the last index to play
            // in front of it.
            place->setChildIndex(*osv, place->numChildren() - 1);
            osv->gotoAndPlay(1);
        }
    }
}

} // namespace brimlo
