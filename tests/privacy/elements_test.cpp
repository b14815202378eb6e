/*
 * Exercises the popup elements one at a time on a stage with a quiet consent engine, mostly
 * through setProperty, the way a script writes to them. A command list given as onStart runs
 * inside that call, while an onPress list waits for a tap. Both act on the engine that is current
 * while the fixture lives, so the tests read its variables afterwards.
 */
#include "privacy/elements/display_script.h"
#include "privacy/elements/gm.h"
#include "privacy/elements/zen_button.h"
#include "privacy/elements/zen_elements.h"
#include "privacy/elements/zen_pic_base.h"
#include "privacy/elements/zen_picture.h"
#include "privacy/elements/zen_popup.h"
#include "privacy/elements/zen_text.h"
#include "privacy/elements/zen_vector.h"
#include "privacy/privacy_fixture.h"
#include "runtime/render/bitmap_data.h"
#include "runtime/text/text_field.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using consent::Value;

// An absent value becomes NaN, which equals nothing, so the comparison in the test fails instead
// of an empty optional being read.
double number(const std::optional<Value>& value) {
    return value ? consent::toNumber(*value) : std::nan("");
}

struct Elements : PrivacyRun, testing::Test {};

// The tap at (150, 130) is (50, 30) inside the button, within a label that spans x 15 to 285 and y
// 22 to 68, so the press has to travel from the label to its parent. int_a must stay unset, since
// the second onPress replaces the first.
TEST_F(Elements, PressOnAChildSetsClickedAndRunsTheLatestPressList) {
    auto& button = place<ZenButton>({100, 100});
    button.setProperty("onPress", Value(std::string("int_a=1;")));
    button.setProperty("onPress", Value(std::string("int_b=2;")));
    run.tap({150, 130}); // on the label
    EXPECT_TRUE(button.clicked);
    button.setProperty("onPress", Value(std::string()));
    run.tap({150, 130});
    button.dispose();
    // Cleared by hand, so that a handler left over after dispose would show as clicked turning
    // true again.
    button.clicked = false;
    run.tap({150, 130});
    EXPECT_FALSE(button.clicked);
    EXPECT_EQ(engine.engine.getVal("int_b"), Value(std::int32_t(2)));
    // An unset variable may read as absent or as null; both count as not written.
    EXPECT_FALSE(engine.engine.getVal("int_a").has_value() &&
                 !consent::isNull(*engine.engine.getVal("int_a")));
}

TEST_F(Elements, StartListsRunAtOnceAndAFailureReachesTheEngine) {
    auto& element = place<ZenEf>();
    element.setProperty("onStart", Value(std::string("int_a=1;")));
    element.setProperty("onStart", Value(std::string("int_b=int_a;"))); // sees the first list's work
    EXPECT_EQ(engine.engine.getVal("int_b"), Value(std::int32_t(1)));
    // The goto throws out of setProperty, so int_c, which follows it in the list, is not reached.
    EXPECT_THROW(element.setProperty("onStart", Value(std::string("goto=nowhere; int_c=1;"))),
                 consent::ScriptFailure);
    EXPECT_TRUE(consent::isNull(engine.engine.getVal("int_c").value_or(consent::Value())));
}

TEST_F(Elements, ScriptsReachOnlyListedPropertiesAndBoundedSizes) {
    auto& picture = place<ZenPicture>();
    picture.defPic("BmpBgDark");
    EXPECT_FALSE(picture.setProperty("parent", Value(1.0)));
    EXPECT_FALSE(picture.property("name"));
    EXPECT_EQ(picture.member("nothing"), nullptr);
    picture.setProperty("width", Value(1e300));
    EXPECT_EQ(number(picture.property("width")), ScriptBounds::MAX_SIZE);
    picture.setProperty("scaleX", Value(1e9));
    EXPECT_EQ(picture.scaleX(), ScriptBounds::MAX_SCALE);
    // Neither value is a usable number, so neither may spoil the position; x stays 0, where place
    // put it.
    picture.setProperty("x", Value(std::nan("")));
    picture.setProperty("x", Value(std::string("abc")));
    EXPECT_EQ(picture.x(), 0);
    picture.setProperty("scale", Value(-1e9));
    EXPECT_EQ(picture.scaleY(), -ScriptBounds::MAX_SCALE);
}

TEST_F(Elements, FrameMovesTakeNumbersAndLabelsWithinTheClip) {
    auto clip = run.runtime.library().make("BtnConfigMc");
    DisplayScript script(*clip);
    consent::ScriptObject* menu = script.member("menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->moveToFrame(Value(std::string("4")), false));
    EXPECT_EQ(clip->child<MovieClip>("menu").currentFrame(), 4);
    EXPECT_TRUE(menu->moveToFrame(Value(6.0), false));
    // Refused moves return false and leave the menu on frame 6.
    EXPECT_FALSE(menu->moveToFrame(Value(9.0), false));
    EXPECT_FALSE(menu->moveToFrame(Value(std::string("nowhere")), false));
    EXPECT_EQ(clip->child<MovieClip>("menu").currentFrame(), 6);
}

TEST_F(Elements, TintsMultiplyTheChannels) {
    EXPECT_EQ(GM::colorHex(255), 1);
    EXPECT_EQ(GM::colorHex(128), 0.5);
    EXPECT_EQ(GM::colorHex(0), 0);
    auto& vector = place<ZenVector>();
    vector.setProperty("color", Value(std::string("#FF9715")));
    const ColorTransform tint = vector.colorTransform();
    EXPECT_EQ(tint.red.multiplier, 1);
    EXPECT_EQ(tint.green.multiplier, 0.59);
    EXPECT_EQ(tint.blue.multiplier, 0.08);
    // 16750357 is 0xFF9715 in decimal. A word, or a number far out of range, gives 0.
    for (const auto& [text, color] : std::vector<std::pair<std::string, Rgb>>{
             {"0xFFFFFF", 0xFFFFFF}, {"16750357", 0xFF9715}, {"#000000", 0}, {"blue", 0}, {"1e300", 0}})
        EXPECT_EQ(GM::colorNumber(text), color) << text;
}

TEST_F(Elements, PicturesShareTheirBitmapAndKeepTheSizeGiven) {
    auto& picture = place<ZenPicture>();
    // The width is given before there is a picture, and has to survive both the first picture and
    // the change to another.
    picture.setProperty("width", Value(200.0));
    picture.defPic("BmpBgDark");
    EXPECT_DOUBLE_EQ(picture.drawingWidth(), 200);
    picture.defPic("BmpBgHoney");
    EXPECT_DOUBLE_EQ(picture.drawingWidth(), 200);
    EXPECT_DOUBLE_EQ(picture.drawingHeight(), 400);
    EXPECT_EQ(ZenPicBase::INS().getPic("BmpBgHoney"), ZenPicBase::INS().getPic("BmpBgHoney"));
    picture.defPic("BmpNothing");
    EXPECT_EQ(picture.drawingWidth(), 0);

    auto& vector = place<ZenVector>();
    vector.setProperty("height", Value(90.0));
    vector.setProperty("defPic", Value(std::string("VecBgBlue")));
    ASSERT_NE(vector.mc, nullptr);
    EXPECT_DOUBLE_EQ(vector.mc->height(), 90);
    vector.setProperty("scale", Value(2.0));
    EXPECT_DOUBLE_EQ(vector.height(), 180);
    // A bitmap's name is no vector clip, so the old clip is dropped and the width falls to 0.
    vector.defPic("BmpBgDark");
    EXPECT_EQ(vector.mc, nullptr);
    EXPECT_EQ(number(vector.property("width")), 0);
}

TEST_F(Elements, ANewButtonReadsAcceptCentredAndTextSizeMovesItsLabel) {
    auto& button = place<ZenButton>();
    const TextField& field = button.label().field();
    EXPECT_EQ(field.text(), "Accept");
    EXPECT_EQ(field.format().size, 36);
    EXPECT_EQ(field.format().color, 0u);
    EXPECT_EQ(field.format().align, TextAlign::Center);
    EXPECT_DOUBLE_EQ(field.width(), 270);
    EXPECT_DOUBLE_EQ(field.height(), 46);
    EXPECT_DOUBLE_EQ(button.label().x(), 15);
    EXPECT_DOUBLE_EQ(button.label().y(), 22);
    // At size 36 the field is 46 high and centred, (90 - 46) / 2 = 22. Setting the size to 20
    // makes it 20 + 10 = 30 high and puts it at 3 + (90 - 40) / 2 = 28, not at the 30 that plain
    // centring would give.
    button.setProperty("textSize", Value(std::string("20")));
    EXPECT_DOUBLE_EQ(field.height(), 30);
    EXPECT_DOUBLE_EQ(button.label().y(), 3 + (90 - 40) / 2.0);
    EXPECT_TRUE(button.member("txt")->setProperty("text", Value(std::string("Yes"))));
    EXPECT_EQ(field.text(), "Yes");
}

TEST_F(Elements, ALinkShowsAsItsLabelWithItsOptionsAndAPressAreaThatRunsItsCommands) {
    auto& text = place<ZenText>({100, 100});
    text.field().setSize(600, 60);
    text.setProperty("textSize", Value(20.0));
    text.setProperty(
        "text", Value(std::string(
                    "Read <a color=0xFF9715 underline=1 textSize=30 onPress=[goto=privacy;]>this</a> now")));
    const TextField& field = text.field();
    EXPECT_EQ(field.text(), "Read this now");
    EXPECT_EQ(field.format(5).size, 30);
    EXPECT_EQ(field.format(5).color, 0xFF9715u);
    EXPECT_EQ(field.format(5).underline, true);
    EXPECT_EQ(field.format(0).size, 20);
    ASSERT_NE(text.linkButton(), nullptr);
    EXPECT_EQ(text.linkButton()->alpha(), 0);
    // "this" takes up characters 5 to 8, so the area runs from the left edge of character 5 to
    // that of character 9. The element stands at x 100, which is added to the field's own
    // positions. The button has alpha 0 and must still take the tap.
    const Rect area = text.linkButton()->stageBounds();
    EXPECT_NEAR(area.x, 100 + field.characterBox(5)->x, 0.01);
    EXPECT_NEAR(area.right(), 100 + field.characterBox(9)->x, 0.01);

    run.tap(area.centre());
    EXPECT_EQ(engine.host.policyShown, 1);
    EXPECT_TRUE(text.clicked);

    text.setProperty("textSize", Value(24.0)); // the base size after the text reaches the link too
    EXPECT_EQ(field.format(5).size, 24);
    // A text without a link hides the old press area, which would otherwise go on taking taps.
    text.setProperty("text", Value(std::string("No link")));
    EXPECT_FALSE(text.linkButton()->visible());
}

TEST_F(Elements, TheFactoryKnowsTheNineKindsAndThePopupEmptiesItself) {
    auto popup = std::make_shared<ZenPopup>();
    for (std::string_view kind :
         {"ctrl", "pic", "vec", "txt", "btn", "scroll", "prtask", "agebtns9", "agebtns20"}) {
        auto element = makeZenElement(kind);
        ASSERT_NE(element, nullptr) << kind;
        popup->addChild(element);
    }
    EXPECT_EQ(makeZenElement("image"), nullptr);
    popup->dispose();
    EXPECT_EQ(popup->numChildren(), 0);
}

} // namespace
} // namespace brimlo
