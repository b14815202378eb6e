// The pieces that the wash screens work on: foam, water stains, drips and towel fluff.
#pragma once

#include "runtime/display/bitmap.h"
#include "runtime/timeline/movie_clip.h"
#include "webgame/bus/game_step.h"

#include <map>

namespace brimlo {

class BitmapData;

/// A foam piece as the washing steps see it. The shower washes it away in passes.
class IBubble {
public:
    virtual ~IBubble() = default;
    virtual void setWashTime(int passes) = 0;
    virtual int washTime() const = 0;
    virtual void setAlpha(double alpha) = 0;
    virtual double alpha() const = 0;
    /// Leaves the foam layer; nothing when it has no parent.
    virtual void remove() = 0;
    /// The piece on the display.
    virtual DisplayObject& piece() = 0;
};

/// A drawn foam piece: `content` holds the four styles, one a frame. Its origin is the artwork's own.
class Bubble : public MovieClip, public IBubble {
public:
    static constexpr std::string_view LIBRARY_NAME = "Bubble";
    static constexpr int STYLES = 4;

    Bubble();

    void setShowNum(int style);
    int showNum() const { return m_showNum; }
    void setIsMask(bool mask) { m_isMask = mask; }
    bool isMask() const { return m_isMask; }

    void setWashTime(int passes) override { m_washTime = passes; }
    int washTime() const override { return m_washTime; }
    void setAlpha(double alpha) override { MovieClip::setAlpha(alpha); }
    double alpha() const override { return MovieClip::alpha(); }
    void remove() override;
    DisplayObject& piece() override { return *this; }

private:
    void onCreate() override;

    int m_showNum = 1;
    bool m_isMask = false;
    int m_washTime = 0;
};

/// A foam piece that shows a picture of a style, taken once a run from a drawn `Bubble`. The picture's top
/// left corner lies at the piece's origin.
class BmBuubble : public Sprite, public IBubble {
public:
    BmBuubble();

    void setShowNum(int style);

    void setWashTime(int passes) override { m_washTime = passes; }
    int washTime() const override { return m_washTime; }
    void setAlpha(double alpha) override { Sprite::setAlpha(alpha); }
    double alpha() const override { return Sprite::alpha(); }
    void remove() override;
    DisplayObject& piece() override { return *this; }

    /// The pictures of the styles drawn so far, shared by every piece of the run.
    struct Pictures {
        std::map<int, std::shared_ptr<BitmapData>> byStyle;
    };
    static const Pictures& pictures();

private:
    static std::shared_ptr<BitmapData> pictureOf(int style);

    Bitmap* m_bitmap = nullptr;
    int m_washTime = 0;
};

/// A falling drip, unseen and still until it is shown.
class Drip : public MovieClip {
public:
    static constexpr std::string_view LIBRARY_NAME = "Drip";

    Drip();

    /// Plays from the first frame, also when it already plays.
    void show() { gotoAndPlay(1); }

private:
    void onCreate() override { gotoAndStop(1); }
};

/// A wet spot on the bicycle; its child `a.a` makes it glisten.
class Waterstain : public MovieClip, public IDispose {
public:
    static constexpr std::string_view LIBRARY_NAME = "Waterstain";
    static constexpr int MULTI = 3;

    void show();
    void dispose() override {}

    void setWashTime() { ++m_count; }
    bool canGo() const { return m_count >= MULTI; }

    /// The passes of the rinse or the wipes of the towel that reached it.
    double washTime = 0;

private:
    int m_count = 0;
};

/// A tuft that fades in while shown and out while not.
class Fur : public MovieClip, public IDispose {
public:
    static constexpr std::string_view LIBRARY_NAME = "Fur";
    static constexpr int MULTI_TIME = 8;
    static constexpr double FADE_STEP = 0.15;

    Fur();

    void setShowDry(bool isDown) { m_shown = isDown; }
    /// Any value counts one more.
    void setHasFly(bool /*value*/) { ++m_flyIndex; }
    bool hasFly() const { return m_flyIndex >= MULTI_TIME; }
    void dispose() override;

private:
    void onFrame();

    bool m_shown = false;
    int m_flyIndex = 0;
};

void bindFoamPieces();

} // namespace brimlo
