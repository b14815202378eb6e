#include "host/stand_in_extensions.h"

#include "runtime/core/json.h"
#include "runtime/core/owner.h"
#include "runtime/runtime.h"
#include "runtime/time/scheduler.h"

#include <algorithm>

namespace brimlo {

namespace {

constexpr std::string_view PACKAGE_REMOVED = "packagemanager:packageremoved";
constexpr std::string_view VENDOR = "vendor";

} // namespace

/// Status events come on a later frame, as the native part's do, and not at all once the context is gone.
class StandInExtensions::ZentiqContext : public ExtensionContext, public Owner {
public:
    explicit ZentiqContext(StandInExtensions& extensions) : m_extensions(extensions) {
        m_extensions.m_open.push_back(this);
    }
    // `m_open` holds plain pointers, so a context has to take itself out before it goes.
    ~ZentiqContext() override { std::erase(m_extensions.m_open, this); }

    std::string call(std::string_view function, std::span<const std::string> arguments) override {
        // Recorded before the name is looked at, so a call that ends in an `ExtensionError` shows
        // up in `calls()` too.
        m_extensions.m_calls.emplace_back(function);
        const std::string_view first = arguments.empty() ? std::string_view() : arguments.front();
        if (function == "isSupported")
            return "true";
        if (function == "version")
            return std::string(ZENTIQ_VERSION);
        if (function == "implementation")
            return m_extensions.m_kind == DeviceKind::Ios ? "ios" : "android";
        // The first argument is part of the match: `deviceUniqueId` with anything but "vendor", or
        // with no argument, falls through to the error below.
        if (function == "deviceUniqueId" && first == VENDOR)
            return m_extensions.m_application.deviceUniqueId();
        if (function == "addEventListener" && first == PACKAGE_REMOVED) {
            // Until this is set, `reportPackageRemoved` passes this context over; `reportStatus`
            // does not look at it.
            m_reportsRemovals = true;
            return "true";
        }
        throw ExtensionError("The extension has no function \"" + std::string(function) + "\" for \"" +
                             std::string(first) + "\"");
    }

    void setStatusListener(StatusListener listener) override { m_listener = std::move(listener); }

    bool reportsRemovals() const { return m_reportsRemovals; }

    void send(std::string code, std::string level) {
        // The listener is looked up when the event fires, so one set after `send` but before that
        // frame still receives it.
        runtime().scheduler().after(this, Milliseconds{0},
                                    [this, code = std::move(code), level = std::move(level)] {
                                        if (m_listener)
                                            m_listener(code, level);
                                    });
    }

private:
    StandInExtensions& m_extensions;
    StatusListener m_listener;
    bool m_reportsRemovals = false;
};

/// Answers at once: the phone's media player asks nothing of the network or the user.
class StandInExtensions::MediaPlayerContext : public ExtensionContext {
public:
    explicit MediaPlayerContext(StandInExtensions& extensions) : m_extensions(extensions) {}

    std::string call(std::string_view function, std::span<const std::string> arguments) override {
        m_extensions.m_calls.emplace_back(function);
        if (function == "isSupported")
            return "true";
        if (function == "setMaxStreams" && arguments.size() == 1) {
            // Text that does not start with a number makes `std::stoi` throw, and the earlier
            // value stays.
            m_extensions.m_maxStreams = std::stoi(arguments.front());
            return "true";
        }
        throw ExtensionError("The media player has no function \"" + std::string(function) + "\"");
    }

    // This context sends no status events, so it has no use for a listener.
    void setStatusListener(StatusListener /*listener*/) override {}

private:
    StandInExtensions& m_extensions;
};

StandInExtensions::StandInExtensions(const StandInApplication& application, DeviceKind kind)
    : m_application(application), m_kind(kind) {}

StandInExtensions::~StandInExtensions() = default;

std::unique_ptr<ExtensionContext> StandInExtensions::createContext(std::string_view id, std::string_view) {
    // A null result means that there is no such extension: any id on a desktop, an unknown id on a
    // phone.
    if (m_kind == DeviceKind::Desktop)
        return nullptr;
    if (id == ZENTIQ_ID)
        return std::make_unique<ZentiqContext>(*this);
    if (id == MEDIA_PLAYER_ID)
        return std::make_unique<MediaPlayerContext>(*this);
    return nullptr;
}

void StandInExtensions::reportPackageRemoved(const std::string& packageName) {
    const std::string level = toJsonText(Json{{"packageName", packageName}});
    // `send` merely schedules, so no listener runs inside this loop and none can open or close a
    // context while `m_open` is being walked.
    for (ZentiqContext* context : m_open) {
        if (context->reportsRemovals())
            context->send(std::string(PACKAGE_REMOVED), level);
    }
}

void StandInExtensions::reportStatus(const std::string& code, const std::string& level) {
    for (ZentiqContext* context : m_open)
        context->send(code, level);
}

} // namespace brimlo
