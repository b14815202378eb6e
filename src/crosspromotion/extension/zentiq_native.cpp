// The build that forwards to the extension's native part.
#include "crosspromotion/extension/extension_error_event.h"
#include "crosspromotion/extension/zentiq.h"
#include "runtime/core/event_loop.h"
#include "runtime/core/json.h"
#include "runtime/runtime.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace brimlo {

const std::string_view Zentiq::VERSION = "1.1.129";

namespace {

constexpr std::string_view CREATION_FAILED = "The native extension context could not be created";
constexpr std::string_view SECOND_INSTANCE =
    "The singleton has already been created. Use Zentiq.service to access the functionality";
constexpr std::string_view EXTENSION_ERROR = "extension:error";
constexpr std::string_view NO_CONTEXT_TYPE{};

/// The class's own state for the run: the instance and the context it speaks through.
struct ZentiqState {
    std::shared_ptr<Zentiq> instance;
    /// Only the class makes its instance, and only while this is set.
    bool making = false;
    std::unique_ptr<ExtensionContext> context;
};

ZentiqState& state() {
    return runtime().single<ZentiqState>();
}

std::string ask(std::string_view function, std::span<const std::string> arguments = {}) {
    ExtensionContext* context = state().context.get();
    if (!context)
        throw ExtensionError(std::string(CREATION_FAILED));
    return context->call(function, arguments);
}

std::string askOr(std::string_view function, std::string_view fallback) {
    try {
        return ask(function);
    } catch (const std::exception&) {
        return std::string(fallback);
    }
}

/// A level that is not what its code promises is dropped, as the native part offers nothing better.
void relayStatus(Zentiq& zentiq, const std::string& code, const std::string& level) {
    if (code == EXTENSION_ERROR) {
        zentiq.dispatch(ExtensionErrorEvent(level));
        return;
    }
    if (code != PackageManagerEvent::PACKAGE_REMOVED)
        return;
    const std::optional<Json> report = parseJson(level);
    if (!report || !report->is_object())
        return;
    const auto name = report->find("packageName");
    if (name == report->end() || !name->is_string())
        return;
    zentiq.dispatch(PackageManagerEvent(PackageManagerEvent::PACKAGE_REMOVED, name->get<std::string>()));
}

} // namespace

Zentiq& Zentiq::service() {
    ZentiqState& held = state();
    if (!held.instance) {
        held.making = true;
        try {
            held.instance = std::make_shared<Zentiq>();
        } catch (...) {
            held.making = false;
            throw;
        }
        held.making = false;
    }
    return *held.instance;
}

void Zentiq::init(const std::string& /*key*/) {
    service();
}

bool Zentiq::isSupported() {
    service();
    return ask("isSupported") == "true";
}

Zentiq::Zentiq() {
    ZentiqState& held = state();
    if (!held.making)
        throw std::logic_error(std::string(SECOND_INSTANCE));
    m_contextId = EXT_CONTEXT_ID;
    std::unique_ptr<ExtensionContext> context;
    try {
        context = runtime().platform().phone.extensions.createContext(EXT_CONTEXT_ID, NO_CONTEXT_TYPE);
        if (!context)
            throw ExtensionError(std::string(CREATION_FAILED));
        // Held weakly: the listener does nothing once this instance is gone.
        context->setStatusListener(
            [this, alive = lifetime()](const std::string& code, const std::string& level) {
                if (alive.expired())
                    return;
                try {
                    relayStatus(*this, code, level);
                } catch (const std::exception&) {
                    // A report that cannot be relayed is lost; the native part sends no second copy.
                }
            });
    } catch (const std::exception&) {
        throw ExtensionError(std::string(CREATION_FAILED));
    }
    held.context = std::move(context);
}

Zentiq::~Zentiq() = default;

void Zentiq::dispose() {
    ZentiqState& held = state();
    if (held.context) {
        held.context->setStatusListener({});
        held.context.reset();
    }
    // A listener may dispose of the very instance that calls it.
    if (held.instance.get() == this)
        retire(std::exchange(held.instance, nullptr));
}

std::string Zentiq::version() const {
    return std::string(VERSION);
}

std::string Zentiq::nativeVersion() const {
    return askOr("version", VERSION_DEFAULT);
}

std::string Zentiq::implementation() const {
    return askOr("implementation", IMPLEMENTATION_DEFAULT);
}

std::string Zentiq::uniqueId(std::string_view type) const {
    const std::array arguments{std::string(type)};
    return ask("deviceUniqueId", arguments);
}

void Zentiq::addEventListener(std::string_view type, Handler listener, ListenerOptions options) {
    addListener(type, std::move(listener), options);
    if (type != PackageManagerEvent::PACKAGE_REMOVED)
        return;
    try {
        const std::array arguments{std::string(type)};
        ask("addEventListener", arguments);
    } catch (const std::exception&) {
        // The listener stays; the native part may simply not report removals.
    }
}

} // namespace brimlo
