/*
 * Runs the consent script. parse splits the text at popup_group into a head, carried out at once,
 * and popups, the first of which opens while int_agree reads null. Command lists pass through
 * runList, runCommand and runPlainCommand, ending in assignments, jumps or calls to the host; tick
 * sends the elements' per-frame lists down the same path. Names stand for variables or for members
 * of registered elements. Runs share counts of work and depth, a command that cannot be done
 * throws ScriptFailure, and m_popupGeneration tells running loops that their popup has been
 * replaced.
 */
#include "privacy/script/consent_engine.h"

#include "privacy/script/script_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brimlo::consent {

// Its onStart ends in goto=game, so running it hands over without a popup. It has no popup_group,
// so parse leaves the list of popups as it was.
const std::string_view BUILT_IN_SCRIPT =
    "btnMainConsent.scaleX:'0', onStart:' int_callback=0; int_iba=0; int_age=null; str_country=null; "
    "int_agree=null; int_coppa=1; int_coppa_wr=1; int_coppa_eu=1; int_parental_check=0; int_fundingchoice=1; "
    "int_skip_fundingchoice=1; goto=game;'";

namespace {

constexpr std::string_view TAG = "[CtrlEU] ";
constexpr std::string_view POPUP_GROUP = "popup_group";
constexpr std::string_view CONTAINER_NAME = "this";
constexpr std::string_view STOPPING_MOVE = "frameS";
constexpr std::string_view PLAYING_MOVE = "frameP";

ConsentEngine* g_current = nullptr;

bool readsNull(const std::optional<Value>& value) {
    return !value || isNull(*value);
}

/// Follows every name of the path but the last through the objects' members; null when one is missing.
ScriptObject* ownerOf(ScriptObject& start, std::string_view path, std::string_view& last) {
    // For "box.label.text" the walk passes through box and label, returns label and leaves "text"
    // in last. A path without a dot has start itself as its owner. last is a view into path, and
    // is not set when the result is null.
    ScriptObject* object = &start;
    for (std::size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
        object = object->member(path.substr(0, dot));
        if (!object)
            return nullptr;
        path.remove_prefix(dot + 1);
    }
    last = path;
    return object;
}

std::optional<Value> readPath(ScriptObject& start, std::string_view path) {
    std::string_view last;
    ScriptObject* owner = ownerOf(start, path, last);
    return owner ? owner->property(last) : std::nullopt;
}

bool writePath(ScriptObject& start, std::string_view path, const Value& value) {
    std::string_view last;
    ScriptObject* owner = ownerOf(start, path, last);
    if (!owner)
        return false;
    // The sizes differ only when the path had a dot, so a bare frameS or frameP is an ordinary
    // property. A move that the object refuses also falls through to setProperty.
    const bool isMove = last.size() != path.size() && (last == STOPPING_MOVE || last == PLAYING_MOVE);
    if (isMove && owner->moveToFrame(value, last == PLAYING_MOVE))
        return true;
    return owner->setProperty(last, value);
}

/// A null or absent operand compares as the text "null".
Value operand(const std::optional<Value>& value) {
    return readsNull(value) ? Value(std::string("null")) : *value;
}

} // namespace

/// Counts the lists, blocks and popups that runs open inside one another, and starts the work count of
/// each run from outside (the per-frame pass keeps one count for the whole frame). Without the bound a
/// script whose popups open one another from their onStart, or whose blocks nest without end, would run
/// out of stack.
class ConsentEngine::Nesting {
public:
    explicit Nesting(ConsentEngine& engine) : m_engine(engine) {
        if (engine.m_depth == 0 && !engine.m_inFrame) {
            engine.m_work = 0;
            engine.m_scriptTraces = 0;
        }
        // Tested before the depth is raised: a constructor that throws gets no destructor call, so
        // a depth raised first would stay one too high.
        if (engine.m_depth >= MAX_DEPTH)
            throw ScriptFailure("the script nests too deep");
        ++engine.m_depth;
    }
    ~Nesting() { --m_engine.m_depth; }
    // A copy would lower the depth a second time when destroyed.
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    ConsentEngine& m_engine;
};

ConsentEngine::ConsentEngine(EngineHost& host) : m_host(host), m_defaultSettingsData(BUILT_IN_SCRIPT) {
    g_current = this;
}

// The pointer names the engine made last, so an older one going away must leave it alone.
ConsentEngine::~ConsentEngine() {
    if (g_current == this)
        g_current = nullptr;
}

ConsentEngine* ConsentEngine::current() {
    return g_current;
}

void ConsentEngine::parse(std::string_view text) {
    // The text may be the kept script itself, which the first step replaces.
    const std::string script(text);
    // Once int_agree has a value, the kept script is no longer replaced. The test comes before the
    // run, because the script may set int_agree itself.
    if (readsNull(getVal("int_agree"))) {
        m_defaultSettingsData = script;
        m_host.saveScript(script);
    }
    m_parsed = true;
    // The head and the first popup are one run, with one count of work.
    const Nesting nesting(*this);
    // Without the marker split is npos: the whole script is then the head, and the popup part
    // below is empty.
    const std::size_t split = script.find(POPUP_GROUP);
    runHead(std::string_view(script).substr(0, split));
    m_host.stretchContainer();

    const std::string_view popupPart =
        split == std::string::npos ? "" : std::string_view(script).substr(split);
    if (popupPart.size() < 2)
        return;
    const std::vector<ScriptEntry> group = objects(popupPart, 1);
    if (group.empty())
        return;
    // Reached only when a group was found, so a script without one keeps the popups of an earlier
    // parse.
    m_popups.clear();
    for (ScriptEntry& popup : objects(group.front().text, MAX_WORK))
        m_popups.emplace_back(std::move(popup.name), std::move(popup.text));
    // Read again, since the head has run by now and may have recorded or cleared the consent.
    if (readsNull(getVal("int_agree")))
        makePopup(m_popups.empty() ? "" : m_popups.front().first);
}

void ConsentEngine::runHead(std::string_view head) {
    for (const ScriptEntry& parameter : parameters(head, MAX_WORK)) {
        m_work += 1 + long(parameter.text.size()) / BYTES_PER_WORK;
        // Leaves the head without throwing, so parse still goes on to the popups.
        if (m_work > MAX_WORK) {
            traceLimit(Limit::Work, "the script's head ran past its work limit: the rest of it is left out");
            return;
        }
        bool done = false;
        // A failure costs just its own parameter: it is traced below and the next one still runs.
        try {
            if (parameter.name == "onStart") {
                parseCmdList(parameter.text);
                done = true;
            } else {
                done = writePath(m_host.engineObject(), parameter.name, parameter.text);
            }
        } catch (const ScriptFailure&) {
        }
        if (!done)
            traceScript(std::string(TAG) + "mainParse: " + excerpt(parameter.name));
    }
}

void ConsentEngine::parseCmdList(std::string_view list) {
    // A command may replace the very text that holds the list (an element's own onPress), so the run
    // keeps a copy.
    const std::string copy(list);
    runList(copy);
}

// The failure stops here, so a press handler need not catch it. Commands that ran before the
// failing one keep their effect.
void ConsentEngine::runPress(std::string_view list) {
    try {
        parseCmdList(list);
    } catch (const ScriptFailure&) {
    }
}

// Cuts the list until it no longer divides: one piece is a command, and several pieces each come
// back here as lists, one nesting level deeper. The text is charged at each level, so deep nesting
// also uses up the work limit.
void ConsentEngine::runList(std::string_view list) {
    const Nesting nesting(*this);
    chargeText(list.size());
    const std::vector<std::string_view> pieces = cutCommandList(list);
    if (pieces.size() == 1) {
        runCommand(list);
        return;
    }
    for (const std::string_view piece : pieces)
        runList(piece);
}

// Takes three forms. Without square brackets the text is a plain command; with brackets and no
// "if" the inside is run as one plain command; with "if" the inside is a list, run when the
// condition in round brackets holds. An "if" without a condition runs nothing.
void ConsentEngine::runCommand(std::string_view command) {
    charge(1);
    chargeText(command.size());
    if (command.empty())
        return;
    const std::optional<Pair> block = balancedPair(command, '[', ']');
    if (!block) {
        runPlainCommand(command);
        return;
    }
    if (command.find("if") == std::string_view::npos) {
        runPlainCommand(block->inside(command));
        return;
    }
    const std::optional<Pair> condition = balancedPair(command, '(', ')');
    if (condition && holds(condition->inside(command)))
        runList(block->inside(command));
}

void ConsentEngine::runPlainCommand(std::string_view command) {
    const std::size_t equals = command.find('=');
    // Every plain command needs an equals sign, even save, whose right word is not used; text
    // without one is passed over in silence.
    if (equals == std::string_view::npos)
        return;
    const std::string_view left = leftWord(command, equals);
    const std::string_view right = rightWord(command, equals + 1);
    if (left == "save") {
        m_host.saveTable(m_variables);
    } else if (left == "goto") {
        gotoPopup(right);
    } else if (left == "tr") {
        traceScript("\t" + excerpt(right) + " = " + excerpt(toText(resolve(right).value_or(Value{}))));
    } else if (left == "btnMainConsent") {
        // The right word is read as a number itself and is not looked up as a variable.
        double scale = toNumber(std::string(right));
        if (std::isnan(scale))
            scale = 0; // a word that is no number hides the button rather than leaving it in doubt
        m_host.setConsentButtonScale(scale);
        // Stored as well as applied, because PrivacyPolicy::loadPopupSettings sets the button's
        // scale from int_btn_consent.
        m_variables.put("int_btn_consent", scale);
    } else {
        assign(left, resolve(right));
    }
}

bool ConsentEngine::holds(std::string_view condition) {
    enum class Kind { Equal, Differ, AtLeast, AtMost, Above, Below };
    // The two-character signs must come before the single ones. For "int_age>=16" a search for ">"
    // would also succeed, and the right side would then begin at "=16".
    static constexpr std::array<std::pair<std::string_view, Kind>, 6> OPERATORS{{
        {"==", Kind::Equal},
        {"!=", Kind::Differ},
        {">=", Kind::AtLeast},
        {"<=", Kind::AtMost},
        {">", Kind::Above},
        {"<", Kind::Below},
    }};
    for (const auto& [symbol, kind] : OPERATORS) {
        const std::size_t at = condition.find(symbol);
        if (at == std::string_view::npos)
            continue;
        // Equal and differ compare the operands as text, the other four as numbers. When a side
        // gives NaN, all four of those are false.
        const Value left = operand(resolve(leftWord(condition, at)));
        const Value right = operand(resolve(rightWord(condition, at + symbol.size())));
        const double a = toNumber(left);
        const double b = toNumber(right);
        switch (kind) {
        case Kind::Equal:
            return toText(left) == toText(right);
        case Kind::Differ:
            return toText(left) != toText(right);
        case Kind::AtLeast:
            return a >= b;
        case Kind::AtMost:
            return a <= b;
        case Kind::Above:
            return a > b;
        case Kind::Below:
            return a < b;
        }
    }
    // A condition with no comparison sign does not hold, so its block is skipped.
    return false;
}

// The order of the tests decides what a word means: true or false, a number by its first
// character, a str_ or cmd_ literal, a dotted name, and last a variable. A word such as ".5" is
// therefore a number, not a dotted name.
std::optional<Value> ConsentEngine::resolve(std::string_view word) {
    if (word == "true" || word == "false")
        return word == "true";
    if (!word.empty() && ((word[0] >= '0' && word[0] <= '9') || word[0] == '.'))
        return toNumber(std::string(word));
    // On this side str_country is the text "country", not the variable of that name.
    if (word.starts_with("str_"))
        return std::string(word.substr(4));
    // The added semicolon makes the text a command list: cmd_x gives "x;".
    if (word.starts_with("cmd_"))
        return std::string(word.substr(4)) + ";";
    const std::size_t dot = word.find('.');
    if (dot != std::string_view::npos) {
        if (ScriptObject* object = element(word.substr(0, dot))) {
            // A missing property of a known element fails the command.
            std::optional<Value> value = readPath(*object, word.substr(dot + 1));
            if (!value)
                throw ScriptFailure("no property " + std::string(word));
            return value;
        }
        // When no element has the name before the dot, that part is dropped and the rest is read
        // as a variable; assign does the same for its target.
        return getVal(std::string(word.substr(dot + 1)));
    }
    return getVal(std::string(word));
}

void ConsentEngine::assign(std::string_view target, const std::optional<Value>& value) {
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    const std::size_t textBytes = text ? text->size() : 0;
    // Charged by the length of the text before it is copied, so a script that doubles a text over
    // and over runs into the work limit.
    chargeText(textBytes);
    const std::size_t dot = target.find('.');
    if (dot != std::string_view::npos) {
        if (ScriptObject* object = element(target.substr(0, dot))) {
            if (textBytes > MAX_COPIED_TEXT) {
                traceLimit(Limit::Text, "a text of " + std::to_string(textBytes) +
                                            " bytes is too long for '" + excerpt(target) +
                                            "': the command fails");
                throw ScriptFailure("a text too long");
            }
            // An absent value is written to an element as null.
            if (!writePath(*object, target.substr(dot + 1), value.value_or(Value{})))
                throw ScriptFailure("no property " + std::string(target));
            return;
        }
        target.remove_prefix(dot + 1);
    }
    const std::string name(target);
    const VariableType type = typeOfName(name);
    // The type comes from the name alone. A name that shows none is passed over without a failure,
    // so the rest of the list still runs.
    if (type == VariableType::Untyped)
        return;
    // Counts new names only: writing to a variable that exists is allowed even when the limit has
    // been reached.
    if (!m_variables.contains(name)) {
        if (m_scriptVariables >= MAX_SCRIPT_VARIABLES) {
            traceLimit(Limit::Variables, "the script makes more than " +
                                             std::to_string(MAX_SCRIPT_VARIABLES) + " variables: '" +
                                             excerpt(name) + "' and later ones are not kept");
            throw ScriptFailure("too many variables");
        }
        ++m_scriptVariables;
    }
    // The limit is on the text form, so a number or a truth value is measured through toText; null
    // needs no measuring.
    if (type == VariableType::Str && value && !isNull(*value)) {
        const std::size_t bytes = text ? text->size() : toText(*value).size();
        if (bytes > MAX_VARIABLE_TEXT) {
            traceLimit(Limit::Text, "a text of " + std::to_string(bytes) + " bytes is too long for '" +
                                        excerpt(name) + "': the command fails");
            throw ScriptFailure("a text too long");
        }
    }
    setVal(name, value);
}

// game and privacy are taken before the popups are searched, so a popup of either name cannot be
// reached by goto. Showing the policy leaves the current popup in place.
void ConsentEngine::gotoPopup(std::string_view target) {
    if (target == "game") {
        toGame();
    } else if (target == "privacy") {
        m_host.showPolicy();
    } else {
        if (!makePopup(target))
            throw ScriptFailure("no popup " + std::string(target));
    }
}

bool ConsentEngine::makePopup(std::string_view name) {
    if (!m_parsed)
        return false;
    // Building is part of the run that opened the popup, or a run of its own, with its elements' onStart.
    const Nesting nesting(*this);

    m_host.raisePopup();
    m_framePass = true;
    // The old popup goes before the name is looked up, so an unknown name returns false with no
    // popup left on the screen.
    removeCurrentPopup();
    const auto popup =
        std::find_if(m_popups.begin(), m_popups.end(), [&](const auto& p) { return p.first == name; });
    if (popup == m_popups.end()) {
        trace(std::string(TAG) + "findBody >> no key in arr " + std::string(name));
        return false;
    }
    // Taken after removeCurrentPopup, which raises the number; taken earlier, the check in the
    // loop would stop the build at its first element.
    const unsigned long generation = m_popupGeneration;
    std::size_t made = 0;
    for (const ScriptEntry& entry : objects(popup->second, MAX_WORK)) {
        // A goto in an element's onStart has replaced this popup: the rest of it is not built over the
        // new one.
        if (m_popupGeneration != generation)
            break;
        if (m_work > MAX_WORK) {
            traceLimit(Limit::Work,
                       "popup '" + excerpt(name) + "' ran past its work limit: the rest is left out");
            break;
        }
        // Counts the elements really made; entries that makeElement turns down do not use up the
        // limit.
        if (made == MAX_ELEMENTS) {
            traceLimit(Limit::Elements, "popup '" + excerpt(name) + "' holds more than " +
                                            std::to_string(MAX_ELEMENTS) +
                                            " elements: the rest are left out");
            break;
        }
        if (makeElement(entry.name, entry.text, generation))
            ++made;
    }
    return true;
}

// The part of the name before the first underscore chooses the kind: "btn_ok" asks the host for
// "btn". A name without an underscore, or a kind the host does not make, gives false. True means
// the element was made, even if its settings were cut short.
bool ConsentEngine::makeElement(const std::string& name, std::string_view body, unsigned long popup) {
    ++m_work;
    const std::size_t underscore = name.find('_');
    if (underscore == std::string::npos)
        return false;
    std::shared_ptr<PopupElement> made = m_host.makeElement(std::string_view(name).substr(0, underscore));
    if (!made)
        return false;
    // A second element of the same name takes over the name, while the first stays in m_made and
    // is still disposed of with the popup.
    std::erase_if(m_registry, [&](const auto& entry) { return entry.first == name; });
    // Registered before its settings are written, so that commands run by a setting can already
    // find the element by name.
    m_registry.emplace_back(name, made);
    m_made.push_back(made);
    m_work += ELEMENT_WORK;
    for (const ScriptEntry& setting : parameters(body, MAX_WORK)) {
        // A setting may have replaced the popup, which empties both lists; the local shared
        // pointer keeps this element alive until the return.
        if (m_popupGeneration != popup)
            return true;
        m_work += 1 + long(setting.text.size()) / BYTES_PER_WORK;
        if (m_work > MAX_WORK)
            return true;
        bool done = false;
        try {
            done = writePath(*made, setting.name, setting.text);
        } catch (const ScriptFailure&) {
        }
        if (!done)
            traceScript(std::string(TAG) + "no parameter in element '" + excerpt(name) + "'->" +
                        excerpt(setting.name));
    }
    return true;
}

void ConsentEngine::removeCurrentPopup() {
    // Raised first, so the loops in makePopup, makeElement and tick see that their popup is gone.
    ++m_popupGeneration;
    m_registry.clear();
    // Moved out before the loop: if a dispose leads back here, m_made is already empty and no
    // element is disposed of twice.
    const std::vector<std::shared_ptr<PopupElement>> made = std::move(m_made);
    m_made.clear();
    for (const auto& element : made)
        element->dispose();
    m_host.clearContainer();
}

void ConsentEngine::toGame() {
    // Set before the table is saved, so the saved table has it. A value the script gave, 0
    // included, is kept.
    if (readsNull(getVal("int_callback")))
        setVal("int_callback", std::int32_t{1});
    m_host.saveTable(m_variables);
    // PrivacyPolicy::loadPopupData compares this count before and after a parse to tell whether
    // the script went on to the game.
    ++m_handOvers;
    m_host.formsClosed();
    // Stops tick, including one that is running now, until makePopup turns the pass on again.
    m_framePass = false;
    removeCurrentPopup();
    m_host.removeCover();
}

void ConsentEngine::tick() {
    if (!m_framePass)
        return;
    // While m_inFrame is set, Nesting does not restart the counts for each list. The destructor
    // clears the mark on each way out, the early returns included.
    struct FrameWork {
        explicit FrameWork(ConsentEngine& engine) : engine(engine) {
            engine.m_inFrame = true;
            engine.m_work = 0;
            engine.m_scriptTraces = 0;
        }
        ~FrameWork() { engine.m_inFrame = false; }
        ConsentEngine& engine;
    } frame(*this);
    const unsigned long generation = m_popupGeneration;
    // A copy, because the lists can change the registry while the loop runs; its shared pointers
    // also keep the elements alive.
    const auto registered = m_registry;
    // Starts where the last frame was cut off, so lists late in the order get their turn. With 5
    // elements and a cut at 3, the order is 3, 4, 0, 1, 2. The remainder keeps the start in range
    // when the registry has shrunk, and an empty registry avoids dividing by zero.
    const std::size_t first = registered.empty() ? 0 : m_nextFirstList % registered.size();
    m_nextFirstList = 0;
    for (std::size_t turn = 0; turn < registered.size(); ++turn) {
        // Once a list has replaced the popup or closed the flow, the rest of this frame's lists are gone.
        if (m_popupGeneration != generation || !m_framePass)
            return;
        const std::size_t at = (first + turn) % registered.size();
        if (m_work > MAX_WORK) {
            m_nextFirstList = at;
            traceLimit(Limit::Work, "the per-frame lists ran past a frame's work limit: the rest wait for "
                                    "the next frame");
            return;
        }
        const std::string list = registered[at].second->onEf();
        if (list.empty())
            continue;
        // A failing list ends alone; the lists of the other elements still run in this frame.
        try {
            parseCmdList(list);
        } catch (const ScriptFailure&) {
        }
    }
}

// The count stays above the limit after the throw, so once a handler has caught it, the next
// command of the same run fails as well.
void ConsentEngine::charge(long work) {
    m_work += work;
    if (m_work > MAX_WORK) {
        traceLimit(Limit::Work, "a run of the script went past its work limit and was cut");
        throw ScriptFailure("the script runs too long");
    }
}

void ConsentEngine::traceScript(const std::string& line) {
    // The first MAX_SCRIPT_TRACES lines are written; the ones after that lead to a single notice
    // through traceLimit.
    if (++m_scriptTraces <= MAX_SCRIPT_TRACES)
        trace(line);
    else
        traceLimit(Limit::Traces, "debug lines of the script past the first " +
                                      std::to_string(MAX_SCRIPT_TRACES) +
                                      " of a run or a frame are left out");
}

void ConsentEngine::traceLimit(Limit limit, const std::string& line) {
    // Each kind of limit has its own bit, so it is reported once, by whichever place runs into it
    // first; a script that hits it on each frame does not flood the log.
    const unsigned bit = 1U << unsigned(limit);
    if ((m_limitsTraced & bit) != 0)
        return;
    m_limitsTraced |= bit;
    trace(std::string(TAG) + line);
}

// The name "this" stands for the host's container. The pointer is not owning, and a registered
// element can go away when the popup is replaced, so use it at once and do not keep it.
ScriptObject* ConsentEngine::element(std::string_view name) {
    if (name == CONTAINER_NAME)
        return &m_host.container();
    for (const auto& [registeredName, registered] : m_registry)
        if (registeredName == name)
            return registered.get();
    return nullptr;
}

std::vector<std::string> ConsentEngine::popupNames() const {
    std::vector<std::string> names;
    names.reserve(m_popups.size());
    for (const auto& popup : m_popups)
        names.push_back(popup.first);
    return names;
}

} // namespace brimlo::consent
