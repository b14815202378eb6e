#include "privacy/consent_stand_ins.h"

#include "privacy/privacy_policy.h"
#include "privacy/script/consent_value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#define STAND_IN __attribute__((weak))

namespace brimlo {

class PlatformPrivacy {};

namespace testing_privacy {
namespace {

consent::ConsentEngine* g_current = nullptr;

class QuietHost : public consent::EngineHost {
public:
    consent::ScriptObject& engineObject() override { return m_none; }
    consent::ScriptObject& container() override { return m_none; }
    std::shared_ptr<consent::PopupElement> makeElement(std::string_view) override { return nullptr; }
    void clearContainer() override {}
    void raisePopup() override {}
    void removeCover() override {}
    void stretchContainer() override {}
    void showPolicy() override {}
    void formsClosed() override {}
    void setConsentButtonScale(double) override {}
    void saveTable(const consent::VariableTable&) override {}
    void saveScript(std::string_view) override {}
    void trace(std::string_view) override {}

private:
    struct Nothing : consent::ScriptObject {
        ScriptObject* member(std::string_view) override { return nullptr; }
        std::optional<consent::Value> property(std::string_view) override { return std::nullopt; }
        bool setProperty(std::string_view, const consent::Value&) override { return false; }
    } m_none;
};

} // namespace

std::vector<std::string>& ranLists() {
    static std::vector<std::string> lists;
    return lists;
}

std::shared_ptr<MovieClip>& privacyButton() {
    static std::shared_ptr<MovieClip> button;
    return button;
}

std::shared_ptr<MovieClip>& consentButton() {
    static std::shared_ptr<MovieClip> button;
    return button;
}

StandInEngine::StandInEngine() : host(std::make_unique<QuietHost>()) {
    engine = std::make_unique<consent::ConsentEngine>(*host);
    ranLists().clear();
}

StandInEngine::~StandInEngine() {
    engine.reset();
    g_current = nullptr;
}

} // namespace testing_privacy

namespace consent {

STAND_IN ConsentEngine::ConsentEngine(EngineHost& host) : m_host(host) {
    testing_privacy::g_current = this;
}

STAND_IN ConsentEngine* ConsentEngine::current() {
    return testing_privacy::g_current;
}

STAND_IN void ConsentEngine::parseCmdList(std::string_view list) {
    if (list.find("fail") != std::string_view::npos)
        throw ScriptFailure("a command that fails");
    testing_privacy::ranLists().emplace_back(list);
}

STAND_IN void ConsentEngine::runPress(std::string_view list) {
    testing_privacy::ranLists().push_back("press:" + std::string(list));
}

STAND_IN double toNumber(const Value& value) {
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    if (const auto* whole = std::get_if<std::int32_t>(&value))
        return *whole;
    if (const auto* truth = std::get_if<bool>(&value))
        return *truth ? 1 : 0;
    const auto* text = std::get_if<std::string>(&value);
    if (!text)
        return std::nan("");
    const auto first = text->find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return 0;
    const std::string trimmed = text->substr(first, text->find_last_not_of(" \t\r\n") - first + 1);
    if (trimmed.starts_with("0x") || trimmed.starts_with("0X")) {
        char* end = nullptr;
        const double hex = double(std::strtoull(trimmed.c_str() + 2, &end, 16));
        return *end == 0 && trimmed.size() > 2 ? hex : std::nan("");
    }
    double number = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    return error == std::errc() && end == trimmed.data() + trimmed.size() ? number : std::nan("");
}

STAND_IN std::string toText(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* truth = std::get_if<bool>(&value))
        return *truth ? "true" : "false";
    if (const auto* whole = std::get_if<std::int32_t>(&value))
        return std::to_string(*whole);
    if (const auto* number = std::get_if<double>(&value)) {
        if (std::isnan(*number))
            return "NaN";
        char buffer[64];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, *number);
        return std::string(buffer, written.ptr);
    }
    return "null";
}

STAND_IN bool toTruth(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return !text->empty();
    if (std::holds_alternative<std::monostate>(value))
        return false;
    const double number = toNumber(value);
    return number != 0 && !std::isnan(number);
}

STAND_IN std::int32_t toInt32(double number) {
    if (!std::isfinite(number))
        return 0;
    const double wrapped = std::fmod(std::trunc(number), 4294967296.0);
    return std::int32_t(std::uint32_t(std::int64_t(wrapped)));
}

} // namespace consent

STAND_IN std::string preparePolicyText(std::string text) {
    return text;
}

STAND_IN PrivacyPolicy::PrivacyPolicy() = default;
STAND_IN PrivacyPolicy::~PrivacyPolicy() = default;

STAND_IN MovieClip* PrivacyPolicy::btnMainPrivacy() const {
    return testing_privacy::privacyButton().get();
}

STAND_IN MovieClip* PrivacyPolicy::btnMainConsent() const {
    return testing_privacy::consentButton().get();
}

} // namespace brimlo
