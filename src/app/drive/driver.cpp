/*
 * Runs the game without a window and lets a text protocol play it. Each input line goes through
 * `execute()`, which looks up its first word in one table and calls the matching member; the
 * returned fields, or the error, become one line of JSON. Game time moves only through `tick`,
 * while `settle` waits in real time for requests. Bad arguments are thrown as `BadArguments` and
 * come back as the command's usage text.
 */
#include "app/drive/driver.h"

#include "app/drive/inspection.h"
#include "app/program.h"
#include "host/assets_folder.h"
#include "runtime/core/asset_error.h"
#include "runtime/render/renderer.h"
#include "runtime/services/requests.h"

#include <cairo.h>

#include <istream>
#include <ostream>
#include <thread>
#include <utility>

namespace brimlo {

namespace {

constexpr std::chrono::seconds SETTLE_LIMIT{5};
constexpr std::chrono::milliseconds SETTLE_PAUSE{2};

template <class Value>
Value choose(std::string_view word, std::initializer_list<std::pair<std::string_view, Value>> choices) {
    for (const auto& [name, value] : choices) {
        if (name == word)
            return value;
    }
    throw BadArguments();
}

// A command that returns `{}` adds no fields, so its answer is {"ok":true}. `std::endl` also
// flushes, which matters to a caller that waits for the answer before it sends the next command.
void answer(std::ostream& output, bool ok, const Json& fields) {
    // By hand, since a JSON object sorts its keys and a reader looks for "ok" first.
    output << R"({"ok":)" << Json(ok);
    for (const auto& [name, value] : fields.items())
        output << ',' << Json(name) << ':' << toJsonText(value);
    output << '}' << std::endl;
}

} // namespace

// The first word of `usage` is also the command's name, so "tick N" is found as "tick" and the
// help cannot drift from the lookup.
struct Driver::Command {
    std::string_view usage;
    Json (Driver::*run)(Arguments&);

    std::string_view name() const { return Arguments(usage).word(); }
};

Driver::Driver(const Options& options)
    : m_console(options.trace),
      m_host(options.dataDir, options.deviceWith(options.window.value_or(Screen{}))),
      m_runtime(m_host.platform(options.seed), assetsFolder()) {
    // Connected before the launch, so that what the game logs while starting is echoed too.
    // `m_console` is declared ahead of the host and so outlives it.
    m_host.log.echo = &m_console;
    launch(m_runtime, options);
}

void Driver::serve(std::istream& input, std::ostream& output) {
    for (std::string line; std::getline(input, line);) {
        try {
            answer(output, true, execute(line));
        } catch (const AssetError& error) {
            answer(output, false, {{"error", error.what()}});
            // Leaves the loop and skips the `exit()` below; other exceptions are answered and the
            // next line is read.
            throw;
        } catch (const std::exception& error) {
            answer(output, false, {{"error", error.what()}});
        }
    }
    m_runtime.exit();
}

std::string Driver::usage() {
    std::string text;
    for (const Command& command : commands())
        text.append("  ").append(command.usage).append("\n");
    return text;
}

std::span<const Driver::Command> Driver::commands() {
    static constexpr auto COMMANDS = std::to_array<Command>({
        {"tick N", &Driver::tick},
        {"settle", &Driver::settle},
        {"down X Y", &Driver::pointer<PointerAction::Down>},
        {"move X Y", &Driver::pointer<PointerAction::Move>},
        {"up X Y", &Driver::pointer<PointerAction::Up>},
        {"key back|menu|search|other", &Driver::key},
        {"deactivate", &Driver::setActive<false>},
        {"activate", &Driver::setActive<true>},
        {"network on|off", &Driver::network},
        {"get PATH", &Driver::get},
        {"find NAME", &Driver::find},
        {"shot FILE", &Driver::shot},
        {"events", &Driver::events},
    });
    return COMMANDS;
}

Json Driver::execute(std::string_view line) {
    Arguments arguments(line);
    const std::string_view name = arguments.word();
    // Both calls to `commands()` give spans over the same static array, so the iterators can be
    // compared. A blank line yields an empty name and is answered as an unknown command.
    const auto command = std::ranges::find(commands(), name, &Command::name);
    if (command == commands().end())
        throw std::invalid_argument("unknown command '" + std::string(name) + "'");
    try {
        return (this->*command->run)(arguments);
    } catch (const BadArguments&) {
        throw std::invalid_argument("usage: " + std::string(command->usage));
    }
}

Json Driver::tick(Arguments& arguments) {
    // The clock moves before the runtime ticks, so each tick sees its own frame's time. "tick 3"
    // runs three frames, or fewer if the game exits on the way, and "tick 0" runs none.
    for (int frames = arguments.count(); frames > 0 && !m_runtime.exited(); --frames) {
        m_host.clock.advanceFrame();
        m_runtime.tick();
    }
    return {};
}

// Polls for answers without advancing the virtual clock, so no game frames pass. After five real
// seconds it gives up, and the answer is the same as when everything arrived; requests may then
// still be open.
Json Driver::settle(Arguments& arguments) {
    arguments.none();
    const SteadyClock realTime;
    while (!m_runtime.exited() && m_runtime.requests().openCount() > 0 && realTime.now() < SETTLE_LIMIT) {
        std::this_thread::sleep_for(SETTLE_PAUSE);
        m_runtime.pollRequests();
    }
    return {};
}

template <PointerAction ACTION>
Json Driver::pointer(Arguments& arguments) {
    m_runtime.pointerInput(ACTION, arguments.point());
    return {};
}

Json Driver::key(Arguments& arguments) {
    const Key pressed = choose<Key>(
        arguments.text(),
        {{"back", Key::Back}, {"menu", Key::Menu}, {"search", Key::Search}, {"other", Key::Other}});
    m_runtime.keyInput(pressed);
    return {};
}

template <bool ACTIVE>
Json Driver::setActive(Arguments& arguments) {
    arguments.none();
    m_runtime.setActive(ACTIVE);
    return {};
}

Json Driver::network(Arguments& arguments) {
    const bool reachable = choose<bool>(arguments.text(), {{"on", true}, {"off", false}});
    m_runtime.setNetworkReachable(reachable);
    return {};
}

Json Driver::get(Arguments& arguments) {
    const DisplayObject* object = m_runtime.stage().find(arguments.text());
    if (!object)
        return {{"object", nullptr}};
    Json description = describe(*object);
    const auto point = pressPoint(m_runtime.stage(), *object);
    // A null point means that no press reaches the object at present, though the object itself was
    // found.
    description["point"] = point ? Json{point->x, point->y} : Json();
    return {{"object", description}};
}

Json Driver::find(Arguments& arguments) {
    Json objects = Json::array();
    for (const DisplayObject* object : findAll(m_runtime.stage(), arguments.text()))
        objects.push_back(describe(*object));
    return {{"objects", objects}};
}

Json Driver::shot(Arguments& arguments) {
    // Takes the whole rest of the line, so a file name may contain spaces.
    const std::string file(arguments.text());
    const Screen& screen = m_host.device.facts().screen;
    const Surface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, screen.width, screen.height));
    Renderer().render(m_runtime.stage(), image.get());
    if (cairo_surface_write_to_png(image.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
    return {};
}

// Traces, opened items and errors are emptied as they are reported, so each call gives only what
// came since the last one. "exited" is a state and is repeated every time.
Json Driver::events(Arguments& arguments) {
    arguments.none();
    return {{"sounds", m_host.audio.takePlayed()},
            {"traces", std::exchange(m_host.log.traces, {})},
            {"opened", std::exchange(m_host.opened, {})},
            {"errors", std::exchange(m_host.log.errors, {})},
            {"exited", m_runtime.exited()}};
}

} // namespace brimlo
