#include "fuzz_entries.h"

#include "privacy/script/consent_engine.h"
#include "privacy/script/fake_host.h"
#include "support/memory_use.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace brimlo::fuzz {
namespace {

using consent::ConsentEngine;
using consent::ScriptFailure;

/// Enough for a popup to be opened, its elements pressed and a few frames to pass, several times over.
constexpr std::size_t MAX_ACTIONS = 128;
/// Each parse may be a whole run at the engine's work limit; the game parses once a start.
constexpr int MAX_PARSES = 3;
/// The low bits of an action byte choose the action, the others choose what it acts on.
constexpr unsigned ACTION_BITS = 3;
constexpr unsigned ACTION_MASK = (1U << ACTION_BITS) - 1;

/// After the actions the script runs on for a few frames; each must stay within the budget of a frame, ten
/// times what the game allows one so that a loaded machine or the sanitizers do not trip it, and the whole
/// input within a budget of memory.
constexpr int FRAMES_AFTER = 8;
constexpr auto FRAME_BUDGET = std::chrono::seconds(1);
constexpr std::size_t MEMORY_BUDGET = std::size_t{512} << 20;

/// Ends the run as a crash would, so that the fuzzer keeps the input.
[[noreturn]] void overBudget(const char* what) {
    std::fprintf(stderr, "consent script over its budget: %s\n", what);
    std::abort();
}

class Budget {
public:
    void check() const {
        if (MemoryUse::now().residentBytes > m_startBytes + MEMORY_BUDGET)
            overBudget("memory");
    }
    template <class Work>
    void frame(Work&& work) const {
        const auto start = std::chrono::steady_clock::now();
        work();
        if (std::chrono::steady_clock::now() - start > FRAME_BUDGET)
            overBudget("a frame");
        check();
    }

private:
    std::size_t m_startBytes = MemoryUse::now().residentBytes;
};

enum Action : unsigned { Tick, TickAgain, Press, PressAgain, OpenPopup, GotoPopup, SetAgree, ParseAgain };

template <typename List>
auto& pick(List& list, unsigned choice) {
    return list[choice % list.size()];
}

void act(ConsentEngine& engine, consent::fake::FakeHost& host, std::string_view script, std::uint8_t byte,
         int& parses) {
    const unsigned choice = byte >> ACTION_BITS;
    const std::vector<std::string> popups = engine.popupNames();
    switch (static_cast<Action>(byte & ACTION_MASK)) {
    case Tick:
    case TickAgain:
        engine.tick();
        break;
    case Press:
    case PressAgain:
        if (!host.shown.empty()) {
            // The element stays alive for its press even if the press takes it off the screen.
            const std::shared_ptr<consent::fake::FakeElement> element = pick(host.shown, choice);
            element->press();
        }
        break;
    case OpenPopup:
        engine.makePopup(popups.empty() ? "" : pick(popups, choice));
        break;
    case GotoPopup:
        try {
            engine.gotoPopup(popups.empty() ? "game" : pick(popups, choice));
        } catch (const ScriptFailure&) {
        }
        break;
    case SetAgree:
        engine.setVal("int_agree", choice % 2 == 0 ? consent::Value{} : consent::Value{1.0});
        break;
    case ParseAgain:
        if (++parses < MAX_PARSES)
            engine.parse(script);
        break;
    }
}

} // namespace

void runConsentScript(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view script = input.substr(0, split);
    std::string_view actions = split == std::string_view::npos ? "" : input.substr(split + 1);
    if (actions.size() > MAX_ACTIONS)
        actions = actions.substr(0, MAX_ACTIONS);

    const Budget budget;
    consent::fake::FakeHost host(false);
    ConsentEngine engine(host);
    budget.frame([&] { engine.parse(script); });
    int parses = 1;
    for (const char byte : actions)
        budget.frame([&] { act(engine, host, script, static_cast<std::uint8_t>(byte), parses); });
    for (int frame = 0; frame < FRAMES_AFTER; ++frame)
        budget.frame([&] { engine.tick(); });
}

} // namespace brimlo::fuzz
