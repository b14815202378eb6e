// The platform's way to native extensions: code of the app's own outside the program, reached by name.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brimlo {

class ExtensionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One open context of an extension.
class ExtensionContext {
public:
    /// A status event of the native part: a code and a level text.
    using StatusListener = std::function<void(const std::string& code, const std::string& level)>;

    virtual ~ExtensionContext() = default;

    /// The function's answer as text ("true" and "false" for yes and no). Throws `ExtensionError`.
    virtual std::string call(std::string_view function, std::span<const std::string> arguments) = 0;
    /// Replaces the listener; an empty one stops listening.
    virtual void setStatusListener(StatusListener listener) = 0;
};

class NativeExtensions {
public:
    virtual ~NativeExtensions() = default;

    /// Null where the platform has no extension of that id.
    virtual std::unique_ptr<ExtensionContext> createContext(std::string_view id, std::string_view type) = 0;
};

} // namespace brimlo
