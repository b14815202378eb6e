// The whole game under a seeded monkey. The short runs belong to every test run; the long one is started by
// hand (tools/monkey), for as many events as BRIMLO_MONKEY_EVENTS says.
#include "support/monkey.h"
#include "support/running_site.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace brimlo {
namespace {

// Split between seeds, so that each run stays well inside a test's time under the sanitizers too.
constexpr int SHORT_EVENTS = 400;
constexpr int SHORT_EVENTS_WITH_SITE = 300;
constexpr int LONG_EVENTS = 1'000'000;
constexpr std::uint32_t LONG_SEED = 1;

int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

void expectNoFault(const MonkeyOutcome& outcome, int events) {
    EXPECT_EQ(outcome.events, events);
    EXPECT_FALSE(outcome.fault) << *outcome.fault;
}

struct ShortMonkey : testing::TestWithParam<std::uint32_t> {};

TEST_P(ShortMonkey, OfflineFindsNoFault) {
    const TempDir data;
    Monkey monkey(GetParam(), data.path());
    expectNoFault(monkey.play(SHORT_EVENTS), SHORT_EVENTS);
}

INSTANTIATE_TEST_SUITE_P(Monkey, ShortMonkey, testing::Values(11U, 12U, 13U, 14U));

TEST(Monkey, AShortRunWithTheLocalSiteFindsNoFault) {
    const RunningSite site;
    ASSERT_NE(site.port(), 0);
    const TempDir data;
    Monkey monkey(21, data.path(), site.address());
    expectNoFault(monkey.play(SHORT_EVENTS_WITH_SITE), SHORT_EVENTS_WITH_SITE);
}

TEST(Monkey, TheSameSeedPlaysTheSameGame) {
    constexpr int EVENTS = 60;
    const auto trailOf = [](std::uint32_t seed) {
        const TempDir data;
        Monkey monkey(seed, data.path());
        monkey.play(EVENTS);
        return std::pair(monkey.trail(), monkey.game().audio.takePlayed());
    };
    const auto first = trailOf(5);
    EXPECT_EQ(first.first.size(), Monkey::TRAIL_LENGTH);
    EXPECT_EQ(first, trailOf(5));
}

/// BRIMLO_MONKEY_EVENTS, BRIMLO_MONKEY_SEED, and BRIMLO_MONKEY_SITE=1 to play against the local site.
TEST(Monkey, DISABLED_LongRun) {
    const int events = fromEnvironment("BRIMLO_MONKEY_EVENTS", LONG_EVENTS);
    const auto seed = std::uint32_t(fromEnvironment("BRIMLO_MONKEY_SEED", LONG_SEED));
    std::optional<RunningSite> site;
    if (fromEnvironment("BRIMLO_MONKEY_SITE", 0))
        site.emplace();
    const TempDir data;
    Monkey monkey(seed, data.path(), site ? std::optional(site->address()) : std::nullopt);
    const auto began = std::chrono::steady_clock::now();
    const MonkeyOutcome outcome = monkey.play(events, [&](const MonkeyOutcome& sofar) {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
        std::cout << "monkey: " << sofar.events << " events, " << sofar.restarts << " restarts, "
                  << int(spent.count()) << " s" << std::endl;
    });
    std::cout << "monkey: " << outcome.events << " events, " << outcome.restarts << " restarts" << std::endl;
    expectNoFault(outcome, events);
}

} // namespace
} // namespace brimlo
