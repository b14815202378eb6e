/*
 * Builds the foam, stain, drip and fluff pieces and ties their library names to these classes.
 * Foam comes in two kinds behind one interface: a drawn clip, and a bitmap whose picture is drawn
 * once per style from such a clip and then shared. The fluff fades by itself from a frame
 * listener, towards whichever state its flag asks for.
 */
#include "webgame/props/foam_pieces.h"

#include "runtime/render/bitmap_data.h"
#include "runtime/runtime.h"
#include "runtime/timeline/library.h"

#include <cmath>

namespace brimlo {

namespace {

void leaveParent(DisplayObject& piece) {
    if (piece.parent())
        piece.removeFromParent();
}

} // namespace

Bubble::Bubble() {
    // Foam never takes a tap.
    addFrameScript(1, [this] { setPointerInput(false); });
}

void Bubble::onCreate() {
    // A style set before `content` could be found was only remembered, so it is applied here;
    // without one it is style 1.
    setShowNum(m_showNum);
}

void Bubble::setShowNum(int style) {
    m_showNum = style;
    if (auto* content = find<MovieClip>("content"))
        content->gotoAndStop(style);
}

void Bubble::remove() {
    leaveParent(*this);
}

BmBuubble::BmBuubble() {
    m_bitmap = &addChild(std::make_shared<Bitmap>());
    setPointerInput(false);
}

void BmBuubble::setShowNum(int style) {
    m_bitmap->setData(pictureOf(style));
}

void BmBuubble::remove() {
    leaveParent(*this);
}

const BmBuubble::Pictures& BmBuubble::pictures() {
    return runtime().single<Pictures>();
}

std::shared_ptr<BitmapData> BmBuubble::pictureOf(int style) {
    auto& byStyle = runtime().single<Pictures>().byStyle;
    // Later pieces of the same style get this same picture, so a change to its pixels would show
    // on them all.
    if (const auto found = byStyle.find(style); found != byStyle.end())
        return found->second;
    const auto bubble = runtime().library().make<Bubble>(Bubble::LIBRARY_NAME);
    bubble->setShowNum(style);
    const Rect box = bubble->bounds();
    // Fractions are cut off and each side is at least 1, so even an empty box gives a picture of 1
    // by 1.
    auto picture = std::make_shared<BitmapData>(std::max(1, int(box.width)), std::max(1, int(box.height)));
    // The artwork may reach left of or above its origin: a box starting at (-12, -8) is shifted by
    // (12, 8) to begin at the picture's corner.
    picture->draw(*bubble, Matrix::translation(-box.x, -box.y));
    byStyle.emplace(style, picture);
    return picture;
}

Drip::Drip() {
    setAlpha(0);
}

void Waterstain::show() {
    if (auto* glisten = find<MovieClip>("a.a"))
        glisten->gotoAndPlay(1);
}

Fur::Fur() {
    addListener(Event::ENTER_FRAME, {this, &Fur::onFrame});
    addListener(Event::REMOVED_FROM_STAGE, {this, &Fur::dispose});
}

void Fur::onFrame() {
    const double step = m_shown ? FADE_STEP : -FADE_STEP;
    // With a step of 0.15 a full fade takes seven frames: six reach 0.9, and the seventh is
    // clamped to 1.
    setAlpha(std::clamp(alpha() + step, 0.0, 1.0));
}

void Fur::dispose() {
    // After this the tuft keeps its present alpha, even if it is put back on the stage.
    removeListener(Event::ENTER_FRAME, {this, &Fur::onFrame});
    removeListener(Event::REMOVED_FROM_STAGE, {this, &Fur::dispose});
}

void bindFoamPieces() {
    Library& library = runtime().library();
    library.bind<Bubble>(std::string(Bubble::LIBRARY_NAME));
    library.bind<Drip>(std::string(Drip::LIBRARY_NAME));
    library.bind<Waterstain>(std::string(Waterstain::LIBRARY_NAME));
    library.bind<Fur>(std::string(Fur::LIBRARY_NAME));
}

} // namespace brimlo
