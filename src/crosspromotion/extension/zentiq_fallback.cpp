// The build for platforms without the native part: every query is answered here.
#include "crosspromotion/extension/hardware_address.h"
#include "crosspromotion/extension/zentiq.h"
#include "runtime/core/event_loop.h"
#include "runtime/runtime.h"

#include <stdexcept>
#include <utility>

namespace brimlo {

const std::string_view Zentiq::VERSION = "1";

namespace {

constexpr std::string_view SECOND_INSTANCE =
    "The extension has already been created. Use ExtensionClass.service to access the functionality of the "
    "class";
constexpr std::string_view IMPLEMENTATION = "default";

struct ZentiqState {
    std::shared_ptr<Zentiq> instance;
    /// Only the class makes its instance, and only while this is set.
    bool making = false;
};

ZentiqState& state() {
    return runtime().single<ZentiqState>();
}

} // namespace

Zentiq& Zentiq::service() {
    ZentiqState& held = state();
    if (!held.instance) {
        held.making = true;
        held.instance = std::make_shared<Zentiq>();
        held.making = false;
    }
    return *held.instance;
}

void Zentiq::init(const std::string& /*key*/) {
    service();
}

bool Zentiq::isSupported() {
    return true;
}

Zentiq::Zentiq() {
    if (!state().making)
        throw std::logic_error(std::string(SECOND_INSTANCE));
    m_contextId = EXT_CONTEXT_ID;
}

Zentiq::~Zentiq() = default;

void Zentiq::dispose() {
    ZentiqState& held = state();
    // A listener may dispose of the very instance that calls it.
    if (held.instance.get() == this)
        retire(std::exchange(held.instance, nullptr));
}

std::string Zentiq::version() const {
    return std::string(VERSION);
}

std::string Zentiq::nativeVersion() const {
    return std::string(VERSION_DEFAULT);
}

std::string Zentiq::implementation() const {
    return std::string(IMPLEMENTATION);
}

std::string Zentiq::uniqueId(std::string_view /*type*/) const {
    return firstHardwareAddress();
}

void Zentiq::addEventListener(std::string_view type, Handler listener, ListenerOptions options) {
    addListener(type, std::move(listener), options);
}

} // namespace brimlo
