// The drive protocol: the real game on a virtual clock, played by commands and answered in JSON.
#pragma once

#include "app/drive/arguments.h"
#include "app/options.h"
#include "host/headless_host.h"
#include "runtime/core/json.h"
#include "runtime/runtime.h"

#include <iosfwd>
#include <span>

namespace brimlo {

class Driver {
public:
    /// Starts the game.
    explicit Driver(const Options& options);

    /// Answers every line of `input`, then ends the run. An `AssetError` is answered and thrown on. Once
    /// the game has exited it can still be looked at, but time and input no longer reach it.
    void serve(std::istream& input, std::ostream& output);

    /// One line for each command.
    static std::string usage();

private:
    struct Command;

    static std::span<const Command> commands();
    /// Returns the fields of the answer, if it has any.
    Json execute(std::string_view line);

    Json tick(Arguments& arguments);
    Json settle(Arguments& arguments);
    template <PointerAction ACTION>
    Json pointer(Arguments& arguments);
    Json key(Arguments& arguments);
    template <bool ACTIVE>
    Json setActive(Arguments& arguments);
    Json network(Arguments& arguments);
    Json get(Arguments& arguments);
    Json find(Arguments& arguments);
    Json shot(Arguments& arguments);
    Json events(Arguments& arguments);

    ConsoleLog m_console;
    HeadlessHost m_host;
    Runtime m_runtime;
};

} // namespace brimlo
