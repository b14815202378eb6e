// A stand-in for the consent screens: objects that are bags of listed properties, elements that keep
// their command lists as the real ones do, and a host that writes down what the engine asks of it.
#pragma once

#include "privacy/script/consent_engine.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brimlo::consent::fake {

/// How a listed property takes the values written to it.
enum class Kind { Number, Text, Truth };

class FakeObject : public ScriptObject {
public:
    FakeObject() = default;
    FakeObject(std::initializer_list<std::pair<const std::string, Kind>> listed) {
        for (const auto& [name, kind] : listed)
            list(name, kind);
    }

    void list(const std::string& name, Kind kind, Value initial = Value{}) {
        m_kinds[name] = kind;
        m_values[name] = std::move(initial);
    }
    FakeObject& addMember(const std::string& name) {
        return *m_members.emplace(name, std::make_unique<FakeObject>()).first->second;
    }
    /// Makes the object a clip whose frame moves are written into "frame" and "playing".
    void makeClip() {
        m_clip = true;
        list("frame", Kind::Text);
        list("playing", Kind::Truth, false);
    }

    ScriptObject* member(std::string_view name) override {
        const auto found = m_members.find(std::string(name));
        return found == m_members.end() ? nullptr : found->second.get();
    }
    std::optional<Value> property(std::string_view name) override {
        const auto found = m_values.find(std::string(name));
        return found == m_values.end() ? std::nullopt : std::optional<Value>(found->second);
    }
    bool setProperty(std::string_view name, const Value& value) override {
        const auto kind = m_kinds.find(std::string(name));
        if (kind == m_kinds.end())
            return false;
        m_values[kind->first] = kind->second == Kind::Number ? Value(toNumber(value))
                                : kind->second == Kind::Text ? Value(toText(value))
                                                             : Value(toTruth(value));
        return true;
    }
    bool moveToFrame(const Value& frame, bool play) override {
        if (!m_clip)
            return false;
        m_values["frame"] = toText(frame);
        m_values["playing"] = play;
        return true;
    }

    /// The property's value, or "absent".
    std::string text(const std::string& name) {
        const std::optional<Value> value = property(name);
        return value ? toText(*value) : "absent";
    }

private:
    std::map<std::string, Kind> m_kinds;
    std::map<std::string, Value> m_values;
    std::map<std::string, std::unique_ptr<FakeObject>> m_members;
    bool m_clip = false;
};

/// An element: onStart runs at once on the current engine, onPress waits for a press, onEf is read
/// by the engine every frame, and a press sets clicked.
class FakeElement : public PopupElement {
public:
    explicit FakeElement(std::string kind) : kind(std::move(kind)) {
        object.list("x", Kind::Number, 0.0);
        object.list("y", Kind::Number, 0.0);
        object.list("alpha", Kind::Number, 1.0);
        object.list("text", Kind::Text, std::string());
        object.list("visible", Kind::Truth, true);
        object.list("clicked", Kind::Truth, false);
        object.addMember("mc").makeClip();
    }

    ScriptObject* member(std::string_view name) override { return object.member(name); }
    std::optional<Value> property(std::string_view name) override {
        if (name == "onEf")
            return m_onEf;
        return object.property(name);
    }
    bool setProperty(std::string_view name, const Value& value) override {
        if (name == "onStart") {
            ConsentEngine::current()->parseCmdList(toText(value));
            return true;
        }
        if (name == "onPress") {
            m_onPress = toText(value);
            return true;
        }
        if (name == "onEf") {
            m_onEf = toText(value);
            return true;
        }
        ++writes;
        return object.setProperty(name, value);
    }
    std::string onEf() const override { return m_onEf; }
    void dispose() override { disposed = true; }

    void press() {
        object.setProperty("clicked", true);
        if (!m_onPress.empty())
            ConsentEngine::current()->runPress(m_onPress);
    }
    std::string text(const std::string& name) { return object.text(name); }

    const std::string kind;
    FakeObject object;
    bool disposed = false;
    /// Writes to the element's listed properties so far.
    long writes = 0;

private:
    std::string m_onPress;
    std::string m_onEf;
};

/// Writes down each request as a word, so that a test can compare the sequence.
class FakeHost : public EngineHost {
public:
    /// Without history only the elements on show are kept, so that a long run stays small.
    explicit FakeHost(bool keepHistory = true)
        : keepHistory(keepHistory), m_engine{{"scaleX", Kind::Number}, {"alpha", Kind::Number}} {
        m_engine.addMember("btnMainConsent").list("scaleX", Kind::Number, 0.0);
        m_container.list("x", Kind::Number, 0.0);
        m_container.list("alpha", Kind::Number, 1.0);
    }

    ScriptObject& engineObject() override { return m_engine; }
    ScriptObject& container() override { return m_container; }
    std::shared_ptr<PopupElement> makeElement(std::string_view kind) override {
        static const std::vector<std::string_view> KINDS{"ctrl",   "pic",    "vec",      "txt",      "btn",
                                                         "scroll", "prtask", "agebtns9", "agebtns20"};
        if (std::find(KINDS.begin(), KINDS.end(), kind) == KINDS.end())
            return nullptr;
        auto element = std::make_shared<FakeElement>(std::string(kind));
        shown.push_back(element);
        if (keepHistory)
            made.push_back(element);
        return element;
    }
    void clearContainer() override {
        shown.clear();
        log.emplace_back("clear");
    }
    void raisePopup() override { log.emplace_back("raise"); }
    void removeCover() override { log.emplace_back("uncover"); }
    void stretchContainer() override { log.emplace_back("stretch"); }
    void showPolicy() override { log.emplace_back("policy"); }
    void formsClosed() override { log.emplace_back("closed"); }
    void setConsentButtonScale(double scale) override { log.emplace_back("button " + toText(scale)); }
    void saveTable(const VariableTable& table) override {
        saved = table;
        log.emplace_back("save");
    }
    void saveScript(std::string_view script) override { savedScript = std::string(script); }
    void trace(std::string_view line) override { traces.emplace_back(line); }

    FakeObject& engineMembers() { return m_engine; }
    FakeObject& containerObject() { return m_container; }

    const bool keepHistory;
    std::vector<std::string> log;
    std::vector<std::string> traces;
    /// The elements on show, bottom first; and every element ever made.
    std::vector<std::shared_ptr<FakeElement>> shown;
    std::vector<std::shared_ptr<FakeElement>> made;
    std::optional<VariableTable> saved;
    std::optional<std::string> savedScript;

private:
    FakeObject m_engine;
    FakeObject m_container;
};

} // namespace brimlo::consent::fake
