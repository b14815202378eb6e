#include "crosspromotion/interstitial_view.h"

#include "crosspromotion/pic_loader.h"
#include "crosspromotion/zen_tiq.h"
#include "localization/loc_zentiq.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/render/bitmap_data.h"
#include "runtime/runtime.h"

namespace brimlo {

namespace {

/// Far enough off the design to be out of sight.
constexpr double PARKED = 5000;
/// Where the close animation takes the interstitial, and how near it has to come.
constexpr double LEAVE_Y = -800;
constexpr double LEAVE_NEAR = 30;
constexpr double LEAVE_SHARE = 4;
/// The slide up divides the way left by this each frame, and ends this near.
constexpr double ARRIVE_SHARE = 1.5;
constexpr double ARRIVE_NEAR = 3;
/// The cover fades by a step and a tenth of the way left each frame.
constexpr double FADE_STEP = 0.02;
constexpr double FADE_SHARE = 10;
constexpr double FADE_NEAR = 0.1;
/// Screens wider than this, against the 4:3 design, take the built-in pictures drawn for 16:9.
constexpr int WIDE_SCREEN_RATIO = 123;
constexpr int WIDE_PICTURES = 177;
constexpr int NARROW_PICTURES = 150;
/// Stands in for a picture address that names no ratio: never nearest.
constexpr int NO_RATIO = -100000;
constexpr std::string_view DEFAULT_PICTURES = "default";
/// A picture for each shape of screen there is: more to choose from would be the server's fault.
constexpr std::size_t MOST_CHOICES = 32;
/// In design units: the close picture's shorter side is shown at least this long, its longer at most that.
constexpr double CLOSE_LEAST_SIDE = 40;
constexpr double CLOSE_MOST_SIDE = 320;
/// In stage units, as every button of the game: the area around the close picture that takes a tap.
constexpr double CLOSE_HIT_SIDE = 80;
/// A close picture smaller or thinner than this, or with less than a part in this many of it to see,
/// shows nothing a child would find.
constexpr int CLOSE_LEAST_PIXELS = 8;
constexpr double CLOSE_MOST_ASPECT = 4;
constexpr int CLOSE_SEEN_SHARE = 16;
/// Whether a pixel counts as seen, and how many pixels along each side are looked at.
constexpr Argb HALF_OPAQUE = 0x80;
constexpr int LOOKED_AT = 64;

bool canBeSeen(const BitmapData& picture) {
    const int width = picture.width();
    const int height = picture.height();
    if (std::min(width, height) < CLOSE_LEAST_PIXELS ||
        std::max(width, height) > CLOSE_MOST_ASPECT * std::min(width, height))
        return false;
    const int stepX = std::max(1, width / LOOKED_AT);
    const int stepY = std::max(1, height / LOOKED_AT);
    int looked = 0;
    int seen = 0;
    for (int y = stepY / 2; y < height; y += stepY)
        for (int x = stepX / 2; x < width; x += stepX) {
            ++looked;
            seen += (picture.pixel(x, y) >> 24) >= HALF_OPAQUE ? 1 : 0;
        }
    return seen * CLOSE_SEEN_SHARE >= looked;
}

template <class T>
std::shared_ptr<T> named(std::string_view name) {
    auto object = std::make_shared<T>();
    object->setName(std::string(name));
    return object;
}

const Json* firstGame(const Json& data) {
    const auto games = data.find("games");
    if (games == data.end() || !games->is_array() || games->empty())
        return nullptr;
    return &games->front();
}

} // namespace

InterstitialView::InterstitialView(InterstitialAds& owner, InterstitialAds::ClickCallback onClick)
    : m_owner(owner), m_onClick(std::move(onClick)) {
    build();
}

InterstitialView::~InterstitialView() {
    for (DisplayObject* part : layers())
        part->removeFromParent();
    uncoverGame();
}

void InterstitialView::build() {
    m_clip = named<Sprite>(CLIP_NAME);
    m_creativeClip = named<Sprite>(CREATIVE_NAME);
    m_clip->addChild(m_creativeClip);
    m_placeholder = std::make_shared<Bitmap>();
    m_creativeClip->addChild(m_placeholder);
    m_creative = std::make_shared<Bitmap>();
    m_creativeClip->addChild(m_creative);
    m_frame = named<Bitmap>(FRAME_NAME);
    m_clip->addChild(m_frame);
    m_closeClip = named<Sprite>(CLOSE_NAME);
    m_clip->addChild(m_closeClip);
    m_closeHit = std::make_shared<Shape>();
    m_closeClip->addChild(m_closeHit);
    m_close = std::make_shared<Bitmap>();
    m_closeClip->addChild(m_close);
    m_closeClip->setHandCursor(true);
    m_creativeClip->setHandCursor(true);

    m_background = named<Sprite>(BACKGROUND_NAME);
    m_backgroundFill = std::make_shared<Shape>();
    m_background->addChild(m_backgroundFill);
    m_screenshot = named<Bitmap>(SCREENSHOT_NAME);
    m_clip->setVisible(false);
    m_background->setVisible(false);

    m_clip->addListener(Event::ENTER_FRAME, {this, &InterstitialView::onFrame});
    // A whole tap, not a press: the creative leaves the game for a store page, and a child's finger that
    // lands on it and slides away must not take the child there.
    m_creativeClip->addListener(PointerEvent::CLICK, {this, &InterstitialView::onCreativeClick});
    m_closeClip->addListener(PointerEvent::CLICK, {this, &InterstitialView::onCloseClick});
}

void InterstitialView::redraw() {
    const auto& data = m_owner.DATA();
    if (!data || !data->is_object())
        return;
    const Json* game = firstGame(*data);
    if (!game)
        return;
    m_redrawed = true;
    const auto frameTemplate = data->find("frame_template");
    if (frameTemplate == data->end() || !frameTemplate->is_object() || !game->is_object())
        return;
    applyTemplate(*frameTemplate, *game);
}

void InterstitialView::applyTemplate(const Json& frameTemplate, const Json& game) {
    // The game changes with its pictures, so that a press always opens the game that it shows.
    m_currentGame = game;
    m_layout = FrameLayout::of(frameTemplate);
    placeCreative(game);
    placeFrame(frameTemplate);
    placeClose(frameTemplate);
    m_elements.build(frameTemplate.value("additional_elements", Json()), *m_clip, m_layout, m_owner.PIC());
    m_laidOut = true;
    if (visible())
        drawBackground();
}

void InterstitialView::placeCreative(const Json& game) {
    m_creativeClip->setPosition(m_layout.creative);
    const int width = m_layout.creativeWidth();
    const int height = m_layout.creativeHeight();
    // The house advert waits in the middle until the game's own picture covers it; another game's
    // picture would promise the wrong game.
    m_owner.PIC().replaceBmd(*m_placeholder, -1, -1, std::string(PicLoader::ADS_DEFAULT));
    m_creative->setData(nullptr);
    const Json creatives = game.value("creative_set", Json::array());
    if (creatives.is_array() && !creatives.empty()) {
        std::vector<int> ratios;
        for (const Json& creative : creatives) {
            if (ratios.size() == MOST_CHOICES)
                break;
            ratios.push_back(int(numberIn(creative, "ratio", NO_RATIO, NO_RATIO, -NO_RATIO)));
        }
        const Json& chosen =
            creatives[std::size_t(InterstitialAds::findNearestRatio(ratios, m_owner.screenRatio()))];
        m_owner.PIC().replaceBmd(*m_creative, width, height, textIn(chosen, "creative_url"));
    }
    centrePlaceholder();
}

void InterstitialView::centrePlaceholder() {
    m_placeholder->setPosition({(m_layout.creativeWidth() - m_placeholder->width()) / 2,
                                (m_layout.creativeHeight() - m_placeholder->height()) / 2});
}

void InterstitialView::placeFrame(const Json& frameTemplate) {
    m_frame->setPosition(m_layout.frame);
    const std::string frameDefault = builtIn("frame_default_");
    m_owner.PIC().replaceBmd(*m_frame, m_layout.width, m_layout.height, frameDefault);
    const std::string picture = pictureFor(frameTemplate.value("pic_frame", Json()), "frame_default_");
    m_owner.PIC().replaceBmd(*m_frame, m_layout.width, m_layout.height, picture);
}

void InterstitialView::placeClose(const Json& frameTemplate) {
    if (m_layout.closeScale)
        m_closeScale = *m_layout.closeScale;
    // The built-in button first, so that the interstitial can always be closed.
    m_owner.PIC().replaceBmd(*m_close, -1, -1, builtIn("close_default_"));
    m_owner.PIC().replaceBmd(*m_close, -1, -1,
                             pictureFor(frameTemplate.value("pic_btn_close", Json()), "close_default_"));
    centreClose();
}

void InterstitialView::centreClose() {
    keepCloseVisible();
    const double width = m_close->width();
    const double height = m_close->height();
    m_close->setPosition({-width / 2, -height / 2});
    const Point hit = surroundClose(width, height);
    m_closeClip->setPosition(keepInDesign(m_layout.closeCentre, hit.x, hit.y));
}

void InterstitialView::keepCloseVisible() {
    const auto picture = m_close->data();
    if (!picture)
        return;
    if (m_closeLooked.lock() != picture) {
        m_closeLooked = picture;
        if (!canBeSeen(*picture)) {
            ZenTiq::debugLog("the close picture shows next to nothing: the built-in one stands in");
            m_owner.PIC().replaceBmd(*m_close, -1, -1, builtIn("close_default_"));
            m_closeLooked = m_close->data();
        }
    }
    const auto shown = m_close->data();
    const double shorter = std::min(shown->width(), shown->height());
    const double longer = std::max(shown->width(), shown->height());
    const double scale =
        std::max(std::min(m_closeScale, CLOSE_MOST_SIDE / longer), CLOSE_LEAST_SIDE / shorter);
    if (m_close->scaleX() != scale || m_close->scaleY() != scale)
        m_close->setScale(scale);
}

Point InterstitialView::surroundClose(double width, double height) {
    const Point least{CLOSE_HIT_SIDE * FrameLayout::DESIGN_WIDTH / Stage::WIDTH,
                      CLOSE_HIT_SIDE * FrameLayout::DESIGN_HEIGHT / Stage::HEIGHT};
    const Point size{std::max(width, least.x), std::max(height, least.y)};
    if (size != m_closeHitSize) {
        m_closeHitSize = size;
        m_closeHit->clear();
        m_closeHit->fillRect({-size.x / 2, -size.y / 2, size.x, size.y}, 0, 0);
    }
    return size;
}

std::string InterstitialView::pictureFor(const Json& choice, std::string_view builtInName) const {
    if (choice.is_string() && choice.get_ref<const std::string&>() != DEFAULT_PICTURES)
        return choice.get<std::string>();
    if (!choice.is_array() || choice.empty())
        return builtIn(builtInName);
    std::vector<int> ratios;
    for (const Json& address : choice) {
        if (ratios.size() == MOST_CHOICES)
            break;
        ratios.push_back(address.is_string()
                             ? InterstitialAds::ratioOfAddress(address.get<std::string>()).value_or(NO_RATIO)
                             : NO_RATIO);
    }
    const Json& chosen =
        choice[std::size_t(InterstitialAds::findNearestRatio(ratios, m_owner.screenRatio()))];
    return chosen.is_string() ? chosen.get<std::string>() : builtIn(builtInName);
}

std::string InterstitialView::builtIn(std::string_view name) const {
    const int ratio = m_owner.screenRatio() > WIDE_SCREEN_RATIO ? WIDE_PICTURES : NARROW_PICTURES;
    return std::string(name) + std::to_string(ratio);
}

bool InterstitialView::show(Stage& stage, int delayMilSec) {
    m_delayMilSec = delayMilSec;
    m_stage = share(stage);
    m_everShown = true;
    if (!m_owner.DATA() || !m_laidOut || m_phase != Phase::Off)
        return false;
    m_phase = Phase::Scheduled;
    m_appearance = runtime().scheduler().after(this, Milliseconds(m_delayMilSec), [this] { appear(); });
    return true;
}

void InterstitialView::appear() {
    m_appearance = Scheduler::Id::None;
    const auto stage = m_stage.lock();
    if (!stage || m_phase != Phase::Scheduled) {
        m_phase = Phase::Off;
        return;
    }
    coverGame(*stage);
    stage->addChild(m_screenshot);
    stage->addChild(m_background);
    stage->addChild(m_clip);
    m_clip->setY(PARKED);
    m_bgAlpha = 0;
    drawBackground();
    LocZENTIQ::INS().loadCookiesOrUseOSlangOrSetDefault();
    m_clip->setScaleX(Stage::WIDTH / FrameLayout::DESIGN_WIDTH);
    m_clip->setScaleY(Stage::HEIGHT / FrameLayout::DESIGN_HEIGHT);
    for (DisplayObject* part : layers()) {
        part->setX(0);
        part->setVisible(true);
    }
    centreClose();
    m_phase = Phase::Appearing;
}

void InterstitialView::coverGame(Stage& stage) {
    if (!m_screenshot->data())
        m_screenshot->setData(std::make_shared<BitmapData>(Stage::WIDTH, Stage::HEIGHT, false));
    BitmapData& still = *m_screenshot->data();
    still.fillRect(still.rect(), 0);
    still.draw(stage);
    m_covered.clear();
    for (const auto& child : std::vector(stage.children().begin(), stage.children().end())) {
        if (!child->visible())
            continue;
        child->setVisible(false);
        m_covered.push_back(child);
    }
}

void InterstitialView::uncoverGame() {
    for (const auto& covered : m_covered)
        if (const auto child = covered.lock())
            child->setVisible(true);
    m_covered.clear();
}

std::array<DisplayObject*, 3> InterstitialView::layers() const {
    return {m_clip.get(), m_background.get(), m_screenshot.get()};
}

bool InterstitialView::visible() const {
    return m_clip->stage() != nullptr;
}

void InterstitialView::onFrame() {
    if (!visible())
        return;
    centreClose(); // a picture that arrived has a size of its own
    if (m_phase == Phase::Appearing)
        stepAppearing();
    else if (m_phase == Phase::Closing)
        stepClosing();
}

void InterstitialView::stepAppearing() {
    const double fadeLeft = m_layout.bgAlpha - m_bgAlpha;
    if (fadeLeft > FADE_NEAR) {
        m_bgAlpha += FADE_STEP + fadeLeft / FADE_SHARE;
        return drawBackground();
    }
    const double y = m_clip->y();
    if (std::abs(y) < ARRIVE_NEAR) {
        m_clip->setY(0);
        m_phase = Phase::Shown;
        return;
    }
    m_clip->setY(y - y / ARRIVE_SHARE);
}

void InterstitialView::stepClosing() {
    const double y = m_clip->y();
    if (std::abs(LEAVE_Y - y) > LEAVE_NEAR) {
        m_clip->setY(y + (LEAVE_Y - y) / LEAVE_SHARE);
        return;
    }
    if (m_bgAlpha > 0) {
        m_bgAlpha += -FADE_STEP - m_bgAlpha / FADE_SHARE;
        return drawBackground();
    }
    close();
}

void InterstitialView::drawBackground() {
    m_backgroundFill->clear();
    // Still there at no opacity: it keeps presses off the game beneath.
    m_backgroundFill->fillRect({0, 0, double(Stage::WIDTH), double(Stage::HEIGHT)}, m_layout.bgColor,
                               std::clamp(m_bgAlpha, 0.0, 1.0));
}

void InterstitialView::onCreativeClick() {
    if (m_phase != Phase::Appearing && m_phase != Phase::Shown)
        return;
    const Json game = m_currentGame;
    if (m_onClick)
        m_onClick(game);
    close();
}

void InterstitialView::onCloseClick() {
    if (m_phase == Phase::Appearing || m_phase == Phase::Shown)
        m_phase = Phase::Closing;
}

void InterstitialView::close() {
    if (!m_everShown)
        return;
    runtime().scheduler().cancel(m_appearance);
    m_appearance = Scheduler::Id::None;
    m_phase = Phase::Off;
    const bool wasUp = visible();
    for (DisplayObject* part : layers()) {
        part->setVisible(false);
        part->setX(PARKED);
        part->removeFromParent();
    }
    uncoverGame();
    if (wasUp)
        ZenTiq::DISPACHER().dispatch(Event(ZenTiq::INTERSTITIAL_DISMISSED));
    if (!m_redrawed)
        redraw();
}

} // namespace brimlo
