// A monkey at the screen: random presses, drags, taps, jumps, keys, trips to the background and network
// changes, from a seed, against the whole game, until an error reaches the event loop or a frame hangs.
#pragma once

#include "app/drive/inspection.h"
#include "runtime/core/asset_error.h"
#include "runtime/core/event.h"
#include "runtime/display/stage.h"
#include "runtime/render/cairo_handles.h"
#include "runtime/render/renderer.h"
#include "runtime/services/requests.h"
#include "shell/start_game.h"
#include "support/test_run.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/widgets/skip_step_panel.h"

#include <cairo.h>

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace brimlo {

/// The game on a data folder that outlasts it, asking `site` when one is given, drawn on a small screen as
/// a window would be after every frame.
struct MonkeyGame : TestRun {
    static constexpr int SCREEN_WIDTH = 640;
    static constexpr int SCREEN_HEIGHT = 384;

    MonkeyGame(const std::filesystem::path& dataFolder, const std::optional<std::string>& site)
        : TestRun(assetsFolder(), dataFolder),
          screen(cairo_image_surface_create(CAIRO_FORMAT_RGB24, SCREEN_WIDTH, SCREEN_HEIGHT)) {
        if (site)
            runtime.requests().setSite(*site);
        startGame(runtime);
    }

    void frame() {
        tick();
        renderer.render(runtime.stage(), screen.get());
    }

    Renderer renderer;
    Surface screen;
};

/// What a run of the monkey came to.
struct MonkeyOutcome {
    int events = 0;   ///< played to the end, or up to the one that failed
    int restarts = 0; ///< times the child said yes to leaving, and the game was started again
    std::optional<std::string> fault;
};

class Monkey {
public:
    /// A frame that takes longer than this, even under the sanitizers, is taken to hang.
    static constexpr std::chrono::seconds HANG_LIMIT{10};
    /// How many of the last events a fault report repeats, to retrace it.
    static constexpr std::size_t TRAIL_LENGTH = 25;

    Monkey(std::uint32_t seed, std::filesystem::path dataFolder, std::optional<std::string> site = {})
        : m_seed(seed), m_random(seed), m_dataFolder(std::move(dataFolder)), m_site(std::move(site)) {}

    /// Plays `events` events, stopping at the first fault. `progress` hears how far it got now and then.
    MonkeyOutcome play(int events, const std::function<void(const MonkeyOutcome&)>& progress = {}) {
        MonkeyOutcome outcome;
        start();
        for (; outcome.events < events && !outcome.fault; ++outcome.events) {
            if (progress && outcome.events % PROGRESS_EVERY == 0)
                progress(outcome);
            outcome.fault = playOne(outcome);
        }
        return outcome;
    }

    MonkeyGame& game() { return *m_game; }
    /// The last events, oldest first.
    const std::deque<std::string>& trail() const { return m_trail; }

private:
    static constexpr int PROGRESS_EVERY = 1000;
    static constexpr int MOST_WAIT_FRAMES = 30;
    static constexpr int MOST_DRAG_STEPS = 12;
    static constexpr int MOST_BACKGROUND_FRAMES = 90;

    enum class Action { TapSomething, Press, Drag, Wait, Skip, Back, Menu, OtherKey, Background, Network };
    /// Out of a hundred: mostly what a child does, now and then what a phone does.
    static constexpr std::array<std::pair<Action, int>, 10> WEIGHTS{{{Action::TapSomething, 40},
                                                                     {Action::Press, 12},
                                                                     {Action::Drag, 14},
                                                                     {Action::Wait, 15},
                                                                     {Action::Skip, 7},
                                                                     {Action::Back, 2},
                                                                     {Action::Menu, 2},
                                                                     {Action::OtherKey, 1},
                                                                     {Action::Background, 4},
                                                                     {Action::Network, 3}}};

    void start() {
        m_game.reset();
        m_game = std::make_unique<MonkeyGame>(m_dataFolder, m_site);
    }

    std::optional<std::string> playOne(MonkeyOutcome& outcome) {
        const std::size_t errorsBefore = m_game->log.errors.size();
        try {
            act(pick());
        } catch (const AssetError& error) {
            return report(std::string("the run ended on an asset error: ") + error.what());
        } catch (const std::exception& error) {
            return report(std::string("an error escaped the event loop: ") + error.what());
        }
        if (m_hung)
            return report(*m_hung);
        if (m_game->log.errors.size() > errorsBefore)
            return report("an error reached the event loop: " + m_game->log.errors[errorsBefore]);
        if (m_game->runtime.exited()) {
            note("the game ended; started again");
            ++outcome.restarts;
            start();
        }
        return std::nullopt;
    }

    Action pick() {
        int roll = between(0, 99);
        for (const auto& [action, weight] : WEIGHTS) {
            if (roll < weight)
                return action;
            roll -= weight;
        }
        return Action::Wait;
    }

    void act(Action action) {
        switch (action) {
        case Action::TapSomething:
            return tapSomething();
        case Action::Press:
            return press(anywhere());
        case Action::Drag:
            return drag();
        case Action::Wait:
            return wait(between(1, MOST_WAIT_FRAMES));
        case Action::Skip:
            return skip();
        case Action::Back:
            return key(Key::Back, "back");
        case Action::Menu:
            return key(Key::Menu, "menu");
        case Action::OtherKey:
            return key(between(0, 1) ? Key::Search : Key::Other, "another key");
        case Action::Background:
            return background();
        case Action::Network:
            return network();
        }
    }

    /// Something that listens to the pointer, shown now, where a finger reaches it; else anywhere.
    void tapSomething() {
        std::vector<const DisplayObject*> targets;
        for (const auto& child : m_game->runtime.stage().children())
            collectTargets(*child, targets);
        if (targets.empty())
            return press(anywhere());
        const DisplayObject& target = *targets[between(0, int(targets.size()) - 1)];
        const auto point = pressPoint(m_game->runtime.stage(), target);
        note("tap " + describe(target).value("path", std::string("?")));
        press(point.value_or(anywhere()));
    }

    static void collectTargets(const DisplayObject& object, std::vector<const DisplayObject*>& targets) {
        if (!object.visible())
            return;
        for (const std::string_view type :
             {PointerEvent::CLICK, PointerEvent::PRESS, PointerEvent::RELEASE}) {
            if (object.hasListener(type)) {
                targets.push_back(&object);
                break;
            }
        }
        for (const auto& child : object.children())
            collectTargets(*child, targets);
    }

    void press(Point point) {
        note("press " + where(point));
        m_game->down(point);
        frames(between(0, 2));
        m_game->up(point);
        frames(1);
    }

    void drag() {
        Point at = anywhere();
        const Point to = anywhere();
        const int steps = between(1, MOST_DRAG_STEPS);
        note("drag " + where(at) + " to " + where(to) + " in " + std::to_string(steps));
        m_game->down(at);
        const Point stride{(to.x - at.x) / steps, (to.y - at.y) / steps};
        for (int step = 0; step < steps; ++step) {
            at = at + stride;
            m_game->move(at);
            frames(between(0, 1));
        }
        m_game->up(to);
        frames(1);
    }

    void wait(int count) {
        note("wait " + std::to_string(count));
        frames(count);
    }

    /// A button of the level panel, as the panel sends it, wherever the panel is.
    void skip() {
        const std::vector<const DisplayObject*> panels = findAll(m_game->runtime.stage(), "skipPanel");
        std::vector<int> steps;
        for (const DisplayObject* panel : panels) {
            for (const auto& button : panel->children()) {
                if (const int step = SkipStepPanel::stepOf(button->name()); step > 0)
                    steps.push_back(step);
            }
        }
        if (steps.empty())
            return wait(1);
        const int step = steps[between(0, int(steps.size()) - 1)];
        note("skip to step " + std::to_string(step));
        API::eventListener().send(GameType::SKIP, step);
        frames(1);
    }

    void key(Key key, const std::string& name) {
        note("key " + name);
        m_game->runtime.keyInput(key);
        frames(1);
    }

    void background() {
        const int away = between(0, MOST_BACKGROUND_FRAMES);
        note("background for " + std::to_string(away));
        m_game->runtime.setActive(false);
        frames(away);
        m_game->runtime.setActive(true);
        frames(1);
    }

    void network() {
        const bool reachable = !m_game->runtime.networkReachable();
        note(reachable ? "network on" : "network off");
        m_game->runtime.setNetworkReachable(reachable);
        frames(1);
    }

    void frames(int count) {
        for (int frame = 0; frame < count && !m_hung; ++frame) {
            const auto began = std::chrono::steady_clock::now();
            m_game->frame();
            if (std::chrono::steady_clock::now() - began > HANG_LIMIT)
                m_hung = "a frame took longer than " + std::to_string(HANG_LIMIT.count()) + " s";
        }
    }

    Point anywhere() { return {double(between(0, Stage::WIDTH - 1)), double(between(0, Stage::HEIGHT - 1))}; }
    static std::string where(Point point) {
        return std::to_string(int(point.x)) + "," + std::to_string(int(point.y));
    }

    /// Not a standard distribution: those differ between libraries, and a seed must repeat everywhere.
    int between(int low, int high) { return low + int(m_random() % std::uint32_t(high - low + 1)); }

    void note(std::string line) {
        m_trail.push_back(std::move(line));
        if (m_trail.size() > TRAIL_LENGTH)
            m_trail.pop_front();
    }

    std::string report(const std::string& fault) const {
        std::ostringstream text;
        text << fault << "\nseed " << m_seed << "; screen " << screenOf() << "; the last events:\n";
        for (const std::string& line : m_trail)
            text << "  " << line << "\n";
        return text.str();
    }

    std::string screenOf() const {
        const auto main = findAll(m_game->runtime.stage(), "main");
        return main.empty() ? "none" : describe(*main.front()).value("frame", Json(0)).dump();
    }

    std::uint32_t m_seed;
    std::mt19937 m_random;
    std::filesystem::path m_dataFolder;
    std::optional<std::string> m_site;
    std::unique_ptr<MonkeyGame> m_game;
    std::deque<std::string> m_trail;
    std::optional<std::string> m_hung;
};

} // namespace brimlo
