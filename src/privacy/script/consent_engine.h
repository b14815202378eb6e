// The consent script engine's logic: the parse, popups, commands, conditions, and the per-frame pass.
// It reaches the screen only through `EngineHost`, so that it can be tested and fuzzed alone.
#pragma once

#include "privacy/script/engine_host.h"
#include "privacy/script/variable_table.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brimlo::consent {

/// A command that cannot be carried out; it ends the run that it belongs to.
class ScriptFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The built-in script: every child rule on, and straight on to the game.
extern const std::string_view BUILT_IN_SCRIPT;

class ConsentEngine {
public:
    /// Deepest nesting of lists, blocks and popups opened from commands.
    static constexpr int MAX_DEPTH = 64;
    /// Most work in one run from outside (a parse, a press), and in all the per-frame lists of one frame
    /// together: a command is one unit, text cut up or copied one unit per `BYTES_PER_WORK`, an element
    /// made `ELEMENT_WORK`. A frame at the limit stays well inside its time on the screen.
    static constexpr long MAX_WORK = 20000;
    static constexpr long BYTES_PER_WORK = 64;
    static constexpr long ELEMENT_WORK = 100;
    /// Elements that one popup may make; a real popup has a few dozen at most.
    static constexpr std::size_t MAX_ELEMENTS = 100;
    /// Variables that scripts may make beside those the game itself writes, the longest text a variable
    /// may hold (all of them go back to the consent page in one address), and the longest text that a
    /// command may copy into an element.
    static constexpr std::size_t MAX_SCRIPT_VARIABLES = 256;
    static constexpr std::size_t MAX_VARIABLE_TEXT = 1024;
    static constexpr std::size_t MAX_COPIED_TEXT = 64 * 1024;
    /// Debug lines that a script's commands and parameters may cause in one run or one frame.
    static constexpr int MAX_SCRIPT_TRACES = 16;

    explicit ConsentEngine(EngineHost& host);
    ~ConsentEngine();
    ConsentEngine(const ConsentEngine&) = delete;
    ConsentEngine& operator=(const ConsentEngine&) = delete;

    /// The engine that elements run their lists on: the one made last, while it lives.
    static ConsentEngine* current();

    VariableTable& variables() { return m_variables; }
    std::optional<Value> getVal(const std::string& name) const { return m_variables.getVal(name); }
    void setVal(const std::string& name, const std::optional<Value>& value) {
        m_variables.setVal(name, value);
    }

    /// The script kept for re-running: the built-in one until a parse or the store replaces it.
    const std::string& defaultSettingsData() const { return m_defaultSettingsData; }
    void setDefaultSettingsData(std::string script) { m_defaultSettingsData = std::move(script); }

    /// Parses a script, runs its head, and opens its first popup while int_agree reads null.
    void parse(std::string_view text);
    /// Runs a command list; throws `ScriptFailure` when a command in it fails. Elements run onStart so.
    void parseCmdList(std::string_view list);
    /// Runs a press's list; a failure only ends that run.
    void runPress(std::string_view list);
    /// The goto command: "game", "privacy" or a popup's name. Throws for a popup the table lacks.
    void gotoPopup(std::string_view target);
    /// Opens a popup by name (no failure for a missing one: it stays empty, with a debug line). Throws
    /// only when opened from a command nested too deep.
    bool makePopup(std::string_view name);
    /// Once a frame: the onEf lists of the registered elements, while the pass runs.
    void tick();
    bool framePassRunning() const { return m_framePass; }
    /// Whether the popup on show has any element, and how often goto=game has handed over.
    bool popupShown() const { return m_framePass && !m_made.empty(); }
    unsigned long handOvers() const { return m_handOvers; }
    bool parsed() const { return m_parsed; }

    /// The registered element of that name ("this" is the container); null when there is none.
    ScriptObject* element(std::string_view name);
    /// Names of the popups of the last script that had any, in order.
    std::vector<std::string> popupNames() const;

private:
    class Nesting;

    void runList(std::string_view list);
    void runCommand(std::string_view command);
    void runPlainCommand(std::string_view command);
    bool holds(std::string_view condition);
    std::optional<Value> resolve(std::string_view word);
    void assign(std::string_view target, const std::optional<Value>& value);
    void runHead(std::string_view head);
    bool makeElement(const std::string& name, std::string_view body, unsigned long popup);
    void removeCurrentPopup();
    void toGame();
    void trace(const std::string& line) { m_host.trace(line); }
    /// A limit is traced the first time a script reaches it, not on every frame after.
    enum class Limit { Work, Elements, Variables, Text, Traces };
    void traceLimit(Limit limit, const std::string& line);
    void traceScript(const std::string& line);
    void charge(long work);
    void chargeText(std::size_t bytes) { charge(long(bytes / BYTES_PER_WORK)); }

    EngineHost& m_host;
    VariableTable m_variables;
    std::string m_defaultSettingsData;
    std::vector<std::pair<std::string, std::string>> m_popups;
    std::vector<std::pair<std::string, std::shared_ptr<PopupElement>>> m_registry;
    /// Every element of the popup on show, those whose names were taken by a later twin included.
    std::vector<std::shared_ptr<PopupElement>> m_made;
    /// Counts the popups built and removed, so that a build or a frame pass notices being overtaken.
    unsigned long m_popupGeneration = 0;
    bool m_parsed = false;
    bool m_framePass = false;
    int m_depth = 0;
    long m_work = 0;
    int m_scriptTraces = 0;
    /// While the per-frame pass runs, its lists share one count of work; where the last frame's work ran
    /// out, the next frame's lists begin, so that every list gets its turn.
    bool m_inFrame = false;
    std::size_t m_nextFirstList = 0;
    unsigned long m_handOvers = 0;
    std::size_t m_scriptVariables = 0;
    unsigned m_limitsTraced = 0;
};

} // namespace brimlo::consent
