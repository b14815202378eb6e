/*
 * Checks that the descriptions given to a driver lead back to the right objects, and that the
 * suggested press point really hits its object. Both tests build small trees of named boxes
 * directly on the stage.
 */
#include "app/drive/inspection.h"
#include "runtime/display/shape.h"
#include "support/test_run.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

Sprite& addBox(Sprite& parent, const std::string& name, const Rect& area) {
    Sprite& box = parent.addChild(std::make_shared<Sprite>());
    box.setName(name);
    box.addChild(std::make_shared<Shape>()).fillRect(area, 0);
    return box;
}

TEST(Inspection, EveryPathLeadsBackToItsObject) {
    TestRun run;
    Stage& stage = run.runtime.stage();
    Sprite& root = addBox(stage, "root", {});
    // Each name is a trap for paths: the second twin would resolve to the first, and an empty name
    // or one with a dot cannot serve as a step.
    for (const char* name : {"twin", "twin", "", "with.dot"})
        addBox(root, name, {});

    const auto shapes = findAll(stage, "Shape");
    ASSERT_EQ(shapes.size(), 5U);
    for (const DisplayObject* shape : shapes)
        EXPECT_EQ(stage.find(describe(*shape)["path"].get<std::string>()), shape);
    EXPECT_EQ(describe(*shapes[1])["path"], "root.twin.#0");
}

TEST(Inspection, ThePressPointAvoidsWhatCoversTheObject) {
    TestRun run;
    Stage& stage = run.runtime.stage();
    // The box spans x from -200 to 400, of which 0 to 400 is on the stage, hence a centre of 200.
    Sprite& button = addBox(stage, "button", {-200, 100, 600, 200});
    EXPECT_EQ(pressPoint(stage, button), (Point{200, 200})) << "the centre of what is on the stage";

    // Added later, so it lies on top and leaves only x from 397 to 400 free. Scaled by two it
    // reaches 794 and nothing is left to press.
    Sprite& cover = addBox(stage, "cover", {0, 0, 397, 768});
    const auto sliver = pressPoint(stage, button);
    ASSERT_TRUE(sliver);
    EXPECT_EQ(&stage.targetAt(*sliver), &button);

    cover.setScale(2);
    EXPECT_FALSE(pressPoint(stage, button));
}

} // namespace
} // namespace brimlo
