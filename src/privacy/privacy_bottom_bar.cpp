/*
 * Lays out the consent bar at the bottom of the stage: a notice ending in a link word, and an Okay
 * button. show puts the bar on the stage and stores the texts, then setBarHeight sizes the parts,
 * fits the text, places the link and sets the bar's y. A press on the link opens the policy and,
 * if a link address is set, requests it; Okay saves the agreement and hides the bar.
 */
#include "privacy/privacy_bottom_bar.h"

#include "localization/text_fit.h"
#include "privacy/privacy_policy.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/services/requests.h"
#include "runtime/text/text_field.h"
#include "runtime/text/unicode.h"

namespace brimlo {
namespace {

constexpr double OKAY_SCALE = 1.5;
/// How much taller than the bar an Okay button may stand.
constexpr double OKAY_OVERHANG = 10;
constexpr int OKAY_LINES = 1;
constexpr double OKAY_SIZE = 28;
constexpr int NOTICE_LINES = 3;
constexpr double NOTICE_SIZE = 48;
constexpr double SIZE_FOR_NEGATIVE = 29;
constexpr double CENTRE_LIFT = 2;
constexpr double LINK_DROP = 5;

} // namespace

void PrivacyBottomBar::onCreate() {
    auto& link = child<Sprite>("link");
    link.setAlpha(0);
    link.addListener(PointerEvent::PRESS, {this, &PrivacyBottomBar::hndLearnMore});
    child<TextField>("txt").addListener(LinkEvent::LINK, {this, &PrivacyBottomBar::hndLearnMore});
    child<Sprite>("btnOk").addListener(PointerEvent::PRESS, {this, &PrivacyBottomBar::hndOkay});
}

void PrivacyBottomBar::show(DisplayObject& dsp, int height, const std::string& message,
                            const std::string& learnMore, const std::string& learnMoreLink,
                            const std::string& btnOkText) {
    Stage* stage = dsp.stage();
    if (!stage)
        return;
    _learnMoreLink = learnMoreLink;
    // Has to be set before setBarHeight, which leaves the bar unplaced while this is 0.
    _stageHeight = Stage::HEIGHT;
    stage->addChild(share(*this));
    const double scale = double(Stage::HEIGHT) / Stage::HEIGHT;
    setX(Stage::WIDTH / 2.0);
    setScale(scale);
    setY(_stageHeight - _height * scale);
    // An empty message or link word keeps the former one, while the link address is replaced even
    // by an empty one.
    if (!message.empty())
        _message = message;
    if (!learnMore.empty())
        _learnMore = learnMore;
    _height = height;
    setBarHeight(height);
    if (auto* label = find<TextField>("btnOk.txt.txt"))
        writeInArea(*label, btnOkText, OKAY_LINES, OKAY_SIZE);
}

void PrivacyBottomBar::setBarHeight(int height) {
    _height = height;
    child("bg").setHeight(height);
    auto& okay = child<Sprite>("btnOk");
    okay.setY(height / 2.0);
    okay.setScale(OKAY_SCALE);
    if (okay.height() > height) {
        okay.setHeight(height + OKAY_OVERHANG);
        // Keeps the proportions: a button 50 high is 75 at scale 1.5, so in a bar of 60 it is set
        // to 70 and both scales become 1.4.
        okay.setScaleX(okay.scaleY());
    }
    auto& field = child<TextField>("txt");
    field.setHeight(height);
    writeInArea(field, _message + " " + _learnMore, NOTICE_LINES, NOTICE_SIZE);
    layOutLink(field);
    if (_stageHeight == 0)
        return;
    setY(_stageHeight - height * scaleY());
    keepOkayOnStage();
}

// The fitted text keeps its breaks; the link word that ends it becomes an anchor in the link colour.
void PrivacyBottomBar::layOutLink(TextField& field) {
    const TextFormat fitted = field.defaultFormat();
    const std::vector<std::string> characters = splitCharacters(field.text());
    const int linkLength = characterCount(_learnMore);
    // Index of the character between notice and link word: 11 characters, a blank and a word of 4
    // make 16, so separator is 11 and the link runs from 12 up to, but not including, 16.
    const int separator = std::max(int(characters.size()) - linkLength - 1, 0);
    std::string before;
    for (int index = 0; index < separator; ++index)
        before += characters[std::size_t(index)];
    field.setHtmlText(before + " <a href=\"" + std::string(LINK_EVENT) + "\">" + _learnMore + "</a>");
    TextFormat size;
    size.size = fitted.size;
    field.setFormat(size);
    TextFormat link = size;
    link.color = LINK_COLOR;
    link.bold = true;
    field.setFormat(link, separator + 1, separator + 1 + linkLength);
    if (const auto first = field.characterBox(separator + 1)) {
        auto& area = child("link");
        area.setX(field.x() + first->x);
        area.setY(first->y + LINK_DROP);
    }
}

// Takes okay.y() as the button's middle and needs the bar's new y. On a stage 640 high, a bar at
// 580 with a 70 high button at 30 reaches down to 645, so gap is -5 and the button moves up to 25.
void PrivacyBottomBar::keepOkayOnStage() {
    auto& okay = child<Sprite>("btnOk");
    const double gap = _stageHeight - (y() + scaleY() * (okay.y() + okay.height() / 2));
    if (gap < 0)
        okay.setY(okay.y() + gap);
}

void PrivacyBottomBar::writeInArea(TextField& tf, std::string_view str, int maxLine, double size,
                                   bool toCenter, bool /*setY*/, bool /*fromLoc*/) {
    TextFormat format = tf.format();
    format.bold = true;
    // A size of -1 keeps the field's own size, which must then be set; any lower number gives 29.
    const double firstSize = size == -1 ? *tf.format().size : size < -1 ? SIZE_FOR_NEGATIVE : size;
    const double ratio = screenScaleRatio(tf);
    _dSclX = widthFactorFor(ratio);
    fitText(tf, str, format, {maxLine, firstSize, _dSclX});
    if (toCenter) {
        const double centre = tf.height() / 2;
        // At ratio 1, a field 60 high with text 40 high goes to y = -2 + 30 - 20, which is 8.
        tf.setY(-CENTRE_LIFT + centre - tf.textHeight() * ratio / 2);
    }
}

void PrivacyBottomBar::hndLearnMore() {
    if (parent())
        PrivacyPolicy::INS().show(*parent());
    if (!_learnMoreLink.empty())
        runtime().requests().get(this, _learnMoreLink, {});
}

void PrivacyBottomBar::hndOkay() {
    PrivacyPolicy::INS().saveAgree();
    PrivacyPolicy::INS().hideBar();
}

} // namespace brimlo
