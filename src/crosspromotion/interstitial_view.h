// What the house interstitial puts on the screen: a still picture of the game, a coloured cover, and the
// creative in its frame with a close button, which fade and slide in and out.
#pragma once

#include "crosspromotion/additional_elements.h"
#include "crosspromotion/frame_template.h"
#include "crosspromotion/interstitial_ads.h"
#include "runtime/time/scheduler.h"

#include <array>
#include <memory>
#include <vector>

namespace brimlo {

class Bitmap;
class BitmapData;
class Shape;
class Stage;

class InterstitialView : public Owner {
public:
    static constexpr std::string_view CLIP_NAME = "zentiqInterstitial";
    static constexpr std::string_view BACKGROUND_NAME = "zentiqBackground";
    static constexpr std::string_view SCREENSHOT_NAME = "zentiqScreenshot";
    static constexpr std::string_view CREATIVE_NAME = "creative";
    static constexpr std::string_view FRAME_NAME = "frame";
    static constexpr std::string_view CLOSE_NAME = "btnClose";

    InterstitialView(InterstitialAds& owner, InterstitialAds::ClickCallback onClick);
    ~InterstitialView() override;

    /// Lays out the owner's data, as far as they go.
    void redraw();
    /// New data wait to be laid out.
    void dataChanged() { m_redrawed = false; }
    /// Comes up on `stage` after the delay, once laid out; nothing while it is up or about to come.
    bool show(Stage& stage, int delayMilSec);
    /// Closes at once.
    void close();

    /// On a stage: appearing, shown or closing.
    bool visible() const;
    /// The current data have been laid out.
    bool redrawed() const { return m_redrawed; }
    /// A frame template and a game have been laid out, so there is something to show.
    bool laidOut() const { return m_laidOut; }
    const FrameLayout& layout() const { return m_layout; }

private:
    enum class Phase { Off, Scheduled, Appearing, Shown, Closing };

    void build();
    void applyTemplate(const Json& frameTemplate, const Json& game);
    void placeCreative(const Json& game);
    void placeFrame(const Json& frameTemplate);
    void placeClose(const Json& frameTemplate);
    void centrePlaceholder();
    /// The close picture's middle on its point, inside the design, whatever size the picture has, with
    /// room around it to hit.
    void centreClose();
    /// Holds the close picture to a size that a child can see, and puts the built-in one in place of a
    /// picture that shows next to nothing.
    void keepCloseVisible();
    /// Gives the close button the least area to hit around a picture of this size, and returns that area.
    Point surroundClose(double width, double height);
    std::string pictureFor(const Json& choice, std::string_view builtInName) const;
    std::string builtIn(std::string_view name) const;

    /// What goes onto the stage over the game, bottom first: the still picture, the cover, the interstitial.
    std::array<DisplayObject*, 3> layers() const;
    void appear();
    void coverGame(Stage& stage);
    void uncoverGame();
    void onFrame();
    void stepAppearing();
    void stepClosing();
    void drawBackground();
    void onCreativeClick();
    void onCloseClick();

    InterstitialAds& m_owner;
    InterstitialAds::ClickCallback m_onClick;

    std::shared_ptr<Sprite> m_clip;
    std::shared_ptr<Sprite> m_creativeClip;
    std::shared_ptr<Bitmap> m_placeholder; ///< beneath the creative, until it comes
    std::shared_ptr<Bitmap> m_creative;
    std::shared_ptr<Bitmap> m_frame;
    std::shared_ptr<Sprite> m_closeClip;
    std::shared_ptr<Bitmap> m_close;
    /// Beneath the close picture, unseen: the least area that takes a child's tap.
    std::shared_ptr<Shape> m_closeHit;
    Point m_closeHitSize;
    /// The scale that the template asked of the close picture.
    double m_closeScale = 1;
    /// The close picture last looked at, so that each is looked at once.
    std::weak_ptr<BitmapData> m_closeLooked;
    std::shared_ptr<Sprite> m_background;
    std::shared_ptr<Shape> m_backgroundFill;
    std::shared_ptr<Bitmap> m_screenshot;
    AdditionalElements m_elements;

    FrameLayout m_layout;
    Json m_currentGame;
    bool m_redrawed = false;
    bool m_laidOut = false;

    Phase m_phase = Phase::Off;
    bool m_everShown = false;
    double m_bgAlpha = 0;
    int m_delayMilSec = 100;
    Scheduler::Id m_appearance = Scheduler::Id::None;
    std::weak_ptr<Stage> m_stage;
    /// The game's own children that the still picture stands in for.
    std::vector<std::weak_ptr<DisplayObject>> m_covered;
};

} // namespace brimlo
