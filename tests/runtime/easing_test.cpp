/*
 * Compares each named easing curve with known values at a quarter and three quarters of the way,
 * and requires its two ends to be exact.
 */
#include "runtime/time/easing.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

TEST(Easing, NamedCurvesHaveTheirShapeAndExactEnds) {
    // "in" squares the progress, 0.25 giving 0.0625, and "out" mirrors it: 1 - 0.5625 = 0.4375.
    // The back and elastic curves leave the range 0 to 1 on purpose.
    const struct {
        const char* name;
        double atQuarter;
        double atThreeQuarters;
    } cases[] = {
        {"linear", 0.25, 0.75},         {"in", 0.0625, 0.5625},         {"out", 0.4375, 0.9375},
        {"inOut", 0.125, 0.875},        {"backIn", -0.0641, 0.1826},    {"backOut", 0.8174, 1.0641},
        {"elasticIn", -0.0055, 0.0884}, {"elasticOut", 0.9116, 1.0055}, {"expoIn", 0.0055, 0.1768},
        {"expoOut", 0.8232, 0.9945},
    };
    for (const auto& [name, atQuarter, atThreeQuarters] : cases) {
        SCOPED_TRACE(name);
        const Ease curve = easeNamed(name).value();
        EXPECT_EQ(ease(curve, 0), 0);
        EXPECT_NEAR(ease(curve, 0.25), atQuarter, 1e-4);
        EXPECT_NEAR(ease(curve, 0.75), atThreeQuarters, 1e-4);
        EXPECT_EQ(ease(curve, 1), 1);
        // Progress beyond the end is held at the final value.
        EXPECT_EQ(ease(curve, 3), 1);
    }
    EXPECT_FALSE(easeNamed("bounce"));
}

} // namespace
} // namespace brimlo
